#pragma once
// Shape helpers of the renderer, free of GL: boxes with pixel-cut corners as horizontal spans,
// and polygons as triangles.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "gfx/draw_list.hpp"

namespace gfx {

// The rectangles that cover a box with corners of the given radius cut in whole pixels
// (no smoothing): one per pixel row in the corners, one for the straight middle.
std::vector<Rect> rounded_box_spans(const Rect& box, float radius);

// The rectangles that cover a border: the rounded box minus the box inset by the border widths
// (left, top, right, bottom), whose corner radius shrinks by the border.
std::vector<Rect> rounded_border_spans(const Rect& box, float radius, glm::vec4 widths);

// The parts of `area` outside every hole, as rectangles in horizontal bands from the top; a
// band's pieces run left to right, and bands alike in their pieces are joined.
std::vector<Rect> rect_minus(const Rect& area, const std::vector<Rect>& holes);

// Triangulates a simple polygon (either winding) by ear clipping; indices into points, three a
// triangle. Fewer than three points, or a degenerate outline, gives what triangles it can.
std::vector<std::uint32_t> triangulate(const std::vector<glm::vec2>& points);

}  // namespace gfx
