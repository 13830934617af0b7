/*
 * Makes one pass over the remembered runs, tallying levels, best cards and winning charms, then
 * orders the tallies for display.
 */
#include "meta/history_stats.hpp"

#include <algorithm>
#include <map>

#include "rules/data/modes.hpp"

namespace tumbra {

HistoryStats history_stats(const RunHistory& history, std::size_t top) {
    HistoryStats out;
    std::map<std::string, std::int64_t, std::less<>> best, charms;
    for (const PastRun& run : history.runs) {
        // Levels outside 1 to 6 go to the nearest end: 0 lands in slot 0, 9 in slot 5.
        const auto level = static_cast<std::size_t>(std::clamp(run.deal.level, 1, 6) - 1);
        ++out.runs[level];
        if (run.won) {
            ++out.wins[level];
            for (const std::string& id : run.charms) ++charms[id];
        }
        auto [it, fresh] = best.emplace(run.deal.set, run.card);
        if (!fresh) it->second = std::max(it->second, run.card);
    }
    // A set missing from SET_ORDER is left out here.
    for (std::string_view set : Data::SET_ORDER)
        if (auto it = best.find(set); it != best.end()) out.best_card.emplace_back(it->first, it->second);
    out.win_charms.assign(charms.begin(), charms.end());
    // The map yields ids in order, and the stable sort keeps that order among equal counts.
    std::stable_sort(out.win_charms.begin(), out.win_charms.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (out.win_charms.size() > top) out.win_charms.resize(top);
    return out;
}

}  // namespace tumbra
