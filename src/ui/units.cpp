/*
 * Turns a window's size into a scale and a centred column.
 */
#include "ui/units.hpp"

#include <algorithm>

namespace ui {

float unit_scale(glm::vec2 window_points) {
    if (window_points.x <= 0 || window_points.y <= 0) return 1;
    if (window_points.x < NARROWEST_UNITS) return window_points.x / NARROWEST_UNITS;
    // The tighter side decides: 780 by 1266 points gives min(2, 1.5), so 1.5.
    return std::max(1.0f, std::min(window_points.x / PHONE_UNITS.x, window_points.y / PHONE_UNITS.y));
}

gfx::Rect portrait_column(glm::vec2 window_units) {
    const float width = std::min(window_units.x, std::max(NARROWEST_UNITS, 0.75f * window_units.y));
    return {{(window_units.x - width) / 2, 0}, {width, window_units.y}};
}

}  // namespace ui
