#pragma once
// The game's named colours and the colour pair of each die face kind.
//   gfx::Color c = art::PAL::brass;            // or art::pal("brass") for a name read at run time
//   const auto& d = art::die_colors("mult");   // body c2352b, pips ffffff
#include <array>
#include <string_view>

#include "gfx/color.hpp"

namespace art {

namespace PAL {
using gfx::hex;
constexpr gfx::Color felt = hex(0x1f5a3a), felt_dark = hex(0x153f29), panel = hex(0x0f2b20);
constexpr gfx::Color wood = hex(0x4a2a17), brass = hex(0xb8893a), brass_light = hex(0xe9c46a);
constexpr gfx::Color parchment = hex(0xefe3c4), ink = hex(0x1d1210), bone = hex(0xf1e8d4);
constexpr gfx::Color bone_shade = hex(0xc9b994), chips = hex(0x3f8fe0), mult = hex(0xe2493f);
constexpr gfx::Color gold = hex(0xe9b949), glass = hex(0xa9d6e5), wild = hex(0x6b3fa0);
constexpr gfx::Color boss = hex(0x7a1f1f), ok = hex(0x4caf50), text = hex(0xf6ecdc);
constexpr gfx::Color muted = hex(0xd8c7a4), dim = hex(0x7a6a52), uncommon = hex(0x6fcf97);
}  // namespace PAL

struct NamedColor {
    std::string_view name;
    gfx::Color color;
};
extern const std::array<NamedColor, 21> PALETTE;
// The palette colour of that name; magenta for a name not in the palette, so a typo shows.
gfx::Color pal(std::string_view name);

struct DieColors {
    std::string_view kind;  // face upgrade of the face shown; "" is a plain face
    gfx::Color body, pips;
};
extern const std::array<DieColors, 6> DIE_COLORS;
// The pair of a face kind; a kind not in the table is drawn as plain.
const DieColors& die_colors(std::string_view kind);

}  // namespace art
