#pragma once
// A horizontal slider over whole steps: a track filled up to a round knob. A tap puts the knob
// under the finger, a drag carries it; the value moves by steps only.
//   auto* s = row->add<ui::Slider>(0, 100, 10, 70);
//   s->on_changed = [](int v) { ... };   // each new step while the finger moves
//   s->on_released = [](int v) { ... };  // once, when the finger lifts
#include <functional>

#include "gfx/color.hpp"
#include "ui/control.hpp"

namespace ui {

class Slider : public Control {
  public:
    Slider(int min, int max, int step, int value);
    int value() const { return value_; }
    void set_value(int v);
    // The step a point at `x` (local) picks.
    int value_at(float x) const;
    // The knob's centre, local.
    glm::vec2 knob_center() const;

    std::function<void(int)> on_changed;
    std::function<void(int)> on_released;
    gfx::Color track = gfx::hex(0x1d1210), fill = gfx::hex(0xd9a441), knob = gfx::hex(0xf3e2b8),
               edge = gfx::hex(0x6b4a22);
    float knob_radius = 11;

    glm::vec2 content_min_size() override;
    void draw(gfx::DrawList& list, const Rect& r) override;
    bool gui_input(const PointerEvent& e) override;
    // A drag that became a scroll puts the knob back where the press found it.
    void cancel_press() override;

  private:
    void follow(float x);
    int min_, max_, step_, value_;
    bool pressing_ = false;
    int pressed_from_ = 0;
};

}  // namespace ui
