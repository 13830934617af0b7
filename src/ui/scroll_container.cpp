/*
 * Shows one content control through a clipped view and moves it by the scroll offset. Setters
 * record the wanted offset, and clamp_scroll() turns it into the real one, both then and after
 * each layout.
 */
#include "ui/scroll_container.hpp"

#include <algorithm>

namespace ui {

ScrollContainer::ScrollContainer(bool vertical, bool horizontal)
    : vertical_(vertical), horizontal_(horizontal) {
    clip_contents = true;
    mouse_filter = MouseFilter::Pass;
}

Control* ScrollContainer::content() const {
    for (auto& c : children())
        if (c->visible()) return c.get();
    return nullptr;
}

glm::vec2 ScrollContainer::content_min_size() {
    Control* c = content();
    if (!c) return {0, 0};
    const glm::vec2 m = c->min_size();
    return {horizontal_ ? 0.0f : m.x, vertical_ ? 0.0f : m.y};
}

glm::vec2 ScrollContainer::scroll_room() {
    Control* c = content();
    if (!c) return {0, 0};
    return glm::max(c->size() - size(), glm::vec2(0.0f));
}

void ScrollContainer::clamp_scroll() {
    const glm::vec2 before = scroll_;
    // With content 500 high and a view of 200, wanting 900 gives 300. wanted_ keeps the 900, so a
    // later layout with more room can honor it.
    scroll_ = glm::clamp(wanted_, glm::vec2(0.0f), scroll_room());
    if (!horizontal_) scroll_.x = 0;
    if (!vertical_) scroll_.y = 0;
    if (Control* c = content()) c->set_rect({-scroll_, c->size()});
    if (scroll_.y != before.y && on_scroll) on_scroll(scroll_.y);
}

void ScrollContainer::set_scroll_v(float y) {
    wanted_.y = y;
    clamp_scroll();
}

void ScrollContainer::set_scroll_h(float x) {
    wanted_.x = x;
    clamp_scroll();
}

void ScrollContainer::layout_children() {
    Control* c = content();
    if (!c) return;
    const glm::vec2 m = c->min_size();
    glm::vec2 s = size();
    if (vertical_) s.y = std::max(s.y, m.y);
    if (horizontal_) s.x = std::max(s.x, m.x);
    // Sized before clamping, because scroll_room() reads the content's current size.
    c->set_rect({-scroll_, s});
    clamp_scroll();
}

bool ScrollContainer::gui_input(const PointerEvent& e) {
    if (e.kind != PointerKind::Wheel) return false;
    const float before = scroll_.y;
    // Starts from the clamped offset, so turns past the end don't pile up.
    if (vertical_) set_scroll_v(scroll_.y - e.wheel.y * wheel_step);
    return scroll_.y != before;
}

}  // namespace ui
