// One remembered run's page: how it ended, its chart, its figures and charms, and its seed to
// play again.
#include <algorithm>

#include "meta/meta.hpp"
#include "screens/history/history_screen.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/kit/run_chart.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "ui/widgets.hpp"

namespace screens {

// The buttons made here act after this call has returned, so they capture only `this` or a copy of
// the run, never the reference itself. The steps that depend on missing data are skipped one by
// one, and the seed comes last because its absence ends the page.
void HistoryScreen::_page(const tumbra::PastRun& run) {
    auto* list = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    kit.footer_parent()->name = "history_run";
    const std::string date = date_text(run);
    kit._fixed_header(date.empty() ? "A RUN" : date, [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] {
            // Clearing the choice before the refresh is what leads back to the list, since build
            // shows a run's page only while `open` is 0 or more.
            choices.open = -1;
            main.refresh();
        });
    });
    auto* head = kit._vbox(kit._panel(list, "brass"), 2);
    kit._label(head, result_text(run), T_H, run.won ? GOLD : BOSS_TITLE, ui::Align::Center);
    kit._wrap(head, deal_text(run.deal), T_B, TEXT, ui::Align::Center);
    // An ordinary run gets no line here; a daily mark other than `first` reads as a retry.
    if (run.daily != tumbra::DailyMark::none)
        kit._label(head, run.daily == tumbra::DailyMark::first ? "DAILY RUN" : "DAILY RUN · RETRY", T_S, GOLD,
                   ui::Align::Center);
    // A run with no target kept has nothing to set its card against, so the line is left out
    // rather than shown as "/ 0".
    if (run.target > 0)
        kit._label(head, "Final card " + commas(run.card) + " / " + commas(run.target), T_B, MUTED,
                   ui::Align::Center);

    _run_chart_panel(kit, list, run.nights, !run.won);
    _cards(list, run);

    auto* grid = list->add<ui::Grid>(2, 6, 6);
    grid->mouse_filter = ui::MouseFilter::Pass;
    kit._stat_tile(grid, "NIGHTS CLEARED", commas(run.cleared));
    kit._stat_tile(grid, "BEST BOX", commas(run.best), run.best > 0 ? run.bestName : "");
    kit._stat_tile(grid, "STARS", commas(run.stars));
    kit._stat_tile(grid, "SCRATCHES", commas(run.scratches));

    auto* charms = kit._hbox(list, 4);
    charms->set_alignment(ui::Align::Center);
    kit._label(charms, run.charms.empty() ? "NO CHARMS" : "CHARMS  ·  ", T_B, MUTED);
    for (const auto& id : run.charms) kit._relic_icon(charms, id, 0.75f)->size_flags_v = ui::SHRINK_CENTER;

    // A run without a code can't be dealt again, so the page ends here with neither the seed line
    // nor a footer button. Anything that every run should show has to be added above this.
    const std::string code = run.code();
    if (code.empty()) return;
    kit._label(list, "SEED " + code, T_S, MUTED, ui::Align::Center);
    // The click handler holds its own copy of the run, so it doesn't depend on the entry in the
    // history staying in place.
    auto* play = kit._button(kit._vbox(kit.footer_parent(), 6), "PLAY THIS SEED  ▸", "gold",
                             [this, run] { _play_seed(run); });
    play->name = "play_seed";
    play->set_custom_min_size({0, 46});
}

// Every Point's card and target in figures, a line a Night.
void HistoryScreen::_cards(ui::Control* page, const tumbra::PastRun& run) {
    if (run.nights.empty()) return;
    auto* box = kit._vbox(kit._panel(page, "dark"), 2);
    box->name = "run_cards";
    for (std::size_t n = 0; n < run.nights.size(); ++n) {
        const auto& night = run.nights[n];
        // Marks the Night that ended a lost run, which is the last one kept: with three Nights, n
        // = 2 gives 2 + 1 == 3. A won run has no such Night, so none of its labels turn to the
        // loss colour.
        const bool lost = !run.won && n + 1 == run.nights.size();
        auto* row = kit._hbox(box, 4);
        kit._label(row, "NIGHT " + std::to_string(night.night), T_S, lost ? BOSS_TITLE : MUTED)
            ->set_custom_min_size({64, 0});
        for (const auto& p : night.points) {
            // A target made is green whatever the Night. A missed one takes the loss colour only
            // on the losing Night: 80 / 100 there stands out, while 80 / 100 on an earlier Night
            // stays in plain text colour.
            auto* cell =
                kit._label(row, short_number(p.total, 10'000) + " / " + short_number(p.target, 10'000), T_S,
                           p.total >= p.target ? OK_GREEN
                           : lost              ? BOSS_TITLE
                                               : TEXT,
                           ui::Align::End);
            // The cells share the width left by the Night's label, and the small minimum with the
            // ellipsis lets long figures be cut instead of pushing the row wider.
            cell->size_flags_h = ui::EXPAND_FILL;
            cell->set_custom_min_size({20, 0});
            cell->set_ellipsis(true);
        }
        // Fills a Night that stopped early up to three cells, so its figures stay under those of
        // the full Nights: one Point played adds two spacers, three add none.
        for (std::size_t k = night.points.size(); k < 3; ++k) kit._spacer(row);
    }
}

// The title menu's seed dialog, filled in with the code: it checks the deal is open to the player
// and asks before a run under way is ended.
void HistoryScreen::_play_seed(const tumbra::PastRun& run) {
    auto& menu = main.screen_as<MenuScreen>(ScreenId::Menu).choices;
    // The menu's other two dialogs are closed so that the seed dialog is the one open, and an old
    // error is cleared so it doesn't stand beside the new code.
    menu.play_dialog = menu.table_dialog = false;
    menu.seed_dialog = true;
    menu.seed_text = run.code();
    menu.seed_error.clear();
    main.go(View::Menu);
}

}  // namespace screens
