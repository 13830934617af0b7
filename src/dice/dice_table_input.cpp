// Taps and long presses on the dice of a table.
#include <limits>

#include "dice/dice_table.hpp"
#include "ui/ui.hpp"

namespace dice {

int DiceTable::nearest_die(glm::vec2 local) const {
    int best = -1;
    // A die is reached within 0.8 of the layout unit from its centre: at a unit of 50, a press 39
    // pixels off counts and one 41 off does not. Each hit shrinks the limit, so the closest die
    // wins; -1 means none was reached.
    float best_d = 0.8f * layout_.unit;
    for (std::size_t i = 0; i < dice_data_.size(); ++i) {
        const ui::Rect r = proxies_[i]->rect();
        const float d = glm::length(local - (r.pos + r.size / 2.0f));
        if (d < best_d) {
            best_d = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void DiceTable::forget(std::map<int, Press>::iterator press) {
    if (ui()) ui()->cancel_timer(press->second.timer);
    presses_.erase(press);
}

bool DiceTable::gui_input(const ui::PointerEvent& e) {
    const auto press = presses_.find(e.pointer);
    switch (e.kind) {
        case ui::PointerKind::Down: {
            const int die = nearest_die(e.local);
            if (die < 0) return false;
            const std::uint64_t serial = ++press_serial_;
            presses_[e.pointer] = {die, e.local, serial};
            if (ui())
                presses_[e.pointer].timer = ui()->after_real(
                    HOLD_TIME,
                    [this, serial, pointer = e.pointer, die] {
                        const auto held = presses_.find(pointer);
                        // The serial tells this press from a later one by the same pointer:
                        // cancel_press and a repeated Down leave the old timer running, and it
                        // must then do nothing.
                        if (held == presses_.end() || held->second.serial != serial) return;
                        // Erased before the callback, so the release that follows finds no press
                        // and is not a tap as well.
                        presses_.erase(held);
                        if (die_info) die_info(die);
                    },
                    this);
            return true;
        }
        case ui::PointerKind::Up: {
            if (press == presses_.end()) return false;
            // Copied first, because forget erases the entry the iterator points to.
            const int die = press->second.die;
            forget(press);
            if (die_pressed) die_pressed(die);
            return true;
        }
        case ui::PointerKind::Move:
            if (press == presses_.end()) return false;
            // Measured from where the press began, so slow drift adds up.
            if (glm::length(e.local - press->second.pos) <= TAP_SLOP) return true;
            forget(press);
            return false;
        case ui::PointerKind::Wheel:
            return false;
    }
    return false;
}

}  // namespace dice
