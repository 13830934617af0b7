#pragma once
// A clipping view over one content control. On a scrolling axis the content's minimum is not
// passed upward; the content is placed at minus the scroll offset, at least as large as the view.
// Drag scrolling with fling (touch_scroll.hpp) and the mouse wheel move the offset.
//   auto* view = page->add<ui::ScrollContainer>();
//   view->size_flags_v = ui::EXPAND_FILL;
//   auto* content = view->add<ui::VBox>(8);
//   view->on_scroll = [&](float y) { memory[key] = y; };
#include <functional>

#include "ui/control.hpp"

namespace ui {

class ScrollContainer : public Control {
  public:
    ScrollContainer(bool vertical = true, bool horizontal = false);

    bool scrolls_vertically() const { return vertical_; }
    bool scrolls_horizontally() const { return horizontal_; }
    // Whether a drag on the view scrolls it.
    bool drag_scroll = true;
    float wheel_step = 40;

    glm::vec2 scroll() const { return scroll_; }
    float scroll_v() const { return scroll_.y; }
    // Set offsets are kept within the room the content leaves (once laid out).
    void set_scroll_v(float y);
    void set_scroll_h(float x);
    // Content size less view size, at least 0.
    glm::vec2 scroll_room();
    Control* content() const;

    std::function<void(float)> on_scroll;  // the vertical offset changed

    glm::vec2 content_min_size() override;
    void layout_children() override;
    bool gui_input(const PointerEvent& e) override;

  private:
    void clamp_scroll();
    bool vertical_, horizontal_;
    glm::vec2 scroll_{0.0f};
    glm::vec2 wanted_{0.0f};  // asked-for offset, applied once the content's size is known
};

}  // namespace ui
