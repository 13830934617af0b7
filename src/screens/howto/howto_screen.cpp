/*
 * Builds the how-to page as one scrolling column under a fixed header, from the tutorial's button
 * down to the credits. The wording comes from two tables, the help topics and the rules' box list,
 * so a new entry in either appears without a change here. The key list is the part that depends on
 * state: it is added only if the main object reports that keys have been used at the time of
 * building.
 */
#include "screens/howto/howto_screen.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "rules/data.hpp"
#include "screens/howto/howto_topics.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"

namespace screens {

void HowtoScreen::build(ui::Control*) {
    _howto();
}

void HowtoScreen::_howto() {
    auto* list = kit._scroll_page();
    // Lines of reading stay short enough to follow on a tablet.
    kit._narrow(READING_WIDTH);
    auto* outer = kit.footer_parent();
    outer->name = "howto";
    kit._fixed_header("HOW TO PLAY", [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] { main.go_back(); });
    });

    auto* tut = kit._button(
        list, "PLAY THE TUTORIAL  ▸", "green", [this] { main.start_tutorial(); }, T_H);
    tut->set_custom_min_size({0, 52});
    kit._wrap(list,
              "A step-by-step lesson on a fixed round, about five minutes. Your saved run isn't touched.",
              T_B, MUTED, ui::Align::Center);
    // Checked only while the page is being built, so a first key press shows its effect at the
    // next build.
    if (main.keys_used()) keys(list);

    for (const auto& topic : HOWTO) {
        auto* panel = kit._panel(list);
        auto* box = kit._vbox(panel, 4);
        kit._label(box, std::string(topic.title), T_H, GOLD);
        kit._wrap(box, std::string(topic.text), T_B, TEXT);
        // The formula line is tied to the topic by its exact title. Renaming "SCORING" in the
        // topic table without changing it here would drop the line without any error.
        if (topic.title == "SCORING") kit._chips_times_mult(box, TEXT);
    }
    boxes(list);
    kit._wrap(list, "In a run, press and hold anything (a box, a die, the bar, a Trick) to see what it is.",
              T_B, MUTED, ui::Align::Center);
    // Names this page as the view to return to, so BACK on the credits leads here.
    kit._button(list, "CREDITS", "dark", [this] { main.go(View::Credits, View::Howto); });
}

// The keys, for a player who has pressed one: each does what a tap does.
void HowtoScreen::keys(ui::Control* list) {
    // Display text only: nothing here binds a key, so a change to the key handling has to be
    // repeated in this table and in the controller line below it.
    static constexpr std::array<std::array<std::string_view, 2>, 7> KEYS = {{
        {"Space", "Roll the dice"},
        {"1 – 6", "Hold or release that die"},
        {"Arrows", "Move the cursor over the card, and up to the dice"},
        {"Enter", "Tap what the cursor is on: a box twice scores it"},
        {"B", "Your build"},
        {"H or ?", "How to play"},
        {"Escape", "Back"},
    }};
    auto* panel = kit._panel(list);
    panel->name = "keys";
    auto* box = kit._vbox(panel, 4);
    kit._label(box, "KEYS", T_H, GOLD);
    // Two passes are needed: the widest key name must be known before the first row is made, so
    // that every meaning starts at the same distance from the left. The width is measured at T_B,
    // the size the labels use; a different size in one place would break the alignment.
    float key_width = 0;
    for (const auto& [k, what] : KEYS) key_width = std::max(key_width, text_width(k, T_B));
    for (const auto& [k, what] : KEYS) {
        auto* row = kit._hbox(box, 10);
        auto* cap = kit._label(row, std::string(k), T_B, GOLD);
        cap->set_custom_min_size({key_width, 0});
        cap->size_flags_v = ui::SHRINK_BEGIN;  // beside the first line of a long meaning
        // The meaning takes the rest of the row and wraps inside it, so a long one grows downward
        // and leaves the key column as it is.
        kit._wrap(row, std::string(what), T_B, TEXT)->size_flags_h = ui::EXPAND_FILL;
    }
    kit._wrap(box,
              "A game controller: the d-pad moves the cursor, A is Enter, B is Escape, X rolls, Y opens "
              "your build and Start this page.",
              T_B, MUTED);
}

// Every box in card order: its name in ink and its help text in a faded brown.
void HowtoScreen::boxes(ui::Control* list) {
    kit._divider(list, "THE BOXES");
    auto* sheet = kit._panel(list, "parchment");
    auto* rows = kit._vbox(sheet, 6);
    // Name and help sit in a box of their own with no gap, while the outer box puts 6 between
    // entries, which keeps each help text visibly with its name.
    for (const auto& cat : tumbra::Data::CATS) {
        auto* row = kit._vbox(rows, 0);
        kit._label(row, std::string(cat.name), T_B, INK);
        kit._wrap(row, std::string(tumbra::Data::cat_help(cat.id)), T_S + 2, hex(0x7a5c3e));
    }
}

}  // namespace screens
