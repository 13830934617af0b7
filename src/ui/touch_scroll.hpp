#pragma once
// Drag scrolling of scroll containers: a press inside one that then moves vertically by more
// than the threshold turns into a scroll drag (every button held inside has its press cancelled,
// so a drag never taps), the content follows the pointer, and on release it flings.
#include <glm/vec2.hpp>
#include <memory>

#include "ui/control.hpp"

namespace ui {

class Ui;
class ScrollContainer;

constexpr float DRAG_SCROLL_THRESHOLD = 8.0f;
constexpr float FLING_FACTOR = 0.22f;  // glide distance per pixel-per-second of speed
constexpr float FLING_LIMIT = 600.0f;
constexpr float FLING_SECONDS = 0.45f;

class TouchScroll {
  public:
    // True when the event was taken by a scroll drag and must go no further.
    bool pointer(Ui& ui, const PointerEvent& e, Control* hit);
    bool dragging() const { return on_ && drag_; }

  private:
    std::weak_ptr<Control> page_;
    bool on_ = false;
    bool drag_ = false;
    glm::vec2 start_{0.0f};
    float from_ = 0;
    float vel_ = 0;
    float last_y_ = 0;
    double t_ = 0;
};

}  // namespace ui
