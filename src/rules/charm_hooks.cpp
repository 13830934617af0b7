/*
 * Finds a charm's hooks by its id and supplies counts and texts about charms. The four charm lists
 * are joined into one static table on the first lookup, so later lookups share the same rows. The
 * counting helpers only read the dice or the run's state they are given.
 */
#include "rules/charm_hooks.hpp"

#include <array>
#include <vector>

#include "rules/box_entries.hpp"
#include "rules/data/lookup.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {

Int Tally::live_total() const {
    Int sum = 0;
    for (int k = 0; k < live.n; ++k) sum = sat_add(sum, vals[static_cast<std::size_t>(live[k])]);
    return sum;
}

const CharmHooks* charm_hooks(std::string_view id) {
    // The rows of every list, in the lists' order, hashed once.
    static const std::vector<CharmHooks> rows = [] {
        std::vector<CharmHooks> all;
        for (const auto list : {DIE_CHARMS, BOX_CHARMS, GROWTH_CHARMS, RUN_CHARMS})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return Data::find_row(std::span<const CharmHooks>(rows), id);
}

// Repeated values count once: 1 2 2 4 5 6 gives 3, for 4 to 6.
int longest_run(const eval::Values& vals, const eval::Group& live) {
    std::array<bool, 8> present{};
    for (int k = 0; k < live.n; ++k) {
        const int v = vals[static_cast<std::size_t>(live[k])];
        if (v >= 1 && v <= 6) present[static_cast<std::size_t>(v)] = true;
    }
    int best = 0;
    int run = 0;
    for (std::size_t v = 1; v <= 6; ++v) {
        run = present[v] ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

std::string plus_text(Int n) {
    return "+" + std::to_string(n);
}

Int uppers_filled(const S& s) {
    Int filled = 0;
    for_each_box_entry(s.used, [&](std::size_t b, const std::vector<Int>& list) {
        // A box counts once however many entries its list has; an empty list doesn't count.
        if (Data::CATS[b].upper() && !list.empty()) ++filled;
    });
    return filled;
}

// A step of 0.5 with n = 3 shows the factor 2.5.
std::string growth_factor_text(double step, Int n) {
    return "×" + Run::num(Run::fmt(1 + step * static_cast<double>(n)));
}

}  // namespace tumbra
