/*
 * Shows a title, a fixed notice and one button on a framed page; the button runs the callback
 * given at construction, so the caller decides where it leads.
 */
#include "screens/placeholder/placeholder_screen.hpp"

#include "screens/kit/kit.hpp"

namespace screens {

PlaceholderScreen::PlaceholderScreen(Main& m, std::string title, std::string back_text,
                                     std::function<void()> back)
    : Screen(m), title_(std::move(title)), back_text_(std::move(back_text)), back_(std::move(back)) {}

void PlaceholderScreen::build(ui::Control*) {
    auto* page = kit._framed_page();
    // This stretch and the one after the notice hold the text between them and push the button to
    // the bottom.
    kit._grow(page);
    kit._label(page, title_, T_X, GOLD, ui::Align::Center);
    kit._wrap(page, "This screen is still being built.", T_B, MUTED, ui::Align::Center);
    kit._grow(page);
    kit._button(page, back_text_, "dark", back_)->set_custom_min_size({0, 46});
}

}  // namespace screens
