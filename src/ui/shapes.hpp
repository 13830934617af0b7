#pragma once
// Small drawing helpers for controls that draw themselves: circles, colour shades and text
// centred on a point.
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/draw_list.hpp"

namespace ui {

// Godot-style shades: darkened(c, 0.35) keeps 65% of each channel; lightened moves toward white.
gfx::Color darkened(gfx::Color c, float amount);
gfx::Color lightened(gfx::Color c, float amount);
// How well text of one colour reads on another: the ratio of their relative luminances (each
// plus 0.05), from 1 (the same) to 21 (black on white). Body text wants at least 4.5.
float contrast_ratio(gfx::Color a, gfx::Color b);
// `top` drawn at its alpha over an opaque `under`.
gfx::Color over(gfx::Color top, gfx::Color under);

// The outline of a circle as a polygon, enough points to look round at that radius.
std::vector<glm::vec2> circle_points(glm::vec2 center, float radius);
void fill_circle(gfx::DrawList& list, glm::vec2 center, float radius, gfx::Color c);

// One line of text centred horizontally on center_x with its baseline at baseline_y.
void text_centered(gfx::DrawList& list, const std::shared_ptr<const gfx::Font>& font, std::string_view text,
                   float size, float center_x, float baseline_y, gfx::Color c);

}  // namespace ui
