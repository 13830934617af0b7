// The build screen's frame (a fixed header and footer around the scrolling list) and its first
// block: the set, the table, the difficulty and the limits in force.
#include "screens/run_build/build_screen.hpp"

#include <algorithm>

#include "rules/data.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {

// The area passed in isn't used: the page comes from the kit instead.
void BuildScreen::build(ui::Control*) {
    _build();
}

// The blocks go into the list and scroll, while the header and footer go into its parent and stay
// put. The calls run from top to bottom of the screen, as each block adds itself at the end of the
// list.
void BuildScreen::_build() {
    auto* list = kit._scroll_page();
    auto* outer = kit.footer_parent();
    outer->name = "build";
    _build_header(outer);
    _run_panel(list);
    _bosses(list);
    _charms(list);
    _tricks(list);
    _dice(list);
    _face_legend(list);
    _scorecard(list);
    _build_footer(outer);
}

// Call after the scroll page exists, as _build does.
void BuildScreen::_build_header(ui::Control* page) {
    auto* row = kit._hbox(page, 6);
    // The parent already holds the scroll page, so a new row lands after it. Moving the row to
    // place 0 puts the title above the list.
    page->move_child(row, 0);
    auto* title = kit._label(row, "YOUR BUILD", T_X, GOLD);
    kit._spacer(row);
    auto* close = kit._icon_button(row, "CLOSE", "close", "✕", "dark", [this] { main.go(View::Game); });
    close->size_flags_v = ui::SHRINK_CENTER;
    close->set_custom_min_size({0, 40});
    // Comes last, when the row already holds the spacer and the button the title shares it with.
    kit._fit_title(row, title);
}

// Added after the scroll page and left where it lands, so unlike the header it needs no move.
void BuildScreen::_build_footer(ui::Control* page) {
    auto* row = kit._hbox(page, 6);
    kit._share_button(row, "MENU", "dark", [this] { main.go(View::Menu); })->set_custom_min_size({0, 46});
    // On a narrow phone the settings button keeps only its icon.
    const bool roomy = main.column().size.x >= 380;
    auto* settings = kit._icon_button(row, roomy ? "SETTINGS" : "", "settings", "⚙", "dark",
                                      [this] { main.go(View::Settings, View::Build); });
    // The name is the same in both forms, so the button can be found even when its label is empty.
    settings->name = "settings";
    // The least width matches the height, so with the icon alone the button is still 46 by 46.
    settings->set_custom_min_size({46, 46});
    auto* back = kit._share_button(row, "BACK TO THE GAME", "gold", [this] { main.go(View::Game); });
    back->set_custom_min_size({0, 46});
    back->set_stretch_ratio(2.2f);
}

// Shows the set and table, then the difficulty with its rules, the limits, the upper bonus and the
// seed, all in one panel. An unknown set falls back to its id with no description.
void BuildScreen::_run_panel(ui::Control* page) {
    const auto& r = run();
    const auto& s = r.s;
    auto* panel = kit._panel(page, "panel");
    auto* box = kit._vbox(panel, 4);

    const auto* set = tumbra::Data::set(s.set);
    const auto* table = tumbra::Data::table(r.table());
    // A table with no entry counts as plain too. That keeps the block below from reading a null
    // table, so don't drop the second half of the test.
    const bool plain_table = r.table() == "standard" || !table;
    auto* head = kit._hbox(box, 8);
    kit._pic(head, "sets/" + s.set + ".png", 42);
    auto* names = kit._vbox(head, 0);
    names->size_flags_h = ui::EXPAND_FILL;
    std::string title(set ? set->name : s.set);
    std::string desc(set ? set->desc : "");
    if (!plain_table) {
        title += " · " + std::string(table->name);
        desc += " " + std::string(table->desc);
    }
    kit._label(names, title, T_H, TEXT);
    kit._wrap(names, desc, T_S, MUTED);

    // The clamp keeps level - 1 a valid index into LEVELS: a level of 0 is shown as 1, and one
    // past the end as the last. The picture's name uses the clamped number as well.
    const int level = std::clamp(s.level, 1, static_cast<int>(tumbra::Data::LEVELS.size()));
    auto* lv = kit._hbox(box, 8);
    if (auto* pic = kit._tex_rect(lv, "levels/level_" + std::to_string(level) + ".png", 2))
        pic->size_flags_v = ui::SHRINK_CENTER;
    kit._label(lv, std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(level - 1)].name), T_H, GOLD);
    // Every rule the difficulty adds, from the first level above the Felt up to this one.
    for (int n = 2; n <= level; ++n)
        kit._wrap(box, "• " + std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(n - 1)].desc), T_S,
                  TEXT);

    _limit_tiles(box);
    std::string upper_line = "UPPER BONUS · ";
    if (s.upperBonus) {
        upper_line += "✓ scored tonight";
    } else {
        // The count shown stops at 99, so 120 pips read as 99. Only the text is capped, not the
        // run's own count.
        upper_line += std::to_string(std::min<tumbra::Int>(s.upperPips, 99)) + " of " +
                      std::to_string(tumbra::Data::UPPER_BONUS_PIPS) + " pips in Ones to Sixes pays +" +
                      commas(r.upper_bonus_value()) + " tonight";
    }
    kit._wrap(box, upper_line, T_S, MUTED);
    kit._seed_line(box);
}

// Four limits side by side. The turns and the dice maximum are constants of the rules, while the
// rolls and the interest are asked of the run and can differ between runs.
void BuildScreen::_limit_tiles(ui::Control* box) {
    const auto& r = run();
    auto* row = kit._hbox(box, 6);
    kit._stat_tile(row, "TURNS / POINT", std::to_string(tumbra::Data::TURNS_PER_POINT));
    // The first roll of a turn isn't a reroll, so 2 rerolls show as 3 rolls.
    kit._stat_tile(row, "ROLLS / TURN", std::to_string(r.rerolls_per_turn() + 1));
    kit._stat_tile(row, "DICE",
                   std::to_string(r.s.dice.size()) + "/" + std::to_string(tumbra::Data::MAX_DICE));
    // This is the most interest the run can pay, not what it would pay now.
    kit._stat_tile(row, "INTEREST", "$" + std::to_string(r.interest_cap()));
}

}  // namespace screens
