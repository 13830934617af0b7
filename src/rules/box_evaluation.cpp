// Evaluating a box for the current dice: every assignment of the wild and split faces
// is compared without logging, the best kept (highest total; on a tie the smallest
// numbers of the free dice in die order; then the first), and only the winner is
// scored again with its log. Results are cached per state.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "rules/box_scoring.hpp"
#include "rules/evaluation_cache.hpp"
#include "rules/evaluation_state.hpp"
#include "rules/run.hpp"
#include "rules/value_assignments.hpp"

namespace tumbra {
namespace {

using eval::Values;

// The free dice's numbers of a, read in die order, come before b's.
bool smaller(const eval::Assignments& a, const Values& x, const Values& y) {
    for (int p = 0; p < a.nfree; ++p) {
        const auto i = static_cast<std::size_t>(a.free_dice[static_cast<std::size_t>(p)]);
        if (x[i] != y[i]) return x[i] < y[i];
    }
    return false;
}

ScoreResult evaluate_box(const std::shared_ptr<const eval::State>& state, const eval::BoxRef& box) {
    const eval::State& st = *state;
    const Values& base = st.base_vals;
    eval::Assignments assignments;
    eval::candidate_assignments(st, box, base, assignments);
    eval::Groups groups;
    Values best_vals = base;
    eval::Best best;
    eval::Group best_group;
    // There is always one assignment at least: with no free dice, the values as they are.
    for (int k = 0; k < assignments.n; ++k) {
        const Values vals =
            eval::assigned(st, assignments, assignments.picks[static_cast<std::size_t>(k)], base);
        eval::find_groups(st, box.kind, box.row->face, vals, groups);
        const eval::Best found = eval::best_group(st, box, vals, groups);
        const Int total = found.outcome.total;
        const bool better = k == 0 || total > best.outcome.total ||
                            (total == best.outcome.total && smaller(assignments, vals, best_vals));
        if (!better) continue;
        best = found;
        best_vals = vals;
        if (found.group >= 0) best_group = groups.list[static_cast<std::size_t>(found.group)];
    }
    if (best.group < 0) return eval::empty_result(box, st, best_vals);
    return eval::group_result(state, box, best_vals, best_group, best.outcome);
}

// A box's result as it is made, so that the cache's slot is built from it in place.
struct Evaluation {
    const std::shared_ptr<const eval::State>& state;
    const eval::BoxRef& box;

    operator ScoreResult() const { return evaluate_box(state, box); }
};

// Values given from outside, one per die; false when the count doesn't match the dice.
bool take_values(const eval::State& st, std::span<const int> values, Values& out) {
    if (values.size() != static_cast<std::size_t>(st.ndice)) return false;
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

}  // namespace

const ScoreResult& Run::evaluate(std::string_view box) const {
    EvaluationCache& c = eval_cache;
    if (c.stale != EvaluationCache::Stale::no || !c.state) {
        if (CHECKED_BUILD) update_evaluation_key(*this, c.key);
        c.renew(*this);
    } else if (CHECKED_BUILD && update_evaluation_key(*this, c.key)) {
        std::fputs("evaluate: the run state changed, yet no operation marked the evaluation cache stale\n",
                   stderr);
        std::abort();
    }
    const eval::BoxRef ref = eval::box_ref(box);
    if (ref.card_index < 0 || ref.card_index >= static_cast<int>(c.results.size())) {
        c.other = evaluate_box(c.state, ref);
        return c.other;
    }
    auto& slot = c.results[static_cast<std::size_t>(ref.card_index)];
    if (!slot) slot.emplace(Evaluation{c.state, ref});
    return *slot;
}

ScoreResult Run::score_with(std::string_view box, std::span<const int> values) const {
    const auto st = eval::build_state(*this);
    const eval::BoxRef ref = eval::box_ref(box);
    Values vals{};
    if (!take_values(*st, values, vals)) return eval::empty_result(ref, *st, vals);
    eval::Groups groups;
    eval::find_groups(*st, ref.kind, ref.row->face, vals, groups);
    const eval::Best best = eval::best_group(*st, ref, vals, groups);
    if (best.group < 0) return eval::empty_result(ref, *st, vals);
    return eval::group_result(st, ref, vals, groups.list[static_cast<std::size_t>(best.group)], best.outcome);
}

ScoreResult Run::score_idx(std::string_view box, std::span<const int> values,
                           std::span<const int> indexes) const {
    const auto st = eval::build_state(*this);
    const eval::BoxRef ref = eval::box_ref(box);
    Values vals{};
    const bool ok = take_values(*st, values, vals);
    eval::Group group;
    for (int i : indexes)
        if (i >= 0 && i < st->ndice) group.add(i);
    if (!ok || group.n == 0) return eval::empty_result(ref, *st, vals);
    return eval::group_result(st, ref, vals, group, eval::score_group(*st, ref, vals, group, nullptr));
}

}  // namespace tumbra
