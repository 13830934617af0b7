#pragma once
// Text cut by its own box: a label or a button whose text needs more width or height than the
// box gives it (or than a clipping parent shows of it). A label that asks for an ellipsis cuts on
// purpose and is never reported.
//   for (const auto& cut : ui::clipped_texts(page)) log(cut.text, cut.need, cut.room);
#include <string>
#include <vector>

#include "ui/control.hpp"

namespace ui {

struct ClippedText {
    Control* control = nullptr;
    std::string text;
    glm::vec2 need{0.0f};  // the text's own size
    glm::vec2 room{0.0f};  // what its box, and its clipping parents, show of it
};

// Every visible text control inside root (root included) whose text does not fit, in tree order.
// Scrolling containers clip by design: what lies beyond their view is not cut.
std::vector<ClippedText> clipped_texts(Control* root);

}  // namespace ui
