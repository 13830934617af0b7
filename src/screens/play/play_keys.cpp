// The play screen's keys: each one reaches the very handler its tap does.
#include "dice/dice_table.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/play/card_cursor.hpp"
#include "screens/play/play_screen.hpp"
#include "ui/button.hpp"

namespace screens {
namespace {

// The cursor's frame: dark outside, light inside, so it stands out alike on a pale box, on the
// gold of the selected box, and round a die on the green felt.
constexpr Color CURSOR_DARK = hex(0x120c0a);
constexpr Color CURSOR_LIGHT = hex(0xffffff);

}  // namespace

bool PlayScreen::key(platform::Key k) {
    using platform::Key;
    if (k >= Key::Digit1 && k <= Key::Digit6) {
        key_die(static_cast<int>(k) - static_cast<int>(Key::Digit1));
        return true;
    }
    if (k != Key::Enter && k != Key::Up && k != Key::Down && k != Key::Left && k != Key::Right) return false;
    if (cursor_.empty()) start_cursor();
    if (k == Key::Enter) {
        if (const auto die = cursor_die(cursor_)) {
            key_die(*die);
            return true;
        }
        ui::Control* cell = main.marked("cell:" + cursor_);
        if (cell && !cell->children().empty()) main.press(cell->children().front().get());
        return true;
    }
    const auto move = k == Key::Up     ? CursorMove::Up
                      : k == Key::Down ? CursorMove::Down
                      : k == Key::Left ? CursorMove::Left
                                       : CursorMove::Right;
    cursor_ = cursor_move(cursor_, move, static_cast<int>(main.dice_nodes.size()));
    show_cursor();
    return true;
}

void PlayScreen::key_die(int i) {
    if (i < 0 || i >= static_cast<int>(main.dice_nodes.size())) return;
    const gfx::Rect at = main.dice_nodes[static_cast<std::size_t>(i)]->global_rect();
    if (main.reachable(table_.get(), at.pos + at.size * 0.5f) && table_->die_pressed) table_->die_pressed(i);
}

void PlayScreen::start_cursor() {
    cursor_ = choices.selected.empty() ? std::string(CARD_ROWS.front().front()) : choices.selected;
}

void PlayScreen::show_cursor() {
    if (auto old = cursor_frame_.lock()) old->queue_free();
    cursor_frame_.reset();
    if (!main.keys_used()) return;
    // On a die the run no longer has (a sixth one gone), the cursor goes back to the card.
    if (const auto d = cursor_die(cursor_);
        cursor_.empty() || (d && *d >= static_cast<int>(main.dice_nodes.size())))
        start_cursor();
    const auto die = cursor_die(cursor_);
    ui::Control* under =
        die ? main.dice_nodes[static_cast<std::size_t>(*die)] : main.marked("cell:" + cursor_);
    if (!under) return;
    auto* frame = under->add<ui::Control>();
    frame->name = "cursor";
    frame->set_full_rect();
    frame->mouse_filter = ui::MouseFilter::Ignore;
    // Round a die it stands a little clear of the die's edges; on a box it lines the cell.
    const float out = die ? -4.0f : 0.0f;
    kit._ring(frame, CURSOR_DARK, 3, out);
    kit._ring(frame, CURSOR_LIGHT, 2, out + 3);
    cursor_frame_ = frame->weak();
}

}  // namespace screens
