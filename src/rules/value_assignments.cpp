/*
 * Lists the ways to settle dice that have several options, so that a box can be evaluated for
 * each. Dice with more than one option are collected as free dice, and the product of their option
 * counts decides the method. Up to EXHAUSTIVE_LIMIT, each combination is listed; above it, a
 * heuristic proposes number patterns that suit the box. Either way a result is a packed pick,
 * which assigned() turns back into dice values using the same Assignments.
 */
#include "rules/value_assignments.hpp"

#include <algorithm>

namespace tumbra::eval {
namespace {

// Numbers wanted by the free dice, in the heuristic's order of free dice.
struct Want {
    int n = 0;
    std::array<int, MAX_EVAL_DICE> v{};

    void add(int number, int count) {
        // Numbers past MAX_EVAL_DICE are dropped.
        for (int k = 0; k < count && n < MAX_EVAL_DICE; ++k) v[static_cast<std::size_t>(n++)] = number;
    }
};

// Turns want lists into picks. The j-th wanted number goes to the j-th free die in order_, so the
// sort decides which dice serve the pattern and which are left for the rest.
class Heuristic {
  public:
    Heuristic(const State& st, const Values& base, Assignments& out) : st_(st), out_(out) {
        // Entries are positions in free_dice, not dice indices. free_dice is filled in ascending
        // order, so comparing positions also compares indices.
        for (int p = 0; p < out.nfree; ++p) order_[static_cast<std::size_t>(p)] = p;
        // Dice rerolled this turn first, then by rank, then by index.
        std::sort(order_.begin(), order_.begin() + out.nfree, [&](int a, int b) {
            const DieFacts& da = die(a);
            const DieFacts& db = die(b);
            if (da.rr != db.rr) return da.rr;
            if (da.rank != db.rank) return da.rank < db.rank;
            return a < b;
        });
        std::array<bool, MAX_EVAL_DICE> is_free{};
        for (int p = 0; p < out.nfree; ++p)
            is_free[static_cast<std::size_t>(out.free_dice[static_cast<std::size_t>(p)])] = true;
        // Counts the numbers already shown by dice that have no choice, so patterns ask the free
        // dice only for what is missing. Values outside 1 to 6 count for nothing.
        for (int i = 0; i < st.ndice; ++i) {
            const int v = base[static_cast<std::size_t>(i)];
            if (!is_free[static_cast<std::size_t>(i)] && v >= 1 && v <= 6)
                ++fixed_[static_cast<std::size_t>(v)];
        }
    }

    int nfree() const { return out_.nfree; }
    int fixed(int v) const { return fixed_[static_cast<std::size_t>(v)]; }

    // A want list gives two assignments: the rest at their highest, then at their lowest option.
    void add(const Want& want) {
        add_pick(want, true);
        add_pick(want, false);
    }

  private:
    const DieFacts& die(int p) const {
        return st_.dice[static_cast<std::size_t>(out_.free_dice[static_cast<std::size_t>(p)])];
    }

    void add_pick(const Want& want, bool high) {
        std::uint32_t pick = 0;
        for (int j = 0; j < out_.nfree; ++j) {
            const int p = order_[static_cast<std::size_t>(j)];
            const DieOptions& opts = die(p).options;
            int chosen = -1;
            if (j < want.n)
                for (int k = 0; k < opts.size() && chosen < 0; ++k)
                    if (opts[k] == want.v[static_cast<std::size_t>(j)]) chosen = k;
            // Reached by dice beyond the want list and by dice that lack their wanted number. On
            // equal options the first stays chosen.
            if (chosen < 0) {
                chosen = 0;
                for (int k = 1; k < opts.size(); ++k)
                    if (high ? opts[k] > opts[chosen] : opts[k] < opts[chosen]) chosen = k;
            }
            // Each free die has three bits at its position p, not at its rank j, so a pick reads
            // the same whatever the sort order. Option 2 at position 0 and option 1 at position 1
            // give 2 + 8 = 10.
            pick |= static_cast<std::uint32_t>(chosen) << (3 * p);
        }
        // Different wants often end in the same pick, which is kept once. When picks is full,
        // later ones are dropped, so patterns added earlier take precedence.
        const auto end = out_.picks.begin() + out_.n;
        if (std::find(out_.picks.begin(), end, pick) != end || out_.n >= static_cast<int>(out_.picks.size()))
            return;
        out_.picks[static_cast<std::size_t>(out_.n++)] = pick;
    }

    const State& st_;
    Assignments& out_;
    std::array<int, MAX_EVAL_DICE> order_{};
    std::array<int, 7> fixed_{};
};

int kind_size(Kind kind) {
    switch (kind) {
        case Kind::pair:
            return 2;
        case Kind::three:
            return 3;
        case Kind::four:
            return 4;
        default:
            // Yatzy, two pair and full house land here, as do the remaining kinds when a joker is
            // active.
            return 5;
    }
}

// Asks for the run's numbers that no fixed die shows, and gives up if they outnumber the free
// dice. A gap keeps the length but skips one inner number: lo 1, length 4, gap 2 gives 1, 2, 4, 5.
void runs(Heuristic& h, int lo, int length, int gap) {
    Want want;
    const int top = gap == 0 ? lo + length - 1 : lo + length;
    for (int v = lo; v <= top; ++v)
        if ((gap == 0 || v != lo + gap) && h.fixed(v) == 0) want.add(v, 1);
    if (want.n <= h.nfree()) h.add(want);
}

void heuristic(const State& st, const BoxRef& box, const Values& base, Assignments& out) {
    Heuristic h(st, base, out);
    const Kind kind = box.kind;
    const bool joker = joker_active(st, base);
    // The empty want goes in first: all free dice at their highest, then all at their lowest.
    h.add(Want{});
    if (kind == Kind::upper || kind == Kind::chance) {
        const int face = kind == Kind::upper ? box.row->face : 6;
        // Tries each count, so dice later in the order can also stay at their highest or lowest
        // option.
        for (int k = 1; k <= h.nfree(); ++k) {
            Want want;
            want.add(face, k);
            h.add(want);
        }
    }
    const bool kinds = kind == Kind::pair || kind == Kind::three || kind == Kind::four || kind == Kind::yatzy;
    if (kinds || joker || kind == Kind::twopair || kind == Kind::full) {
        for (int v = 1; v <= 6; ++v) {
            // Four of a kind with two 3s fixed needs two more from the free dice.
            const int need = std::max(0, kind_size(kind) - h.fixed(v));
            if (need > h.nfree()) continue;
            Want want;
            want.add(v, need);
            h.add(want);
        }
    }
    if (kind == Kind::twopair || kind == Kind::full || (kind == Kind::yatzy && st.fullrules)) {
        // Both orders of v and w are tried, since a full house of three 4s and two 2s differs from
        // three 2s and two 4s. With one 4 fixed, the former needs four free dice.
        const int first = kind == Kind::twopair ? 2 : 3;
        for (int v = 1; v <= 6; ++v)
            for (int w = 1; w <= 6; ++w) {
                if (v == w) continue;
                const int nv = std::max(0, first - h.fixed(v));
                const int nw = std::max(0, 2 - h.fixed(w));
                if (nv + nw > h.nfree()) continue;
                Want want;
                want.add(v, nv);
                want.add(w, nw);
                h.add(want);
            }
    }
    if (kind == Kind::small || kind == Kind::large || joker) {
        for (int length = 4; length <= 5; ++length) {
            for (int lo = 1; lo <= 7 - length; ++lo) runs(h, lo, length, 0);
            if (!st.bridgeb) continue;
            // The top number is lo + length, so lo stops one lower than without a gap to stay
            // within 6.
            for (int lo = 1; lo <= 6 - length; ++lo)
                for (int gap = 1; gap <= length - 1; ++gap) runs(h, lo, length, gap);
        }
    }
}

}  // namespace

void candidate_assignments(const State& st, const BoxRef& box, const Values& base, Assignments& out) {
    out.nfree = 0;
    out.n = 0;
    int product = 1;
    for (int i = 0; i < st.ndice; ++i) {
        const int count = st.dice[static_cast<std::size_t>(i)].options.size();
        if (count <= 1) continue;
        out.free_dice[static_cast<std::size_t>(out.nfree++)] = i;
        // Capping at one past the limit at each step keeps the product from overflowing and still
        // shows that the limit was passed.
        product = std::min(product * count, EXHAUSTIVE_LIMIT + 1);
    }
    if (product > EXHAUSTIVE_LIMIT) {
        heuristic(st, box, base, out);
        return;
    }
    // Every combination, the first free die's options varying slowest.
    std::array<int, MAX_EVAL_DICE> digit{};
    // With no free dice the product is 1 and the single pick is 0. The loop relies on picks having
    // room for EXHAUSTIVE_LIMIT entries.
    for (int made = 0; made < product; ++made) {
        std::uint32_t pick = 0;
        for (int p = 0; p < out.nfree; ++p)
            pick |= static_cast<std::uint32_t>(digit[static_cast<std::size_t>(p)]) << (3 * p);
        out.picks[static_cast<std::size_t>(out.n++)] = pick;
        // Counts up like an odometer: the last digit advances, and a full one returns to 0 and
        // carries left. Option counts 2 and 3 give 00, 01, 02, 10, 11, 12.
        for (int p = out.nfree - 1; p >= 0; --p) {
            const int count =
                st.dice[static_cast<std::size_t>(out.free_dice[static_cast<std::size_t>(p)])].options.size();
            if (++digit[static_cast<std::size_t>(p)] < count) break;
            digit[static_cast<std::size_t>(p)] = 0;
        }
    }
}

// vals is a copy, so the caller's values stay as they are, and dice that are not free keep the
// value passed in.
Values assigned(const State& st, const Assignments& a, std::uint32_t pick, Values vals) {
    for (int p = 0; p < a.nfree; ++p) {
        const int i = a.free_dice[static_cast<std::size_t>(p)];
        vals[static_cast<std::size_t>(i)] = st.dice[static_cast<std::size_t>(i)].options[a.option(pick, p)];
    }
    return vals;
}

}  // namespace tumbra::eval
