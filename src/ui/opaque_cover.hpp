#pragma once
// What a tree of controls hides under it: the window rectangles its visible panels and buttons
// cover with opaque pixels. A backdrop drawn before the tree, or a panel's middle under its
// children, can leave them out.
//   list.image(backdrop, window);  ->  for (auto& part : gfx::rect_minus(window, ui::opaque_cover(*page)))
//   ...
#include <vector>

#include "ui/control.hpp"

namespace ui {

// Only panels drawn as they are count: at full opacity, with the plain shader, neither scaled
// nor turned; a clipping control cuts what its children cover.
std::vector<Rect> opaque_cover(const Control& root);
// What the children of a control drawn at `drawn_at` cover, in the same coordinates.
std::vector<Rect> opaque_cover_of_children(const Control& c, const Rect& drawn_at);

}  // namespace ui
