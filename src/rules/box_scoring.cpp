// Scoring one group, in this order: box level, each die (pips, Master Forger, face
// upgrade, die hooks; twice for a 5 or 6 with the Echo Chamber), hand hooks, boss
// halvings, rounding to hundredths, then the table rules.
#include "rules/box_scoring.hpp"

#include <array>
#include <string>

#include "rules/charm_hooks.hpp"
#include "rules/data/lookup.hpp"
#include "rules/mult.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra::eval {
namespace {

// Writes steps only when a result's log is being written.
class Log {
  public:
    // A null out turns logging off. Callers that must build a string test on() first; fixed texts
    // can be passed straight on, as add() drops them.
    explicit Log(std::vector<ScoreStep>* out) : out_(out) {}
    bool on() const { return out_ != nullptr; }

    void die(int i, std::string_view text, const char* cls) { add(i, std::nullopt, text, cls); }
    void relic(int slot, std::string_view text, const char* cls) { add(std::nullopt, slot, text, cls); }
    void box(std::string_view text) { add(std::nullopt, std::nullopt, text, "x"); }

    // After a charm's hook: a step for its Chips, then one for its Mult. Called for every
    // charm on every die, logging or not: the test stays where it is called.
    void charm(const CharmRef& c, Int chips_before, double mult_before, const Tally& t) {
        if (on()) charm_steps(c, chips_before, mult_before, t);
    }

  private:
    // Works from the difference the hook made: Mult going from 4 to 6 is written as a factor of
    // 1.5 when c.x is set and as 2 added otherwise. A hook that changed nothing leaves no step.
    void charm_steps(const CharmRef& c, Int chips_before, double mult_before, const Tally& t) {
        if (t.chips != chips_before) relic(c.slot, plus_text(sat_sub(t.chips, chips_before)), "c");
        if (t.mult == mult_before) return;
        if (c.x)
            relic(c.slot, "×" + Run::num(Run::fmt(t.mult / mult_before)) + " Mult", "m");
        else
            relic(c.slot, "+" + Run::num(Run::fmt(t.mult - mult_before)) + " Mult", "m");
    }

    void add(std::optional<int> die, std::optional<int> relic, std::string_view text, const char* cls) {
        if (out_) out_->push_back(ScoreStep{die, relic, std::string(text), cls});
    }

    std::vector<ScoreStep>* out_;
};

// Changes the tally in place, so the order of dice and steps matters: Mult 4 with +4 and then ×2
// gives 16, but ×2 and then +4 gives 12.
void score_die(Tally& t, int i, Log& log) {
    const State& st = t.st;
    const DieFacts& d = st.dice[static_cast<std::size_t>(i)];
    const int v = t.vals[static_cast<std::size_t>(i)];
    const Mod u = d.mod;
    if (d.split != Split::none && v != d.showing && log.on()) log.die(i, "as " + std::to_string(v), "s");
    // A dead value leaves before the pips, so the die gets no upgrade, no charm hook and no second
    // pass either.
    if (st.dead(v)) {
        if (log.on()) log.die(i, "No score", "x");
        return;
    }
    const bool echo = st.relics_on && st.echo_slot >= 0 && v >= 5;
    // The second pass repeats everything, not just the pips: a glass face that doubles Mult makes
    // it four times as large over both passes.
    for (int k = 0; k < (echo ? 2 : 1); ++k) {
        if (k == 1) log.relic(st.echo_slot, "Again!", "m");
        t.chips = sat_add(t.chips, v);
        if (log.on()) log.die(i, plus_text(v), "c");
        if (st.relics_on && st.forger_slot >= 0 && !st.straightener && d.split != Split::none &&
            u != Mod::wild) {
            // Adds the number the die doesn't count as: a die showing 2 with 5 as its other number
            // adds 2 when it counts as 5, and 5 when it counts as 2.
            const int other = v == d.showing ? d.split_other : d.showing;
            t.chips = sat_add(t.chips, other);
            if (log.on()) log.relic(st.forger_slot, plus_text(other), "c");
        }
        switch (u) {
            case Mod::mult:
                t.mult += 4;
                log.die(i, "+4 Mult", "m");
                break;
            case Mod::chips:
                t.chips = sat_add(t.chips, 30);
                log.die(i, "+30", "c");
                break;
            case Mod::glass: {
                const int factor = st.relics_on && st.blower ? 3 : 2;
                t.mult *= factor;
                if (log.on()) log.die(i, "×" + std::to_string(factor) + " Mult", "m");
                break;
            }
            default:
                break;
        }
        if (!st.relics_on) continue;
        for (const CharmRef& c : st.die_hooks) {
            // The hook writes straight into t, so the values from before it are kept for the log
            // to compare with.
            const Int chips = t.chips;
            const double mult = t.mult;
            c.hooks->die(t, c, v, u, d);
            log.charm(c, chips, mult, t);
        }
    }
}

void boss_rules(Tally& t, Log& log) {
    const State& st = t.st;
    const Kind k = t.kind;
    const bool halve = st.houseedge || (st.brokenrung && (k == Kind::small || k == Kind::large)) ||
                       (st.bouncer && (k == Kind::three || k == Kind::four || k == Kind::full)) ||
                       (st.auditor && t.upper());
    // Each rule halves on its own; at most one boss acts at a time.
    if (halve) {
        t.mult *= 0.5;
        log.box("½ Mult");
    }
    // Runs after every die and hand hook, so none of them can add Chips again once they are set to
    // 0.
    if (st.miser && (k == Kind::chance || k == Kind::pair || k == Kind::twopair)) {
        t.chips = 0;
        log.box("No score");
    }
}

// The box of the card at that place.
const BoxRef& card_box(std::size_t b) {
    // The card's boxes, worked out once.
    static const std::array<BoxRef, BOX_COUNT> boxes = [] {
        std::array<BoxRef, BOX_COUNT> out{};
        for (std::size_t k = 0; k < out.size() && k < Data::CATS.size(); ++k)
            out[k] =
                BoxRef{Data::CATS[k].id, &Data::CATS[k], box_kind(Data::CATS[k].id), static_cast<int>(k)};
        return out;
    }();
    // There is no range check: b must be below BOX_COUNT. The array is static, so the reference
    // stays valid after the call.
    return boxes[b];
}

}  // namespace

BoxRef box_ref(std::string_view id) {
    const int b = Data::card_index(id);
    if (b >= 0 && b < BOX_COUNT) return card_box(static_cast<std::size_t>(b));
    // For an id that is not on the card the view still points at the caller's text, which must
    // outlive the BoxRef. The index -1 marks it for score_group and group_result.
    return BoxRef{id, &Data::cat(id), Kind::none, -1};
}

Outcome score_group(const State& st, const BoxRef& box, const Values& vals, const Group& group,
                    std::vector<ScoreStep>* out) {
    const Data::Box& row = *box.row;
    // Counts levels above the first, so 0 means the plain row: with 10 Chips, lc 5 and level 2 the
    // box starts at 20. The test for a negative index also keeps -1 from being used as an array
    // position.
    const Int level =
        st.leveler || box.card_index < 0 ? 0 : st.level_above_one[static_cast<std::size_t>(box.card_index)];
    Tally t{st,
            row,
            box.kind,
            vals,
            group,
            {},
            sat_add(row.chips, sat_mul(level, row.lc)),
            row.mult + static_cast<double>(level) * row.lm};
    // The live dice are gathered before the first hook runs, so that live_total() covers the whole
    // group and not just the dice scored so far.
    for (int k = 0; k < group.n; ++k)
        if (!st.dead(vals[static_cast<std::size_t>(group[k])])) t.live.add(group[k]);
    if (out) {
        // Room for every step a die and its charms can log, twice with the Echo Chamber.
        const std::size_t per_die = (3 + 2 * st.die_hooks.size()) * (st.echo_slot >= 0 ? 2 : 1);
        out->reserve(static_cast<std::size_t>(group.n) * per_die + 2 * st.hand_hooks.size() + 4);
    }
    Log log(out);

    // Dice score in the order of the group, which is why the order find_groups puts them in can
    // change the total.
    for (int k = 0; k < group.n; ++k) score_die(t, group[k], log);
    if (st.relics_on) {
        for (const CharmRef& c : st.hand_hooks) {
            const Int chips = t.chips;
            const double mult = t.mult;
            c.hooks->hand(t, c);
            log.charm(c, chips, mult, t);
        }
    }
    boss_rules(t, log);

    // From here Mult is a whole number of hundredths, so the table rules work on the rounded
    // value.
    Int hundredths = mult_hundredths(t.mult);
    // 200 hundredths are 2 Mult for each live die. The doubling below comes later and includes
    // them: 450 with three live dice is 1050, then 2100.
    if (st.oneshot) hundredths = sat_add(hundredths, sat_mul(200, t.live.n));
    // A total of exactly 21 keeps its Chips. The sum takes each live die once at its counted
    // value, without the extra pips from the Echo Chamber or Master Forger.
    if (st.blackjack && t.live_total() > 21) {
        t.chips = 0;
        log.box("Bust");
    }
    if (st.shortnight) hundredths = sat_mul(hundredths, 2);
    return Outcome{t.chips, hundredths, box_total(t.chips, hundredths), t.live};
}

ScoreResult group_result(const std::shared_ptr<const State>& st, const BoxRef& box, const Values& vals,
                         const Group& group, const Outcome& outcome) {
    ScoreResult out;
    out.chips = outcome.chips;
    out.mult = mult_from_hundredths(outcome.hundredths);
    out.total = outcome.total;
    out.cat = std::string(box.id);
    // vals has a fixed size; only the entries of dice in play go into the result.
    out.vals.assign(vals.begin(), vals.begin() + st->ndice);
    out.idx.assign(group.idx.begin(), group.idx.begin() + group.n);
    out.live.emplace(outcome.live.idx.begin(), outcome.live.idx.begin() + outcome.live.n);
    out.rerolls = st->rerolls_used;
    out.money = st->money;
    out.hands = st->hands;
    if (box.card_index >= 0) {
        // Holds the inputs of score_group instead of its steps, so write_log can score the same
        // group again when the log is wanted.
        out.log = ScoreLog(ScoreLog::Source{st, box.card_index, vals, group.idx, group.n});
    } else {
        // An id the card doesn't have leaves no box to score again by: its steps now.
        std::vector<ScoreStep> steps;
        // Run only for its steps: the returned outcome is dropped, since the caller already passed
        // one in.
        score_group(*st, box, vals, group, &steps);
        for (ScoreStep& step : steps) out.log.push_back(std::move(step));
    }
    return out;
}

// The source's box must be a card index, which group_result makes sure of by handing over a source
// only when the index is 0 or more.
void write_log(const ScoreLog::Source& source, std::vector<ScoreStep>& out) {
    Group group;
    for (int k = 0; k < source.n; ++k) group.add(source.idx[static_cast<std::size_t>(k)]);
    score_group(*source.state, card_box(static_cast<std::size_t>(source.box)), source.vals, group, &out);
}

Best best_group(const State& st, const BoxRef& box, const Values& vals, const Groups& groups) {
    Best best;
    for (int k = 0; k < groups.n; ++k) {
        const Outcome found = score_group(st, box, vals, groups.list[static_cast<std::size_t>(k)], nullptr);
        // The test on best.group lets the first candidate win even with a total of 0. With totals
        // 40, 60 and 60 the second is kept.
        if (best.group < 0 || found.total > best.outcome.total) best = {k, found};
    }
    return best;
}

// Fills in only the box and the dice values; Chips, Mult, total and the dice used keep their
// defaults.
ScoreResult empty_result(const BoxRef& box, const State& st, const Values& vals) {
    ScoreResult r;
    r.cat = std::string(box.id);
    r.vals.assign(vals.begin(), vals.begin() + st.ndice);
    return r;
}

}  // namespace tumbra::eval
