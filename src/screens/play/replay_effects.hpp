#pragma once
// The small moves of the score replay, each a free-standing control or tween on the window's
// moments layer: a text that floats up from a die or a charm, a chip that flies into the pad, a
// wiggle, a bump, and the drawn die-five icon (the roll button's and a chip's stand-in).
#include <random>
#include <string>
#include <string_view>

#include "gfx/color.hpp"
#include "ui/control.hpp"

namespace ui {
class Ui;
}

namespace screens {

// A 14 x 14 die face showing five, drawn over the control's rectangle and tinted.
class DieFive : public ui::Control {
  public:
    explicit DieFive(gfx::Color tint = gfx::WHITE, float side = 16);
    gfx::Color tint;
    void draw(gfx::DrawList& list, const gfx::Rect& r) override;
};

// The pill colour of a log step's class: "c" chips, "m" mult, "s" a split face, else a loss.
gfx::Color float_color(std::string_view cls);

// The step's text on a pill, 14 pixels above the anchor, rising 16 pixels as it fades; gone after
// 0.85 s.
ui::Control* float_text(ui::Ui& ui, ui::Control* layer, gfx::Rect anchor, const std::string& text,
                        std::string_view cls);

// A 10 x 10 chip on a curve from one control's centre to another's, spinning; on arrival the
// target bumps.
ui::Control* fly_chip(ui::Control* layer, ui::Control* from, ui::Control* to, std::string_view cls,
                      std::minstd_rand& rng);

// A quick shake of a charm's cell about its centre.
void wiggle(ui::Ui& ui, ui::Control* c);

// Up to `to` times its size in `up` seconds and back in `down`.
void bump(ui::Ui& ui, ui::Control* c, float to, float up, float down);

}  // namespace screens
