// Taps and long presses on the dice of a table.
#include <limits>

#include "dice/dice_table.hpp"
#include "ui/ui.hpp"

namespace dice {

int DiceTable::nearest_die(glm::vec2 local) const {
    int best = -1;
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

bool DiceTable::gui_input(const ui::PointerEvent& e) {
    switch (e.kind) {
        case ui::PointerKind::Down: {
            const int die = nearest_die(e.local);
            if (die < 0) return false;
            press_die_ = die;
            press_pos_ = e.local;
            const std::uint64_t serial = ++press_serial_;
            if (ui())
                ui()->after(
                    HOLD_TIME,
                    [this, serial, die] {
                        if (press_serial_ != serial || press_die_ != die) return;
                        press_die_ = -1;
                        if (die_info) die_info(die);
                    },
                    this);
            return true;
        }
        case ui::PointerKind::Up: {
            if (press_die_ < 0) return false;
            const int die = press_die_;
            press_die_ = -1;
            if (die_pressed) die_pressed(die);
            return true;
        }
        case ui::PointerKind::Move:
            if (press_die_ >= 0 && glm::length(e.local - press_pos_) > TAP_SLOP) press_die_ = -1;
            return press_die_ >= 0;
        case ui::PointerKind::Wheel:
            return false;
    }
    return false;
}

}  // namespace dice
