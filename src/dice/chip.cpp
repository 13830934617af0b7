/*
 * Paints a chip as stacked layers, back to front, so the order of the draw calls decides what
 * stays visible; the radius follows the rectangle's shorter side.
 */
#include "dice/chip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/shapes.hpp"
#include "ui/theme.hpp"

namespace dice {

Chip::Chip(gfx::Color c, std::string l, float size) : color(c), label(std::move(l)) {
    mouse_filter = ui::MouseFilter::Ignore;
    set_custom_min_size({size, size});
}

void Chip::draw(gfx::DrawList& list, const ui::Rect& r) {
    const float radius = std::min(r.size.x, r.size.y) / 2;
    const glm::vec2 mid = r.pos + r.size / 2.0f;
    ui::fill_circle(list, mid + glm::vec2(0, 2), radius, {0, 0, 0, 0.35f});
    ui::fill_circle(list, mid, radius, ui::darkened(color, 0.45f));
    // Two pixels smaller than the dark disc beneath, which leaves a rim showing.
    ui::fill_circle(list, mid, radius - 2, color);
    // Eight edge spots, every eighth of a turn from straight right.
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
        const glm::vec2 at = mid + (radius - 5) * glm::vec2(std::cos(a), std::sin(a));
        list.rect({at - glm::vec2(2.5f), {5, 5}}, gfx::hex(0xf6ecdc));
    }
    // Covers the inner edges of the spots on small chips: at size 28 the straight-right spot
    // reaches in to 6.5 pixels from the centre, and this disc has a radius of 7.7.
    ui::fill_circle(list, mid, 0.55f * radius, ui::darkened(color, 0.2f));
    ui::fill_circle(list, mid, 0.55f * radius - 1.5f, ui::lightened(color, 0.1f));
    if (!label.empty())
        ui::text_centered(list, ui::default_font(), label, 15, mid.x, mid.y + 0.33f * 15, gfx::hex(0x1d1210));
}

}  // namespace dice
