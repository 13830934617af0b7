// Which dice can fill a box: the candidate scoring groups for given values, in the
// order that breaks ties (the earlier candidate wins), and the numbers a die may count as.
#include <algorithm>

#include "rules/data/boxes.hpp"
#include "rules/die_rules.hpp"
#include "rules/evaluation_state.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace eval {
namespace {

// Equal ranks fall back to the die index, so two different dice never tie and the candidates come
// out in one fixed order.
bool rank_before(const State& st, int a, int b) {
    const int ra = st.dice[static_cast<std::size_t>(a)].rank;
    const int rb = st.dice[static_cast<std::size_t>(b)].rank;
    return ra != rb ? ra < rb : a < b;
}

// Adds die i to a group kept in the given order: an insertion sort of at most eight dice.
template <class Before>
void insert_ordered(Group& g, int i, Before before) {
    // The new die goes in last and swaps forward while it belongs before its neighbour. This is
    // enough only because the dice already in g are in order.
    g.add(i);
    for (int k = g.n - 1; k > 0 && before(g[k], g[k - 1]); --k)
        std::swap(g.idx[static_cast<std::size_t>(k)], g.idx[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

// Splits the dice by value, each group in rank order, so that taking the first n of a group takes
// its lowest ranks.
ByValue by_value(const State& st, const Values& vals) {
    ByValue by;
    for (int i = 0; i < st.ndice; ++i) {
        const int v = vals[static_cast<std::size_t>(i)];
        // A value outside 1 to 6 joins no group; only chance, which reads vals directly, can still
        // use such a die.
        if (v < 1 || v > 6) continue;
        insert_ordered(by.of[static_cast<std::size_t>(v)], i,
                       [&](int a, int b) { return rank_before(st, a, b); });
    }
    return by;
}

namespace {

// The group must hold at least count dice: callers test its size first or cap count with std::min.
void take(Group& out, const Group& from, int count) {
    for (int k = 0; k < count; ++k) out.add(from[k]);
}

// Gives one candidate per value, from low to high: 2 2 5 5 5 with n = 2 gives the twos, then the
// first two fives by rank.
void of_a_kind(const ByValue& by, int n, Groups& out) {
    for (int v = 1; v <= 6; ++v)
        if (by[v].n >= n) take(out.add(), by[v], n);
}

// Tries the values in both roles, so with a = b = 2 the dice 2 2 5 5 give two candidates, twos
// first and fives first: the same dice in another scoring order.
void two_groups(const ByValue& by, int a, int b, Groups& out) {
    for (int x = 1; x <= 6; ++x) {
        if (by[x].n < a) continue;
        for (int y = 1; y <= 6; ++y) {
            if (y == x || by[y].n < b) continue;
            Group& g = out.add();
            take(g, by[x], a);
            take(g, by[y], b);
        }
    }
}

// The values lo .. lo + length, skipping lo + gap (gap 0: no skip, length - 1 is the top).
void straight_from(const ByValue& by, int lo, int length, int gap, Groups& out) {
    // With lo 1, length 4 and gap 2 the top is 5, and the values needed are 1, 2, 4 and 5.
    const int top = gap == 0 ? lo + length - 1 : lo + length;
    for (int v = lo; v <= top; ++v)
        if ((gap == 0 || v != lo + gap) && by[v].n == 0) return;
    // Added only once every value is known to be there, since an added group already counts as a
    // candidate.
    Group& g = out.add();
    for (int v = lo; v <= top; ++v)
        if (gap == 0 || v != lo + gap) g.add(by[v][0]);
}

void straights(const State& st, const ByValue& by, int length, Groups& out) {
    // Runs without a gap come first and so win ties. For length 4 they start at 1, 2 or 3.
    for (int lo = 1; lo <= 7 - length; ++lo) straight_from(by, lo, length, 0, out);
    if (!st.bridgeb) return;
    // A bridged run spans one value more, so for length 4 it starts at 1 or 2. The gap never falls
    // on the first or last value.
    for (int lo = 1; lo <= 6 - length; ++lo)
        for (int gap = 1; gap <= length - 1; ++gap) straight_from(by, lo, length, gap, out);
}

void chance(const State& st, const Values& vals, Groups& out) {
    // By value descending, then rank, then index.
    const auto before = [&](int a, int b) {
        const int va = vals[static_cast<std::size_t>(a)];
        const int vb = vals[static_cast<std::size_t>(b)];
        return va != vb ? va > vb : rank_before(st, a, b);
    };
    Group order;
    for (int i = 0; i < st.ndice; ++i) insert_ordered(order, i, before);
    // Nothing is required of the dice, so chance has exactly one candidate: the five highest, or
    // all of them when there are fewer.
    take(out.add(), order, std::min(5, order.n));
}

}  // namespace

bool five_alike(std::span<const int> vals) {
    std::array<int, 7> count{};
    for (int v : vals)
        if (v >= 1 && v <= 6 && ++count[static_cast<std::size_t>(v)] >= 5) return true;
    return false;
}

// Only the first ndice entries of vals are tested, so slots past the dice in play can't count.
bool joker_active(const State& st, const Values& vals) {
    return (st.tumbra_scored || st.jokerwild) &&
           five_alike(std::span<const int>(vals.data(), static_cast<std::size_t>(st.ndice)));
}

void find_groups(const State& st, Kind kind, int face, const Values& vals, Groups& out) {
    out.n = 0;
    ByValue grouped;
    // Values equal to base_vals reuse the groups kept in the state. Otherwise they are built into
    // grouped, which is declared outside so that the reference stays valid.
    const ByValue& by = vals == st.base_vals ? st.base_by : (grouped = by_value(st, vals));
    const bool joker =
        (kind == Kind::full || kind == Kind::small || kind == Kind::large) && joker_active(st, vals);
    switch (kind) {
        case Kind::upper:
            if (face >= 1 && face <= 6 && by[face].n > 0) take(out.add(), by[face], std::min(5, by[face].n));
            return;
        case Kind::chance:
            chance(st, vals, out);
            return;
        case Kind::pair:
            of_a_kind(by, 2, out);
            return;
        case Kind::three:
            of_a_kind(by, 3, out);
            return;
        case Kind::four:
            of_a_kind(by, 4, out);
            return;
        case Kind::twopair:
            two_groups(by, 2, 2, out);
            return;
        // This case and the two straights leave by break, not return, to reach the joker
        // candidates below.
        case Kind::full:
            two_groups(by, 3, 2, out);
            break;
        case Kind::small:
            straights(st, by, 4, out);
            break;
        case Kind::large:
            straights(st, by, 5, out);
            break;
        case Kind::yatzy:
            of_a_kind(by, 5, out);
            if (st.fullrules) two_groups(by, 3, 2, out);
            return;
        case Kind::none:
            return;
    }
    if (!joker) return;
    // Joker groups come after the natural ones, so on equal totals best_group keeps the natural
    // one. A small straight takes four of the five dice.
    for (int v = 1; v <= 6; ++v)
        if (by[v].n >= 5) take(out.add(), by[v], kind == Kind::small ? 4 : 5);
}

}  // namespace eval

std::vector<std::vector<int>> Run::matches(std::string_view box, std::span<const int> values) const {
    const auto st = eval::build_state(*this);
    std::vector<std::vector<int>> out;
    eval::Values vals{};
    // Tested before the copy, which has no bound of its own. A list of the wrong length gives no
    // candidates.
    if (values.size() != static_cast<std::size_t>(st->ndice)) return out;
    std::copy(values.begin(), values.end(), vals.begin());
    eval::Groups groups;
    eval::find_groups(*st, eval::box_kind(box), Data::cat(box).face, vals, groups);
    for (int k = 0; k < groups.n; ++k) {
        const eval::Group& g = groups.list[static_cast<std::size_t>(k)];
        out.emplace_back(g.idx.begin(), g.idx.begin() + g.n);
    }
    return out;
}

DieOptions Run::die_options(const Die& die) const {
    return die_rules::die_options(boss(), die);
}

// The view points into die.split, so it must not outlive the die or a change to that string. An
// unknown kind reads as no split.
std::string_view Run::split_of(const Die& die, int f) {
    if (f < 0 || f > 5) return {};
    const std::string& kind = die.split[static_cast<std::size_t>(f)];
    return eval::split_kind(kind) == eval::Split::none ? std::string_view{} : std::string_view{kind};
}

// Only the first entry of the box decides: an empty list or a first entry of 0 doesn't count as
// scored.
bool Run::tumbra_scored() const {
    static const auto yatzy = static_cast<std::size_t>(Data::card_index("yatzy"));
    const std::vector<Int>* tumbra = s.used.entry(yatzy);
    return tumbra && !tumbra->empty() && tumbra->front() > 0;
}

bool Run::joker_active(std::span<const int> values) const {
    return (tumbra_scored() || has("jokerwild")) && eval::five_alike(values);
}

}  // namespace tumbra
