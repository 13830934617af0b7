// The play screen's keys: each one reaches the very handler its tap does.
#include "dice/dice_table.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "ui/button.hpp"

namespace screens {
namespace {

// The cursor's frame: dark outside, light inside, so it stands out on a pale box, a dark one
// (the best box) and a gold-framed one (the selected box) alike.
constexpr Color CURSOR_DARK = hex(0x120c0a);
constexpr Color CURSOR_LIGHT = hex(0xffffff);

}  // namespace

bool PlayScreen::key(platform::Key k) {
    using platform::Key;
    if (k >= Key::Digit1 && k <= Key::Digit6) {
        const auto i = static_cast<std::size_t>(k) - static_cast<std::size_t>(Key::Digit1);
        if (i >= main.dice_nodes.size()) return true;
        const gfx::Rect at = main.dice_nodes[i]->global_rect();
        if (main.reachable(table_.get(), at.pos + at.size * 0.5f) && table_->die_pressed)
            table_->die_pressed(static_cast<int>(i));
        return true;
    }
    if (cursor_.empty()) start_cursor();
    if (k == Key::Enter) {
        ui::Control* cell = main.marked("cell:" + cursor_);
        if (cell && !cell->children().empty()) main.press(cell->children().front().get());
        return true;
    }
    const auto move = k == Key::Up     ? CursorMove::Up
                      : k == Key::Down ? CursorMove::Down
                      : k == Key::Left ? CursorMove::Left
                                       : CursorMove::Right;
    if (k != Key::Up && k != Key::Down && k != Key::Left && k != Key::Right) return false;
    cursor_ = std::string(cursor_move(cursor_, move));
    show_cursor();
    return true;
}

void PlayScreen::start_cursor() {
    cursor_ = choices.selected.empty() ? std::string(CARD_ROWS.front().front()) : choices.selected;
}

void PlayScreen::show_cursor() {
    if (auto old = cursor_frame_.lock()) old->queue_free();
    cursor_frame_.reset();
    if (!main.keys_used()) return;
    if (cursor_.empty()) start_cursor();
    ui::Control* cell = main.marked("cell:" + cursor_);
    if (!cell) return;
    auto* frame = cell->add<ui::Control>();
    frame->name = "cursor";
    frame->set_full_rect();
    frame->mouse_filter = ui::MouseFilter::Ignore;
    kit._ring(frame, CURSOR_DARK, 3, 0);
    kit._ring(frame, CURSOR_LIGHT, 2, 3);
    cursor_frame_ = frame->weak();
}

}  // namespace screens
