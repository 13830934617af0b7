// HISTORY: a row per remembered run, newest first, and the daily run's streak above them.
#include "screens/history/history_screen.hpp"

#include <algorithm>

#include "meta/daily_run.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {

// The win is tested first, so a run marked both won and endless reads "WON" without a Night.
std::string result_text(const tumbra::PastRun& run) {
    if (run.won) return "WON";
    return std::string(run.endless ? "ENDLESS OVER" : "LOST") + " · NIGHT " + std::to_string(run.night);
}

// A set id that the rules data doesn't know is shown as it is, while an unknown table is left out,
// so an old entry still gives a readable line.
std::string deal_text(const tumbra::SeedDeal& deal) {
    const auto* set = tumbra::Data::set(deal.set);
    std::string text = set ? std::string(set->name) : deal.set;
    // The level counts from 1 and the array from 0, so level 3 reads index 2. The clamp keeps a
    // stored level outside 1 to 6 within the array: 0 reads index 0 and 9 reads index 5.
    text +=
        " · " +
        std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(std::clamp(deal.level, 1, 6) - 1)].name);
    if (deal.table != "standard")
        if (const auto* table = tumbra::Data::table(deal.table)) text += " · " + std::string(table->name);
    return text;
}

// Callers test for the empty text and put their own words in its place, so a date that can't be
// read must not come back as a partial one.
std::string date_text(const tumbra::PastRun& run) {
    const auto day = tumbra::read_day(run.date);
    if (!day) return "";
    return tumbra::short_day_text(*day) + " " + std::to_string(tumbra::civil_date(*day).year);
}

// The handler runs long after this call, so `back` is captured by value; `main` is held by
// reference and has to outlive the button.
ui::Button* history_button(Main& main, ui::Control* parent, View back) {
    auto* b = main.kit()._button(parent, "HISTORY", "dark", [&main, back] { main.go(View::History, back); });
    b->name = "history";
    return b;
}

void history_links(Main& main, ui::Control* parent) {
    auto* row = main.kit()._hbox(parent, 6);
    history_button(main, row, View::Collection)->size_flags_h = ui::EXPAND_FILL;
    auto* stats =
        main.kit()._button(row, "STATISTICS", "dark", [&main] { main.go(View::Stats, View::Collection); });
    stats->name = "stats";
    stats->size_flags_h = ui::EXPAND_FILL;
}

// Chooses between the two forms of the screen by `choices.open`. The run is passed on as a
// reference into the profile's history, not as a copy.
void HistoryScreen::build(ui::Control*) {
    const auto& runs = main.meta().profile().history.runs;
    // The index may be left over from a longer list. With five runs the last valid index is 4, so
    // an `open` of 5 falls back to the list instead of reading past the end.
    if (choices.open >= static_cast<int>(runs.size())) choices.open = -1;
    if (choices.open >= 0) return _page(runs[static_cast<std::size_t>(choices.open)]);
    _list();
}

// Returning false on the list leaves the press to the caller; true tells it that the press was
// used up in closing a run's page.
bool HistoryScreen::back_pressed() {
    if (choices.open < 0) return false;
    choices.open = -1;
    main.refresh();
    return true;
}

void HistoryScreen::_list() {
    auto* list = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    kit.footer_parent()->name = "history";
    kit._fixed_header("HISTORY", [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] { main.go_back(); });
    });
    _daily_line(list);
    const auto& runs = main.meta().profile().history.runs;
    if (runs.empty()) {
        kit._wrap(list, "No runs yet. Every run you finish is kept here: its cards, its charms and its seed.",
                  T_B, MUTED, ui::Align::Center);
        return;
    }
    kit._divider(list, "LAST " + std::to_string(runs.size()) + (runs.size() == 1 ? " RUN" : " RUNS"));
    // The position in the history serves as the row's name and as the value a tap puts in
    // `choices.open`, so the rows must follow the stored order without skipping any.
    for (std::size_t i = 0; i < runs.size(); ++i) _row(list, static_cast<int>(i), runs[i]);
}

// The streak is worked out against today's date each time the list is built, not read as a stored
// figure. A player who has never started a daily run sees no line at all.
void HistoryScreen::_daily_line(ui::Control* page) {
    const auto& daily = main.meta().profile().history.daily;
    if (daily.started == tumbra::NO_DAY) return;
    std::string line = "DAILY STREAK " + std::to_string(tumbra::current_streak(daily, main.meta().today()));
    // The best run is optional, so the streak may stand alone. A best that was lost on Night 5
    // with a card of 950 adds "BEST NIGHT 5, CARD 950"; a won one says "WON" in place of the
    // Night.
    if (daily.best)
        line += "  ·  BEST " +
                std::string(daily.best->won ? "WON" : "NIGHT " + std::to_string(daily.best->night)) +
                ", CARD " + commas(daily.best->card);
    auto* panel = kit._panel(page, "dark");
    kit._wrap(panel, line, T_B, GOLD, ui::Align::Center);
}

// The whole row is one button with no text of its own; two lines of labels are laid inside it. The
// handler keeps only the index, which build checks again before using it.
void HistoryScreen::_row(ui::Control* page, int i, const tumbra::PastRun& run) {
    auto* b = kit._button(page, "", "dark", [this, i] {
        choices.open = i;
        main.refresh();
    });
    b->name = "run:" + std::to_string(i);
    auto* box = kit._vbox(b, 0);
    auto* top = kit._hbox(box, 6);
    std::string when = date_text(run);
    if (run.daily != tumbra::DailyMark::none)
        when += run.daily == tumbra::DailyMark::first ? " · DAILY" : " · DAILY RETRY";
    // The dash appears only when a run has neither a readable date nor a daily mark.
    kit._label(top, when.empty() ? "—" : when, T_S, MUTED);
    kit._spacer(top);
    kit._label(top, result_text(run), T_S, run.won ? OK_GREEN : BOSS_TITLE);
    auto* bottom = kit._hbox(box, 6);
    auto* deal = kit._label(bottom, deal_text(run.deal), T_B, TEXT);
    // The deal's text is the part that gives way on a narrow screen: it takes the spare width and
    // is cut with an ellipsis, which leaves room for the card's figure beside it.
    deal->set_ellipsis(true);
    deal->size_flags_h = ui::EXPAND_FILL;
    deal->set_custom_min_size({20, 0});
    kit._label(bottom, "Card " + commas(run.card), T_B, GOLD);
    // The labels lie on top of the button, so they must let the mouse through or a tap on the
    // words would not open the run.
    Kit::_ignore_mouse(box);
}

}  // namespace screens
