#pragma once
// Colours are glm::vec4 in 0..1 with straight (not premultiplied) alpha.
//   gfx::Color c = gfx::hex(0x1f5a3a);          // opaque felt green
//   gfx::Color shadow = gfx::hex(0x000000, 0.55f);
#include <cstdint>
#include <glm/vec4.hpp>

namespace gfx {

using Color = glm::vec4;

constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

// Packs a colour into RGBA8 (red in the lowest byte), clamping each channel.
std::uint32_t pack_rgba8(const Color& c);

}  // namespace gfx
