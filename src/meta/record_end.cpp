// The end of a run, added to the profile's records.
#include <algorithm>

#include "meta/meta.hpp"
#include "rules/data/modes.hpp"
#include "rules/run.hpp"

namespace tumbra {

std::vector<std::string> Meta::record_end(const Run& run, bool won) {
    const S& s = run.s;
    std::vector<bool> sets_before;
    for (std::string_view set : Data::SET_ORDER) sets_before.push_back(set_ok(set));
    const int level_before = profile_.maxLevel;

    Profile& p = profile_;
    p.bestAnte = std::max(p.bestAnte, std::clamp<Int>(s.ante, 0, MAX_COUNT));
    Totals& t = p.totals;
    t.runs = add_count(t.runs, 1);
    // The won Night is not yet among the run's cleared Nights.
    t.nights = add_count(t.nights, add_count(s.run.nights, won ? 1 : 0));
    t.tumbra = add_count(t.tumbra, s.run.tumbra);
    t.stars = add_count(t.stars, s.run.stars);
    t.perfect = add_count(t.perfect, s.run.perfect);
    if (s.run.best > t.best) {
        t.best = std::min(s.run.best, MAX_COUNT);
        t.bestName = s.run.bestName;
    }
    if (won) {
        p.wins = add_count(p.wins, 1);
        p.winsAt.insert(std::to_string(s.level));
        const int top = static_cast<int>(Data::LEVELS.size());
        p.maxLevel = std::min(top, std::max(p.maxLevel, std::clamp(s.level, 0, top) + 1));
    }
    remember_run(run, won);
    save();

    std::vector<std::string> lines;
    if (p.maxLevel > level_before)
        lines.push_back("Difficulty: " +
                        std::string(Data::LEVELS[static_cast<std::size_t>(p.maxLevel - 1)].name));
    for (std::size_t i = 0; i < Data::SET_ORDER.size(); ++i) {
        if (sets_before[i] || !set_ok(Data::SET_ORDER[i])) continue;
        if (const Data::DiceSet* set = Data::set(Data::SET_ORDER[i])) lines.emplace_back(set->name);
    }
    return lines;
}

}  // namespace tumbra
