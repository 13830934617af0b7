/*
 * Builds the whole page once from the profile's remembered runs, top to bottom, into one scrolling
 * list. The history is boiled down by history_stats, and each of the three charts then finds its
 * own largest figure and draws its rows against it. Bars can therefore be compared within a chart
 * but not between charts.
 */
#include "screens/stats/stats_screen.hpp"

#include <algorithm>

#include "meta/history_stats.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/kit/run_chart.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// Fixed widths for name and figure make the bars of a chart start and end at the same places, so
// their lengths can be compared.
constexpr float LABEL_WIDTH = 84;
constexpr float VALUE_WIDTH = 74;

// One row of a bar chart: the name, the bar (with `part` of it in green), the figure.
ui::HBox* bar_row(Kit& kit, ui::Control* parent, const std::string& name, float share,
                  const std::string& value, Color color = GOLD, float part = 0) {
    auto* row = kit._hbox(parent, 6);
    auto* label = kit._label(row, name, T_S, TEXT);
    label->set_custom_min_size({LABEL_WIDTH, 0});
    label->set_ellipsis(true);
    auto* bar = row->add<ShareBar>(share, color, part, OK_GREEN);
    bar->size_flags_h = ui::EXPAND_FILL;
    bar->size_flags_v = ui::SHRINK_CENTER;
    auto* figure = kit._label(row, value, T_S, MUTED, ui::Align::End);
    figure->set_custom_min_size({VALUE_WIDTH, 0});
    return row;
}

// A chart with nothing to measure against gives 0 instead of dividing by zero.
float share(std::int64_t n, std::int64_t most) {
    return most > 0 ? static_cast<float>(static_cast<double>(n) / static_cast<double>(most)) : 0.0f;
}

}  // namespace

void StatsScreen::build(ui::Control*) {
    auto* list = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    kit.footer_parent()->name = "stats";
    kit._fixed_header("STATISTICS", [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] { main.go_back(); });
    });
    const auto& history = main.meta().profile().history;
    // The header is built before this return, so the empty page still has its BACK button.
    if (history.runs.empty()) {
        kit._wrap(list, "Finish a run to see your statistics here.", T_B, MUTED, ui::Align::Center);
        return;
    }
    const tumbra::HistoryStats stats = tumbra::history_stats(history);
    kit._wrap(list, "From your last " + std::to_string(history.runs.size()) + " runs", T_S, MUTED,
              ui::Align::Center);

    kit._divider(list, "RUNS AND WINS BY LEVEL");
    auto* levels = kit._vbox(kit._panel(list, "dark"), 4);
    levels->name = "stats_levels";
    const std::int64_t most_runs = *std::max_element(stats.runs.begin(), stats.runs.end());
    for (std::size_t i = 0; i < stats.runs.size(); ++i) {
        if (stats.runs[i] == 0) continue;
        // Runs and wins are both measured against the busiest level. With 10 runs there, a level
        // of 5 runs and 2 wins gets a bar of 0.5 with 0.2 of it in green.
        bar_row(kit, levels, std::string(tumbra::Data::LEVELS[i].name), share(stats.runs[i], most_runs),
                std::to_string(stats.runs[i]) + " · " + std::to_string(stats.wins[i]) + " won", MUTED,
                share(stats.wins[i], most_runs));
    }

    kit._divider(list, "BEST FINAL CARD BY SET");
    auto* sets = kit._vbox(kit._panel(list, "dark"), 4);
    sets->name = "stats_sets";
    // The best card must be known before the first row is drawn, hence two passes.
    std::int64_t best = 0;
    for (const auto& [set, card] : stats.best_card) best = std::max(best, card);
    for (const auto& [id, card] : stats.best_card) {
        // An id the data doesn't know is shown as it stands.
        const auto* set = tumbra::Data::set(id);
        bar_row(kit, sets, set ? std::string(set->name) : id, share(card, best),
                short_number(card, 1'000'000));
    }

    kit._divider(list, "CHARMS HELD AT A WIN");
    auto* charms = kit._vbox(kit._panel(list, "dark"), 4);
    charms->name = "stats_charms";
    if (stats.win_charms.empty()) kit._wrap(charms, "No wins yet.", T_S, MUTED, ui::Align::Center);
    // The first entry sets the full bar, which relies on history_stats putting the most held charm
    // first.
    const std::int64_t most = stats.win_charms.empty() ? 0 : stats.win_charms.front().second;
    for (const auto& [id, n] : stats.win_charms) {
        const auto* charm = tumbra::Data::relic(id);
        auto* row = bar_row(kit, charms, charm ? std::string(charm->name) : id, share(n, most),
                            std::to_string(n) + (n == 1 ? " win" : " wins"));
        kit._relic_icon(row, id, 0.5f)->size_flags_v = ui::SHRINK_CENTER;
        // The icon was added last, behind the figure; this brings it in front of the name.
        row->move_child(row->children().back().get(), 0);
    }
}

}  // namespace screens
