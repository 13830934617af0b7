// The run end: the title of a win or a loss, the run's figures, its charms, what it unlocked,
// NEW RUN, MAIN MENU and PLAY THIS SEED AGAIN (after a win also KEEP GOING into endless Nights).
#include "screens/end/end_screen.hpp"

#include <algorithm>
#include <functional>

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/deal_run.hpp"
#include "screens/history/history_screen.hpp"
#include "screens/kit/card_summary.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/kit/run_chart.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {

void EndScreen::build(ui::Control*) {
    _end();
}

void EndScreen::_end() {
    const bool won = run().s.phase == tumbra::Phase::Won;
    // The summary is one brass card: in the middle of a tall window, scrolling on a short phone,
    // with the ways on fixed below it.
    auto* list = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    list->set_alignment(ui::Align::Center);
    kit.footer_parent()->name = "end";
    auto* frame = kit._panel(list, "brass");
    auto* page = kit._vbox(frame, 6);
    // A short phone keeps the blocks close, so the whole card fits above the footer.
    const float gap = main._short() ? 0.0f : 8.0f;
    auto add_gap = [&] {
        if (gap > 0) page->add<ui::Spacer>(ui::FILL, ui::FILL, 1.0f, glm::vec2(0, gap));
    };
    _end_title(page, won);
    add_gap();
    _end_tiles(page);
    add_gap();
    _card_summary(main, page, "FINAL CARD");
    add_gap();
    _run_chart_panel(kit, page, main.meta().run_cards(run()), !won, main._short());
    _end_charms(page);
    // The run's seed code, and beside it the way to the runs before this one, in small words;
    // under it when a seeded run's longer code at a large text size leaves no room beside it.
    auto* codes = kit._hbox(page, 6);
    codes->size_flags_h = ui::SHRINK_CENTER;
    kit._seed_line(codes);
    auto* history = history_button(main, codes, View::Game);
    history->set_font_size(T_S);
    history->set_font(font_for(T_S));
    if (codes->min_size().x > _card_room()) {
        auto* below = kit._hbox(page, 6);
        below->size_flags_h = ui::SHRINK_CENTER;
        below->add_child(codes->remove_child(history));
    }
    _end_unlocked(page);
    if (gap > 0) page->add<ui::Spacer>(ui::FILL, ui::FILL, 1.0f, glm::vec2(0, 2));  // clear of the frame
    auto* footer = kit._vbox(kit.footer_parent(), 6);
    if (won) {
        auto* on =
            kit._button(footer, "KEEP GOING (ENDLESS)", "gold", [this] { main.act(session::GoEndless{}); });
        on->set_custom_min_size({0, 46});
    }
    // Another run at once, in one row with the way to the menu: a new deal of the same set, level
    // and table, or the same deal again. Each button's share follows its words at the smallest
    // size, so that a narrow phone still shows every word.
    auto* row = kit._hbox(footer, 6);
    const auto font = font_for(T_H);
    auto add = [&](const char* text, std::string_view kind, std::function<void()> action) {
        auto* b = kit._share_button(row, text, kind, std::move(action), T_H);
        b->set_custom_min_size({0, 46});
        if (font) b->set_stretch_ratio(font->measure(text, ui::shown_size(T_S)) + b->min_size().x);
        return b;
    };
    add("NEW RUN", won ? "dark" : "gold", kit.when_free([this] { _again(false); }))->name = "new_run";
    add("MAIN MENU", "dark", kit.when_free([this] { _to_menu(); }));
    if (!run().s.tutorial.value_or(false))
        add("PLAY THIS SEED AGAIN", "dark", kit.when_free([this] { _again(true); }))->name = "same_seed";
}

void EndScreen::_again(bool same_seed) {
    if (!main.run()) return;
    const tumbra::S& s = run().s;
    const std::string set = s.set, table = s.table;
    const int level = s.level;
    const std::int64_t seed = same_seed ? run().rng.seed() : -1;
    _leave();
    deal_run(main, set, level, table, seed, same_seed);
}

void EndScreen::_end_title(ui::Control* page, bool won) {
    const auto& r = run();
    const auto& s = r.s;
    std::string line;
    if (won) {
        line = "ALL " + std::to_string(tumbra::Data::FINAL_ANTE) + " NIGHTS CLEARED · " +
               upper(tumbra::Data::LEVELS[static_cast<std::size_t>(std::clamp(s.level, 1, 6) - 1)].name);
    } else {
        line = kit._ante_label() + " · " + upper(r.blind_name());
    }
    kit._label(page, line, T_S, MUTED, ui::Align::Center);
    std::string title = "THE HOUSE WINS";
    if (won)
        title = "YOU BEAT THE HOUSE";
    else if (s.endless)
        title = "ENDLESS OVER · NIGHT " + std::to_string(s.ante);
    auto* t = kit._wrap(page, title, T_X, GOLD, ui::Align::Center);
    t->set_custom_min_size({30, 0});
    // On a narrow phone the title shrinks to one line rather than wrap, so the figures stay in view.
    if (const float size = fit_size(title, T_X, _card_room(), T_H); size != T_X) {
        t->set_font_size(size);
        t->set_font(font_for(size));
    }
    if (!won && r.target() > s.score) {
        kit._label(
            page,
            commas(s.score) + " / " + commas(r.target()) + " · short by " + commas(r.target() - s.score), T_B,
            hex(0xff9a8a), ui::Align::Center);
    }
}

float EndScreen::_card_room() const {
    // The page's margins and the frame's.
    return std::min(main.column().size.x - 2 * M, READING_WIDTH) - 32;
}

void EndScreen::_end_tiles(ui::Control* page) {
    const auto& s = run().s;
    const auto& st = s.run;
    // A Night counts once its pay is collected; the won Night never is, yet it was cleared.
    const tumbra::Int nights = s.phase == tumbra::Phase::Won ? st.nights + 1 : st.nights;
    auto* grid = page->add<ui::Grid>(2, 6, 6);
    grid->mouse_filter = ui::MouseFilter::Pass;
    std::vector<ui::Control*> tiles{
        kit._stat_tile(grid, "NIGHTS CLEARED", commas(nights)),
        kit._stat_tile(grid, "BEST BOX", commas(st.best), st.best > 0 ? st.bestName : ""),
        kit._stat_tile(grid, "TUMBRA!", commas(st.tumbra)),
        kit._stat_tile(grid, "STARS", commas(st.stars)),
        kit._stat_tile(grid, "PERFECT CARDS", commas(st.perfect)),
        kit._stat_tile(grid, "SCRATCHES", commas(st.scratches)),
    };
    kit._stagger_in(tiles, 0.08f);
}

void EndScreen::_end_charms(ui::Control* page) {
    const auto& s = run().s;
    auto* row = kit._hbox(page, 4);
    row->set_alignment(ui::Align::Center);
    const auto* set = tumbra::Data::set(s.set);
    kit._label(row, upper(set ? set->name : s.set) + "  ·  ", T_B, MUTED);
    if (s.relics.empty()) kit._label(row, "NO CHARMS", T_B, MUTED);
    for (const auto& slot : s.relics) {
        auto* icon = kit._relic_icon(row, slot.id, 0.75f);
        icon->size_flags_v = ui::SHRINK_CENTER;
    }
}

void EndScreen::_end_unlocked(ui::Control* page) {
    if (main.session().last_unlocked().empty()) return;
    auto* panel = kit._panel(page, "gold");
    auto* box = kit._vbox(panel, 2);
    kit._label(box, "UNLOCKED", T_H, GOLD, ui::Align::Center);
    for (const auto& line : main.session().last_unlocked())
        kit._wrap(box, line, T_B, TEXT, ui::Align::Center);
}

void EndScreen::_to_menu() {
    _leave();
    main.go(View::Menu);
}

void EndScreen::_leave() {
    // A lost run is gone; a won one stays on disk as won, which the menu never offers again.
    main.session().act(session::LeaveRun{run().s.phase != tumbra::Phase::Won});
}

}  // namespace screens
