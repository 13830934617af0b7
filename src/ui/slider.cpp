#include "ui/slider.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/draw_list.hpp"

namespace ui {

Slider::Slider(int min, int max, int step, int value)
    : min_(min), max_(std::max(min, max)), step_(std::max(1, step)), value_(min) {
    set_value(value);
}

// The step nearest v, within the ends.
static int snap(int v, int min, int max, int step) {
    const int steps = static_cast<int>(std::lround(static_cast<double>(v - min) / step));
    return std::clamp(min + steps * step, min, max);
}

void Slider::set_value(int v) {
    value_ = snap(v, min_, max_, step_);
}

int Slider::value_at(float x) const {
    const float room = size().x - 2 * knob_radius;
    const float t = room > 0 ? std::clamp((x - knob_radius) / room, 0.0f, 1.0f) : 0.0f;
    return snap(min_ + static_cast<int>(std::lround(t * static_cast<float>(max_ - min_))), min_, max_, step_);
}

glm::vec2 Slider::knob_center() const {
    const float t = max_ > min_ ? static_cast<float>(value_ - min_) / static_cast<float>(max_ - min_) : 0.0f;
    return {knob_radius + t * (size().x - 2 * knob_radius), size().y / 2};
}

glm::vec2 Slider::content_min_size() {
    return {6 * knob_radius, 2 * knob_radius + 4};
}

void Slider::draw(gfx::DrawList& list, const Rect& r) {
    const float h = 6;
    const glm::vec2 k = r.pos + knob_center();
    const Rect bar{{r.pos.x + knob_radius, k.y - h / 2}, {r.size.x - 2 * knob_radius, h}};
    list.frame_rect(bar, track, edge, 1, h / 2);
    if (k.x > bar.pos.x) list.frame_rect({bar.pos, {k.x - bar.pos.x, h}}, fill, edge, 1, h / 2);
    const float d = 2 * knob_radius;
    list.frame_rect({k - glm::vec2(knob_radius), {d, d}}, knob, edge, 2, knob_radius);
}

void Slider::follow(float x) {
    const int v = value_at(x);
    if (v == value_) return;
    value_ = v;
    if (on_changed) on_changed(v);
}

void Slider::cancel_press() {
    if (!std::exchange(pressing_, false) || value_ == pressed_from_) return;
    value_ = pressed_from_;
    if (on_changed) on_changed(value_);
}

bool Slider::gui_input(const PointerEvent& e) {
    switch (e.kind) {
        case PointerKind::Down:
            pressing_ = true;
            pressed_from_ = value_;
            follow(e.local.x);
            return true;
        case PointerKind::Move:
            if (!pressing_) return false;
            follow(e.local.x);
            return true;
        case PointerKind::Up:
            if (!pressing_) return false;
            pressing_ = false;
            follow(e.local.x);
            if (on_released) on_released(value_);
            return true;
        case PointerKind::Wheel:
            return false;
    }
    return false;
}

}  // namespace ui
