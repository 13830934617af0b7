// Main's side of the keys: a key does what a tap on the screen does, through the same handlers.
// The current screen answers first (the play screen's dice, box cursor and Enter); else Space,
// B and H or ? press the screen's roll, build and how-to buttons where it has them.
#include "screens/main.hpp"
#include "ui/button.hpp"

namespace screens {

void Main::key(platform::Key k) {
    keys_used_ = true;
    // A key closes the info pop-up as a release would, and does nothing more.
    if (info_open()) return _hide_info();
    if (screen(screen_id()).key(k)) return;
    switch (k) {
        case platform::Key::Space:
            press(marked("roll"));
            return;
        case platform::Key::B:
            press(marked("build"));
            return;
        case platform::Key::H:
        case platform::Key::Question:
            press(marked("howto"));
            return;
        default:
            return;
    }
}

bool Main::reachable(ui::Control* c, glm::vec2 at) {
    if (!c || !c->visible_in_tree() || _tut_blocks(at)) return false;
    // Under a dialog or a pop-up the tap would land on that instead.
    ui::Control* top = ui_.hit(at);
    return top && (top == c || c->is_ancestor_of(top));
}

bool Main::press(ui::Control* c) {
    auto* b = dynamic_cast<ui::Button*>(c);
    if (!b) return false;
    const gfx::Rect r = b->global_rect();
    if (!reachable(b, r.pos + r.size * 0.5f)) return false;
    // As a tap: a disabled button may say why nothing happens, an enabled one does its job.
    const auto& handler = b->disabled() ? b->on_refused : b->on_pressed;
    if (handler) handler();
    return true;
}

}  // namespace screens
