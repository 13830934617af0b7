#pragma once
// A driver for tests: finds controls in a built tree by their text or name and taps, presses,
// drags or long-presses them through the same pointer routing as real input, on a virtual clock.
//   ui::UiTest t({450, 900});
//   build_screen(t.ui().root());
//   t.tap(t.find_text("PLAY"));
//   t.advance(0.5f);                     // frames of 1/60 s: timers, tweens, layout
//   EXPECT_TRUE(t.find_name("toast")->visible_in_tree());
#include <functional>
#include <string_view>
#include <vector>

#include "ui/ui.hpp"

namespace ui {

class UiTest {
  public:
    explicit UiTest(glm::vec2 window_size = {450, 900}) : ui_(window_size) {}
    Ui& ui() { return ui_; }

    // The first visible control, in drawing order, whose text is exactly `text` (or whose name
    // is `name`); nullptr when none.
    Control* find_text(std::string_view text);
    Control* find_name(std::string_view name);
    // Every visible control whose text contains the piece.
    std::vector<Control*> find_all_containing(std::string_view piece);

    // Window position of a control's centre, after layout.
    glm::vec2 center_of(Control* c);

    void tap(Control* c);
    void tap_at(glm::vec2 pos);
    void press(Control* c);
    void press_at(glm::vec2 pos);
    void move_to(glm::vec2 pos);
    void release_at(glm::vec2 pos);
    // Presses at the control's centre, moves by `delta` in `steps` moves one frame apart, releases.
    void drag(Control* c, glm::vec2 delta, int steps = 8);
    // Presses, holds for `seconds` of frames, releases.
    void long_press(Control* c, float seconds = LONG_PRESS_SECONDS + 0.05f);

    // Runs frames of `step` seconds until `seconds` have passed.
    void advance(float seconds, float step = 1.0f / 60.0f);
    // Called after each frame run, where a real window would draw it.
    std::function<void()> on_frame;
    // The end-of-frame work alone (layout, deferred calls), with no time passing.
    void settle() { ui_.end_frame(); }

  private:
    void send(PointerKind kind, glm::vec2 pos);
    Ui ui_;
    glm::vec2 last_{0.0f};
};

}  // namespace ui
