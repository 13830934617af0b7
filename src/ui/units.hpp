#pragma once
// Interface units for a portrait game in any window. On a phone-sized window one unit is one
// window point; a larger window scales the interface up to the height a tall phone has; a
// window narrower than 360 points is laid out 360 units wide and scaled down. A window wider
// than a portrait screen shows a centred portrait column, the background filling the rest.
//   const float k = ui::unit_scale(platform.window_size());   // window points per unit
//   ui.resize(platform.window_size() / k);
//   const gfx::Rect column = ui::portrait_column(ui.window_size());
#include <glm/vec2.hpp>

#include "gfx/draw_list.hpp"

namespace ui {

// The narrowest layout, in units.
inline constexpr float NARROWEST_UNITS = 360;
// The phone the layouts are made on, in units: larger windows scale up until they are this tall
// (or this wide).
inline constexpr glm::vec2 PHONE_UNITS{390, 844};

// Window points per unit.
float unit_scale(glm::vec2 window_points);
// The part of a window (in units) that the screens are laid out in: all of it, or a centred
// column three quarters as wide as it is high.
gfx::Rect portrait_column(glm::vec2 window_units);

}  // namespace ui
