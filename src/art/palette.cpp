/*
 * Holds the colour tables and searches them by name from the front, with a fixed answer for names
 * that are not found.
 */
#include "art/palette.hpp"

namespace art {

using gfx::hex;

// The size is fixed here and in the header. A count larger than the list would leave entries with
// empty names, which pal("") would match.
const std::array<NamedColor, 21> PALETTE = {{
    {"felt", PAL::felt},
    {"felt_dark", PAL::felt_dark},
    {"panel", PAL::panel},
    {"wood", PAL::wood},
    {"brass", PAL::brass},
    {"brass_light", PAL::brass_light},
    {"parchment", PAL::parchment},
    {"ink", PAL::ink},
    {"bone", PAL::bone},
    {"bone_shade", PAL::bone_shade},
    {"chips", PAL::chips},
    {"mult", PAL::mult},
    {"gold", PAL::gold},
    {"glass", PAL::glass},
    {"wild", PAL::wild},
    {"boss", PAL::boss},
    {"ok", PAL::ok},
    {"text", PAL::text},
    {"muted", PAL::muted},
    {"dim", PAL::dim},
    {"uncommon", PAL::uncommon},
}};

gfx::Color pal(std::string_view name) {
    for (const auto& e : PALETTE)
        if (e.name == name) return e.color;
    return hex(0xff00ff);
}

// Die faces have their own shades: "mult" here is c2352b, while PAL::mult is e2493f. The plain
// pair must stay first, because die_colors returns entry 0 for unknown kinds.
const std::array<DieColors, 6> DIE_COLORS = {{
    {"", hex(0xf1e8d4), hex(0x1d1210)},
    {"mult", hex(0xc2352b), hex(0xffffff)},
    {"chips", hex(0x2f6fc0), hex(0xffffff)},
    {"gold", hex(0xe9b949), hex(0x4d3300)},
    {"glass", hex(0xcfe6ee), hex(0x20515f)},
    {"wild", hex(0x6b3fa0), hex(0xffffff)},
}};

const DieColors& die_colors(std::string_view kind) {
    for (const auto& d : DIE_COLORS)
        if (d.kind == kind) return d;
    return DIE_COLORS[0];
}

}  // namespace art
