// Every operation checks the run's phase first: called in the wrong phase (a double tap,
// a stale button) it changes nothing at all, not even the generator.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/run.hpp"

namespace tumbra {
namespace {

// One row of the table that both tests walk through. The phases in allowed are the words in_phase
// understands, so "cleared boss" and "shop pack" count as phases of their own although the run's
// phase is the same as for the plain word.
struct Operation {
    std::string_view name;
    std::function<bool(tumbra::Run&)> call;  // true when the operation says it acted
    std::set<std::string_view> allowed;      // the phases (below) in which it acts
};

// Operations without a result are judged by whether the run changed.
bool changes(tumbra::Run& run, const std::function<void(tumbra::Run&)>& op) {
    // The save text serves as a fingerprint of the run. An operation that acts without altering
    // that text would be taken for a refusal.
    const std::string before = run.save_text();
    op(run);
    return run.save_text() != before;
}

// The table is a function-local static, built on the first call, so the returned reference stays
// valid for the whole program.
const std::vector<Operation>& operations() {
    // Each lambda turns its operation's own kind of result into a bool: skip_shop and apply_tag
    // answer with a text that is empty on refusal, and score with an optional. An operation may
    // act in several phases, or in just one variant of a phase, as next_blind does in a shop with
    // nothing pending and no open pack.
    static const std::vector<Operation> ops{
        {"play", [](tumbra::Run& r) { return r.play(); }, {"select"}},
        {"start_blind", [](tumbra::Run& r) { return r.start_blind(); }, {"select"}},
        {"collect", [](tumbra::Run& r) { return r.collect(); }, {"cleared", "cleared boss"}},
        {"skip_shop", [](tumbra::Run& r) { return !r.skip_shop().empty(); }, {"cleared"}},
        {"apply_tag",
         [](tumbra::Run& r) { return !r.apply_tag("payday").empty(); },
         {"cleared", "cleared boss"}},
        {"next_blind", [](tumbra::Run& r) { return r.next_blind(); }, {"shop"}},
        {"advance_blind", [](tumbra::Run& r) { return r.advance_blind(); }, {"cleared", "shop", "alley"}},
        {"go_endless", [](tumbra::Run& r) { return r.go_endless(); }, {"won"}},
        {"start_turn",
         [](tumbra::Run& r) { return changes(r, [](tumbra::Run& x) { x.start_turn(); }); },
         {"play"}},
        {"roll",
         [](tumbra::Run& r) { return changes(r, [](tumbra::Run& x) { x.roll(tumbra::Run::Rolled::all); }); },
         {"play"}},
        {"hold", [](tumbra::Run& r) { return r.hold(0); }, {"play"}},
        {"reroll", [](tumbra::Run& r) { return r.reroll(); }, {"play"}},
        {"score", [](tumbra::Run& r) { return r.score("chance").has_value(); }, {"play"}},
    };
    return ops;
}

// A run standing in each phase, as play leaves it.
tumbra::Run in_phase(std::string_view phase) {
    // Starts afresh with fixed tags, then plays on and forces the rest of the state by hand.
    tumbra::Run run;
    run.start("standard", 1, 8);
    run.s.skipTags = {"payday", "study"};
    Payout pay;
    pay.blind = 5;
    pay.interest = 1;
    if (phase == "select") return run;
    run.play();
    if (phase == "play") return run;
    run.s.payout = pay;
    // Point 2 is the Pit Boss Point, the last of the Night.
    if (phase == "cleared boss" || phase == "over" || phase == "won" || phase == "alley") run.s.blind = 2;
    if (phase == "won") run.s.ante = 8;
    // Cuts the word at its first space, so "shop pending" gives "shop". Without a space find
    // returns npos and substr keeps the whole word. A misspelt phase throws in value().
    run.s.phase = tumbra::phase_named(phase.substr(0, phase.find(' '))).value();
    if (phase == "shop pending") run.s.pending = "gold";
    if (phase == "shop pack") run.s.pack = {Ticket{"level", "pair", ""}};
    if (phase == "alley") run.s.alley = AlleyVisit{"shark"};
    return run;
}

// Thirteen operations meet ten phases, and each pair gets a new run so that one call cannot colour
// the next. Comparing acted with allowed catches an operation that is refused where it should act
// as well as the opposite.
TEST(PhaseGuard, EveryOperationRefusedInTheWrongPhaseChangesNothing) {
    const std::string_view phases[] = {"select",       "play",      "cleared", "cleared boss", "shop",
                                       "shop pending", "shop pack", "alley",   "over",         "won"};
    for (const Operation& op : operations()) {
        for (const std::string_view phase : phases) {
            tumbra::Run run = in_phase(phase);
            const std::string before = run.save_text();
            const bool acted = op.call(run);
            const bool allowed = op.allowed.count(phase) > 0;
            EXPECT_EQ(acted, allowed) << op.name << " in " << phase;
            if (!allowed) {
                // The result alone is not enough, since an operation could report a refusal after
                // changing part of the run.
                EXPECT_EQ(run.save_text(), before) << op.name << " in " << phase;
            }
        }
    }
}

TEST(PhaseGuard, ADoubleTapActsOnce) {
    for (const std::string_view phase : {"select", "cleared", "won"}) {
        tumbra::Run run = in_phase(phase);
        for (const Operation& op : operations()) {
            // Tags leave the phase as it is and add up when applied again, so a repeat is
            // legitimate. hold belongs to the play phase, which is not tried here.
            if (op.allowed.count(phase) == 0 || op.name == "hold" || op.name == "apply_tag") continue;
            tumbra::Run once = run;
            ASSERT_TRUE(op.call(once)) << op.name;
            const std::string after = once.save_text();
            // The second call is expected to fail when the first one moved the run to another
            // phase, as collect does from cleared to shop.
            if (once.s.phase != run.s.phase) {
                EXPECT_FALSE(op.call(once)) << op.name << " twice";
                EXPECT_EQ(once.save_text(), after) << op.name << " twice";
            }
        }
    }
}

}  // namespace
}  // namespace tumbra
