/*
 * Fills a box with the current dice and settles all that follows from it. Run::score evaluates the
 * dice first, then grows charms and Heat, records the box, adds points and pays dollars, and
 * finally starts the next turn or ends the Point. The helpers share the run state and append to
 * one ScoreOutcome, so the order of the calls is also the order of the notes. Methods that change
 * the state open a StateWrite on the evaluation cache before they do so.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/lookup.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

// The notes further down spell these dollar amounts out in their text, so a changed amount needs
// its note changed too.
constexpr Int ERASER_PAY = 2;
constexpr Int TIPPING_PAY = 3;
constexpr Int TIGHTROPE_PAY = 2;
constexpr Int FULL_TABLE_PAY = 3;
constexpr Int PAYROLL_PAY = 1;
constexpr Int PAR_PAY = 2;
constexpr Int HUNTER_PAY = 4;
constexpr Int GOLD_PAY = 2;
constexpr Int GLASS_BREAK_ODDS = 8;  // a Glass Face breaks one time in eight
constexpr Int EMBER_HEAT = 2;
constexpr std::size_t ENOUGH_DICE = 3;  // Tipping Point and Par Golfer want three dice

bool is_straight(std::string_view box) {
    return box == "small" || box == "large";
}

// The boxes for which the Stoker adds a second step of Heat.
bool stokes(std::string_view box) {
    return box == "three" || box == "four" || box == "full" || box == "yatzy";
}

// Entries of idx are positions in vals, so dice outside the scoring group don't count: vals 6 6 6
// 2 6 with idx 0 1 2 holds three sixes, not four.
Int count_scoring(const ScoreResult& t, int number) {
    return std::count_if(t.idx.begin(), t.idx.end(),
                         [&](int i) { return t.vals[static_cast<std::size_t>(i)] == number; });
}

Int pips_of(const ScoreResult& t) {
    Int pips = 0;
    for (const int i : t.idx) pips += t.vals[static_cast<std::size_t>(i)];
    return pips;
}

}  // namespace

// The share of the target is rounded before Bonus Hunter doubles it, so the doubled bonus is
// always even unless it saturates.
Int Run::upper_bonus_value() const {
    const Int value = sat_from_double(std::round(static_cast<double>(target()) * Data::UPPER_BONUS_SHARE));
    return has("hunter") ? sat_mul(value, 2) : value;
}

std::array<CardStar, 5> Run::card_stars() const {
    const Int goal = target();
    // The pointer is null when the box has no entry yet. An entry of 0 is a scratch or a box
    // closed at the end, and earns no star.
    const std::vector<Int>* tumbra = s.used.get("yatzy");
    const bool scored_tumbra =
        tumbra && std::any_of(tumbra->begin(), tumbra->end(), [](Int v) { return v > 0; });
    return {{
        {"Made the target", s.score >= goal},
        {"Double the target", s.score >= sat_mul(goal, 2)},
        {"Upper bonus", s.upperBonus},
        {"Flawless · no scratches", s.scratched == 0},
        {"Scored TUMBRA!", scored_tumbra},
    }};
}

bool ScoreOutcome::has(ScoreEvent::Kind kind) const {
    return std::any_of(events.begin(), events.end(), [kind](const ScoreEvent& e) { return e.kind == kind; });
}

void Run::_earn(Int dollars, std::string note, ScoreOutcome& out) {
    const StateWrite writes(eval_cache);
    s.money = sat_add(s.money, dollars);
    out.note({ScoreEvent::Kind::MoneyEarned, dollars}, std::move(note));
}

std::optional<ScoreOutcome> Run::score(std::string_view box) {
    const StateWrite writes(eval_cache);
    // A box the card doesn't have is refused too, so no stray entry is ever written.
    if (s.phase != Phase::Play || Data::card_index(box) < 0 || !scoreable(box)) return std::nullopt;
    ScoreOutcome out;
    out.t = evaluate(box);
    const ScoreResult& t = out.t;
    // The score before this box is kept so that _point_events can tell a target reached just now
    // from one reached earlier.
    const Int before = s.score, goal = target();
    const std::string id(box);
    const Data::Box& row = Data::cat(box);

    // The joker bonus reads the dice as they show, before The Pit's reading.
    std::vector<int> shown_values;
    shown_values.reserve(s.dice.size());
    for (const Die& die : s.dice) shown_values.push_back(die.v);
    // The joker adds the first TUMBRA! entry once more: if that was 50, filling another box with a
    // second TUMBRA! adds 50, even when that box is a scratch. A first entry of 0 adds nothing.
    Int joker = 0;
    if (box != "yatzy" && tumbra_scored() && joker_active(shown_values) && !evaluate("yatzy").idx.empty())
        joker = s.used["yatzy"].front();

    const bool scratch = t.total == 0;
    // The net protects only Heat and Chain. The scratch still counts in the totals and still fills
    // the box.
    const bool saved = scratch && has("safetynet") && !s.netUsed;
    if (saved) s.netUsed = true;

    // Growth comes after the evaluation, so it can't change the total already held in t.
    _grow_and_heat(t, scratch, saved);
    s.prevScratch = scratch;
    if (scratch) {
        ++s.scratched;
        if (has("eraser")) _earn(ERASER_PAY, "Eraser: +$2", out);
    }

    if (scratch && has("cheat") && !s.cheatUsed) {
        // The box stays open, yet the scratch counts in every other way.
        s.cheatUsed = true;
        out.note({ScoreEvent::Kind::BoxKept}, "The Cheat: " + std::string(row.name) + " stays open");
        // In the Pit Boss Point this offsets the turn taken off below, since the box is still
        // there to fill: 4 turns become 5, then 4 again.
        if (s.blind == 2) ++s.hands;
    } else {
        s.used[id].push_back(t.total);
        if (scratch) s.lastScratch = id;
    }

    // Both Ways hands its points back to be added here; a scratch sets off none of the box charms.
    const Int both_ways = scratch ? 0 : _box_charms(t, out);
    ++s.stats[id];
    s.score = sat_add(s.score, sat_add(t.total, both_ways));
    if (joker > 0) {
        s.score = sat_add(s.score, joker);
        out.note({ScoreEvent::Kind::TumbraBonus, joker}, "TUMBRA! bonus +" + std::to_string(joker));
    }

    // The upper bonus has to reach the score before _end_point compares it with the target.
    if (row.upper() && !scratch) _count_upper(t, out);

    --s.hands;
    ++s.pointTurn;

    // Faces and the last score's record read this turn's dice and rerolls, so both are settled
    // before start_turn.
    _pay_faces(t, out);

    _remember(t, scratch, joker);
    if (s.hands > 0)
        start_turn();
    else
        _end_point();
    // Comes last because it reads the phase that _end_point may have set.
    _point_events(out, before, goal);
    return out;
}

// A scratch saved by the net leaves Chain and Heat as they were: neither reset nor raised. The
// other charms are offered their growth only when the box scored.
void Run::_grow_and_heat(const ScoreResult& t, bool scratch, bool saved) {
    const StateWrite writes(eval_cache);
    // Under The Wet Blanket Heat can't rise and Chain doesn't grow.
    const bool damp = boss() == "wetblanket";
    for (std::size_t slot = 0; slot < s.relics.size(); ++slot) {
        CharmSlot& charm = s.relics[slot];
        if (charm.id == "chain") {
            if (scratch && !saved) charm.n = 0;
            if (!scratch && !damp) ++charm.n;
        } else if (!scratch) {
            _relic_after(t, static_cast<int>(slot));
        }
    }

    const Int heat_before = heat();
    if (scratch && !saved) {
        // Ember keeps up to 2 Heat through a scratch: 5 falls to 2, while 1 stays 1.
        s.streak = has("ember") ? std::min(heat(), EMBER_HEAT) : 0;
    } else if (!scratch && !damp) {
        const Int rise = has("stoker") && stokes(t.cat) ? 2 : 1;
        s.streak = sat_add(s.streak.value_or(0), rise);
    }
    // Wildfire grows only on the score that brings Heat up to its cap, not on those made while it
    // is already there.
    if (heat() >= heat_cap() && heat_before < heat_cap()) _grow("wildfire");
}

Int Run::_box_charms(const ScoreResult& t, ScoreOutcome& out) {
    const StateWrite writes(eval_cache);
    const std::string_view box = t.cat;
    if (has("tipping") && count_scoring(t, 6) >= static_cast<Int>(ENOUGH_DICE))
        _earn(TIPPING_PAY, "Tipping Point: +$3", out);
    if (has("tightrope") && is_straight(box)) _earn(TIGHTROPE_PAY, "Tightrope: +$2", out);
    if (has("fulltable") && box == "full") _earn(FULL_TABLE_PAY, "Full Table: +$3", out);
    if (has("payroll")) _earn(PAYROLL_PAY, "Payroll: +$1", out);
    // In the Pit Boss Point the turns left follow every box opened or filled besides the turn's own.
    if (has("encore") && box == "yatzy") {
        ++s.encore["yatzy"];
        if (s.blind == 2 && boss() != "glutton") ++s.hands;  // the extra box opens tonight
        out.note({ScoreEvent::Kind::ExtraBox}, "Encore: another TUMBRA! box");
    }
    // Needs a Small Straight box still open. The half is rounded down, so a Large Straight of 75
    // writes 37.
    if (!has("bothways") || box != "large" || uses_left("small") <= 0) return 0;
    const Int half = t.total / 2;
    s.used["small"].push_back(half);
    if (s.blind == 2) --s.hands;
    out.note({ScoreEvent::Kind::BothWays, half}, "Both Ways: Small Straight +" + std::to_string(half));
    return half;
}

// The total kept here is the box's own, without the joker, the upper bonus or Both Ways.
void Run::_remember(const ScoreResult& t, bool scratch, Int joker) {
    const StateWrite writes(eval_cache);
    const std::string_view name = Data::cat(t.cat).name;
    // Every field of the last score's record is written anew; its room is kept.
    LastScore& last = s.last ? *s.last : s.last.emplace();
    last.name = name;
    last.id = t.cat;
    last.chips = t.chips;
    last.mult = t.mult;
    last.total = t.total;
    last.scratch = scratch;
    last.rerolls = s.rerollsUsed;
    last.vals.clear();
    for (const int i : t.idx) last.vals.push_back(t.vals[static_cast<std::size_t>(i)]);

    RunStats& stats = s.run;
    if (is_straight(t.cat) && t.total > 0) stats.straights = stats.straights.value_or(0) + 1;
    _rail_track(t.cat, t.total, scratch, static_cast<Int>(t.idx.size()));
    // A tie keeps the earlier box's name.
    if (t.total > stats.best) {
        stats.best = t.total;
        stats.bestName = std::string(name);
    }
    if ((t.cat == "yatzy" && t.total > 0) || joker > 0) ++stats.tumbra;
    if (scratch) ++stats.scratches;
}

void Run::_count_upper(const ScoreResult& t, ScoreOutcome& out) {
    const StateWrite writes(eval_cache);
    const Int pips = pips_of(t);
    s.upperPips = sat_add(s.upperPips, has("doubleentry") ? sat_mul(pips, 2) : pips);
    if (has("par") && t.idx.size() >= ENOUGH_DICE) _earn(PAR_PAY, "Par Golfer: +$2", out);
    // The Ledger pays the bonus in three tiers (21, 42, 63 pips); one box can pay several.
    const Int tiers = has("ledger") ? 3 : 1;
    // Multiplying before dividing gives the Ledger's exact steps. Going from 18 pips to 42 passes
    // both 21 and 42, so the loop runs twice; upperPaid remembers the tiers paid between boxes.
    while (!s.upperBonus && s.upperPaid < tiers &&
           s.upperPips >= Data::UPPER_BONUS_PIPS * (s.upperPaid + 1) / tiers) {
        ++s.upperPaid;
        if (s.upperPaid == tiers) s.upperBonus = true;
        const Int bonus = upper_bonus_value();
        s.score = sat_add(s.score, bonus);
        std::string note = "Upper bonus +" + std::to_string(bonus);
        // The index of the note pushed at the end of this pass. Both events point to it, which is
        // why the Hunter's dollars don't go through _earn: that would add a second note.
        const int told = static_cast<int>(out.notes.size());
        out.events.push_back({ScoreEvent::Kind::UpperBonus, bonus, -1, told});
        if (has("hunter")) {
            s.money = sat_add(s.money, HUNTER_PAY);
            note += " · Bonus Hunter +$4";
            out.events.push_back({ScoreEvent::Kind::MoneyEarned, HUNTER_PAY, -1, told});
        }
        out.notes.push_back(std::move(note));
    }
}

void Run::_pay_faces(const ScoreResult& t, ScoreOutcome& out) {
    const StateWrite writes(eval_cache);
    for (const int i : t.idx) {
        // A debuffed number earns no gold, and its glass neither feeds the Blower nor breaks.
        if (debuffed(t.vals[static_cast<std::size_t>(i)])) continue;
        Die& die = s.dice[static_cast<std::size_t>(i)];
        const std::string_view upgrade = mod_at(die);
        if (upgrade == "gold") {
            _earn(GOLD_PAY, "Gold Face: +$2", out);
        } else if (upgrade == "glass") {
            _grow("blower");
            // With Tempered held no random number is drawn, so the charm also changes the draws
            // that follow.
            if (!has("tempered") && rnd(GLASS_BREAK_ODDS) == 0) {
                // Only the face now showing loses its upgrade; the die's other faces keep theirs.
                die.mods[static_cast<std::size_t>(die.fi)].clear();
                out.note({ScoreEvent::Kind::GlassShattered, 0, static_cast<int>(i)},
                         "Glass Face shattered on die " + std::to_string(i + 1));
            }
        }
    }
}

// These events carry no note. TargetMade needs the Point still in play: from 900 to 1200 with a
// goal of 1000 it is reported once, and the next box starts above the goal.
void Run::_point_events(ScoreOutcome& out, Int before, Int goal) const {
    using Kind = ScoreEvent::Kind;
    if (s.phase == Phase::Play && before < goal && s.score >= goal) out.events.push_back({Kind::TargetMade});
    if (s.phase == Phase::Over) out.events.push_back({Kind::RunLost});
    if (s.phase == Phase::Won) out.events.push_back({Kind::RunWon});
    if (s.phase == Phase::Cleared) out.events.push_back({Kind::PointWon});
    if (s.phase == Phase::Cleared && s.blind == 2) out.events.push_back({Kind::NightCleared});
}

void Run::_end_point() {
    const StateWrite writes(eval_cache);
    s.pointScores.push_back(s.score);
    const bool pit_boss = s.blind == 2;
    // The Pit Boss Point closes the card: every box still open is filled with 0 (no scratch).
    if (pit_boss) {
        // Each 0 uses up one place of the box, which ends the loop. The scratch count is
        // untouched, so a flawless card stays flawless.
        for (const Data::Box& row : Data::CATS)
            while (uses_left(row.id) > 0) s.used[std::string(row.id)].push_back(0);
    }
    const auto point = static_cast<std::size_t>(std::clamp(s.blind, 0, 2));
    // Only the Pit Boss Point can lose the run; the earlier Points are marked done whatever the
    // score.
    if (pit_boss && s.score < target()) {
        s.phase = Phase::Over;
        return;
    }
    s.blindState[point] = "done";
    // Winning the run returns before any payout is made.
    if (pit_boss && s.ante == Data::FINAL_ANTE && !s.endless) {
        s.phase = Phase::Won;
        return;
    }
    Int earned = 0;
    if (pit_boss)
        for (const CardStar& star : card_stars()) earned += star.earned ? 1 : 0;
    Int pay = blind_pay(s.blind);
    Int interest_now = interest();
    // The Skimmer halves the pay, rounding down (5 becomes 2), and takes all the interest, but
    // leaves the star count alone.
    if (boss() == "skimmer") {
        pay /= 2;
        interest_now = 0;
    }
    _pay_out(pay, earned, earned == static_cast<Int>(card_stars().size()), interest_now);
    s.phase = Phase::Cleared;
}

}  // namespace tumbra
