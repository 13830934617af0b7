// Charm effects: every die and hand hook by a table of dice, charms and expected Chips,
// Mult and total; charm order and the Echo Chamber; growth after scoring; live values.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "evaluation_fixture.hpp"
#include "rules/data/boxes.hpp"

namespace tumbra {
namespace {

using test_support::EvaluationTest;

// Scores hands with charms held and compares Chips, Mult, total and the step log with figures
// worked out by hand. Table rows go through check, which restarts the run for each row, sets the
// dice, puts one charm in slot 0, lets the row alter the run and evaluates the box. The later
// tests drive the fixture's run directly and cover what a single row can't: several charms acting
// in slot order, bosses that silence or reverse them, and counters raised by _relic_after once a
// score is known.
struct Case {
    const char* charm;
    // Starting counter of the charm's slot, so a row can test a grown charm without playing the
    // hands that would grow it.
    Int n;
    const char* box;
    std::vector<int> values;
    // Runs after the dice and the charm are in place, so it may change single dice as well as
    // fields of the run.
    std::function<void(tumbra::Run&)> setup;
    Int chips;
    double mult;
    // Chips times Mult with the fraction dropped: 11 × 1.44 = 15.84 gives 15.
    Int total;
};

// check calls setup without testing it, and calling an empty std::function throws, so rows with
// nothing to change pass this.
void none(tumbra::Run&) {}

class CharmEffects : public EvaluationTest {
  protected:
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Puts back money, hands and rerolls used, so that one row's setup doesn't reach the
            // next.
            SetUp();
            // dice() marks the evaluation cache stale through state(). The writes below go
            // straight to run.s, which is enough only while no evaluate comes between them.
            dice(c.values);
            run.s.relics = {CharmSlot{c.charm, c.n}};
            c.setup(run);
            const ScoreResult& r = run.evaluate(c.box);
            EXPECT_EQ(r.chips, c.chips) << c.charm << " " << c.box;
            EXPECT_EQ(r.mult, c.mult) << c.charm << " " << c.box;
            EXPECT_EQ(r.total, c.total) << c.charm << " " << c.box;
        }
    }
};

// Chance starts from 0 Chips and 1 Mult, so its rows show a charm almost bare: 1 to 5 give 15
// Chips, three odd dice at +3 make Mult 1 + 9 = 10, and two even ones make 7.
TEST_F(CharmEffects, DieHooks) {
    // Rows with a face upgrade include the upgrade's own effect: tinker's 65 Chips are 15 from the
    // dice, 30 from the Blue face and 20 from the charm. The split die in the twofaced row counts
    // as 6 instead of 1, which lifts the Chips from 15 to 20.
    check({
        {"boxcars", 0, "pair", {6, 6, 1, 2, 3}, none, 27, 12, 324},
        {"odd", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 10, 150},
        {"even", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 7, 105},
        {"gambler",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].rr = r.s.dice[1].rr = true; },
         15,
         5,
         75},
        {"snake", 0, "chance", {1, 1, 2, 3, 4}, none, 11, 1.44, 15},
        {"crimson",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[4].mods[4] = "mult"; },
         15,
         6.5,
         97},
        {"pockets", 0, "chance", {1, 2, 3, 5, 6}, none, 77, 1, 77},
        {"tinker",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].mods[0] = "chips"; },
         65,
         1,
         65},
        {"twofaced",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].split[0] = "load"; },
         20,
         3,
         60},
        {"tempered",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].mods[0] = "glass"; },
         15,
         3,
         45},
        {"mint",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].mods[0] = "gold"; },
         15,
         5,
         75},
        // The Glassblower's × 3, and its own growth on top.
        {"blower",
         2,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.dice[0].mods[0] = "glass"; },
         15,
         4.5,
         67},
    });
}

// These hooks look at the box and the scoring dice together, and near misses sit next to hits:
// dice adding to 24 bring whale's Mult to 2 while 23 leave it at 1, and a single 3 loses society
// its 1.5.
TEST_F(CharmEffects, HandHooksByBoxAndDice) {
    // Rungs pays 15 Chips for each die of the longest run. Two runs of two don't add up, so 2, 3,
    // 5, 6, 6 gives 22 + 2 × 15 = 52, while a Large Straight gives 45 + 15 + 5 × 15 = 135.
    check({
        {"edge", 0, "small", {1, 2, 3, 4, 6}, none, 120, 10, 1200},
        {"edge", 0, "chance", {1, 2, 3, 4, 6}, none, 16, 1, 16},
        {"long", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 2, 30},
        {"house", 0, "full", {3, 3, 3, 5, 5}, none, 64, 8, 512},
        {"lowball", 0, "chance", {1, 1, 2, 2, 3}, none, 9, 2, 18},
        {"lowball", 0, "chance", {1, 1, 2, 2, 5}, none, 11, 1, 11},
        {"society", 0, "chance", {4, 4, 5, 5, 6}, none, 24, 1.5, 36},
        {"society", 0, "chance", {3, 4, 5, 5, 6}, none, 23, 1, 23},
        {"whale", 0, "chance", {4, 4, 5, 5, 6}, none, 24, 2, 48},
        {"whale", 0, "chance", {3, 4, 5, 5, 6}, none, 23, 1, 23},
        {"rungs", 0, "chance", {2, 3, 5, 6, 6}, none, 52, 1, 52},  // runs 2-3 and 5-6
        {"rungs", 0, "large", {1, 2, 3, 4, 5}, none, 135, 5, 675},
        {"stack", 0, "three", {4, 4, 4, 1, 2}, none, 102, 3, 306},
        {"doubles", 0, "pair", {6, 6, 1, 2, 3}, none, 27, 8, 216},
        {"fourwalls", 0, "four", {5, 5, 5, 5, 1}, none, 80, 14, 1120},
        {"bookkeeper", 0, "n5", {5, 5, 1, 2, 3}, none, 50, 2, 100},
        {"shortcount", 0, "n5", {5, 5, 5, 1, 2}, none, 30, 7, 210},
        {"shortcount", 0, "n5", {5, 5, 1, 2, 3}, none, 25, 2, 50},
        {"bonusround", 0, "n5", {5, 5, 1, 2, 3}, [](tumbra::Run& r) { r.s.upperBonus = true; }, 25, 4, 100},
        {"bonusround",
         0,
         "chance",
         {5, 5, 1, 2, 3},
         [](tumbra::Run& r) { r.s.upperBonus = true; },
         16,
         1,
         16},
        // Top Heavy counts the right-most die even when it doesn't score.
        {"topheavy", 0, "pair", {2, 2, 3, 4, 6}, none, 19, 8, 152},
        // ... and when it is dead.
        {"topheavy",
         0,
         "pair",
         {6, 6, 2, 3, 6},
         [](tumbra::Run& r) {
             // The boss's rule acts on the Pit Boss Point, blind 2, so the id is set together with
             // it.
             r.s.blind = 2;
             // The 6s are dead, which leaves the Pair's own 15 Chips, yet the last die still adds
             // its 6 to the 2 Mult.
             r.s.boss = "taxman";
         },
         15,
         8,
         120},
    });
}

// Piggy adds 1 Mult for each full 3 of money, up to 15: 8 gives 2, and 50 would give 16 but stops
// at 15. Steady's second row needs no setup because SetUp leaves one reroll used.
TEST_F(CharmEffects, HandHooksByTheRun) {
    // Kindling adds 4 Mult per streak step, so a streak of 9, cut to 5, gives 1 + 20. Inferno adds
    // 2 per step and still counts all 9, which gives 1 + 18.
    check({
        {"piggy", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.money = 50; }, 15, 16, 240},
        {"piggy", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.money = 8; }, 15, 3, 45},
        {"savings", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.money = 50; }, 15, 6, 90},
        {"steady", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.rerollsUsed = 0; }, 15, 3, 45},
        {"steady", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 1, 15},
        {"lastcall", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.hands = 1; }, 15, 2, 30},
        {"clean", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 1.5, 22},
        {"clean", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.scratched = 1; }, 15, 1, 15},
        {"early", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 2, 30},
        {"early", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.pointTurn = 1; }, 15, 1, 15},
        {"closer",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) {
             // Fills each box but the one being scored, because closer pays when that box is the
             // last one open.
             for (const Data::Box& b : Data::CATS)
                 if (b.id != "chance") r.s.used[std::string(b.id)] = {10};
         },
         15,
         3,
         45},
        {"kindling", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.streak = 2; }, 15, 9, 135},
        {"kindling",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.streak = 9; },
         15,
         21,
         315},  // capped at 5
        {"inferno",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.streak = 9; },
         15,
         19,
         285},  // cap
                // 10
        {"slowburn", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.streak = 2; }, 35, 1, 35},
        {"firestarter", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.streak = 5; }, 15, 2, 30},
        {"firestarter", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.streak = 4; }, 15, 1, 15},
        {"backdraft",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) { r.s.prevScratch = true; },
         15,
         1.5,
         22},
        {"bigspender", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.spentLast = 8; }, 15, 1.5, 22},
        {"bigspender", 0, "chance", {1, 2, 3, 4, 5}, [](tumbra::Run& r) { r.s.spentLast = 7; }, 15, 1, 15},
        {"collector",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) {
             // A scratched number box counts for the collector like a scored one.
             r.s.used["n1"] = {0};
             r.s.used["n2"] = {12};
             // Not a number box, so it adds nothing: three boxes are filled, but Mult rises by 2,
             // from 1 to 3.
             r.s.used["pair"] = {20};
         },
         15,
         3,
         45},
        {"sleeve",
         0,
         "chance",
         {1, 2, 3, 4, 5},
         [](tumbra::Run& r) {
             // Sleeve reads how many tricks are held, so made-up ids will do: two take Mult from 1
             // to 3.
             r.s.tricks = {"a", "b"};
         },
         15,
         3,
         45},
    });
}

// The counter is set by hand, so nothing grows here. Some charms add a fixed amount per count,
// such as snow with 2 × 2; others multiply by 1 plus a share per count, as crowd's 3 × 0.2 gives
// 1.6. At 0 shooter must leave Mult as it was.
TEST_F(CharmEffects, GrowingCharmsScoreByTheirCounter) {
    check({
        {"snow", 2, "chance", {1, 2, 3, 4, 5}, none, 15, 5, 75},
        {"chain", 3, "chance", {1, 2, 3, 4, 5}, none, 15, 7, 105},
        {"pawnbroker", 2, "chance", {1, 2, 3, 4, 5}, none, 15, 7, 105},
        {"shooter", 1, "chance", {1, 2, 3, 4, 5}, none, 15, 1.25, 18},
        {"twins", 1, "chance", {1, 2, 3, 4, 5}, none, 15, 1.4, 21},
        {"tally", 1, "chance", {1, 2, 3, 4, 5}, none, 15, 1.4, 21},
        {"crowd", 3, "chance", {1, 2, 3, 4, 5}, none, 15, 1.6, 24},
        {"climber", 3, "chance", {1, 2, 3, 4, 5}, none, 15, 1.3, 19},
        {"wildfire", 2, "chance", {1, 2, 3, 4, 5}, none, 15, 1.5, 22},
        {"shooter", 0, "chance", {1, 2, 3, 4, 5}, none, 15, 1, 15},
    });
}

// The 2s are dead and they are the whole group, so no live dice remain. A condition on each die,
// like lowball's or society's, would hold trivially for an empty set and must not pay. The box
// keeps its own 30 Chips and 3 Mult.
TEST_F(EvaluationTest, UnderTheSnakeNoDieIsLive) {
    dice({2, 2, 2, 5, 6});
    boss("snake");
    charms({"lowball", "society", "whale", "stack"});
    const ScoreResult& r = run.evaluate("three");
    EXPECT_EQ(r.chips, 30);
    EXPECT_EQ(r.mult, 3);
    EXPECT_EQ(texts(r), (std::vector<std::string>{"No score", "No score", "No score"}));
}

// The repeat covers the die's whole scoring, with its upgrade and the other charm's hook, and not
// just its Chips.
TEST_F(EvaluationTest, TheEchoChamberScoresFivesAndSixesTwice) {
    dice({6, 6, 1, 2, 3});
    mod(0, "mult");
    charms({"echo", "boxcars"});
    const ScoreResult& r = run.evaluate("pair");
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+6", "+4 Mult", "+5 Mult", "Again!", "+6", "+4 Mult",
                                                  "+5 Mult", "+6", "+5 Mult", "Again!", "+6", "+5 Mult"}));
    // relic is the slot of the charm behind a step: 0 is echo for "Again!", 1 is boxcars for "+5
    // Mult".
    EXPECT_EQ(r.log[3].relic, 0);
    EXPECT_EQ(r.log[2].relic, 1);
    EXPECT_EQ(r.chips, 15 + 24);
    // Pair's own 2, the Red face twice at 4, and boxcars four times at 5.
    EXPECT_EQ(r.mult, 2 + 8 + 20);
    EXPECT_EQ(r.total, 39 * 30);
    // A 4 is scored once.
    dice({4, 4, 1, 2, 3});
    EXPECT_EQ(texts(run.evaluate("pair")), (std::vector<std::string>{"+4", "+4"}));
}

// Charms act from left to right, and the order changes the result: +8 before × 3 gives 27, the
// reverse gives 3 + 8 = 11. The Mirror turns the order round.
TEST_F(EvaluationTest, CharmOrderAndTheMirror) {
    dice({1, 2, 3, 4, 5});
    charms({"kindling", "steady"});
    state().rerollsUsed = 0;
    state().streak = 2;
    const ScoreResult& r = run.evaluate("chance");
    EXPECT_EQ(r.mult, (1 + 8) * 3);
    const std::vector<std::string> steps = texts(r);
    EXPECT_EQ(std::vector<std::string>(steps.end() - 2, steps.end()),
              (std::vector<std::string>{"+8 Mult", "×3 Mult"}));
    boss("mirror");
    const ScoreResult& m = run.evaluate("chance");
    EXPECT_EQ(m.mult, 1 * 3 + 8);
    // The slots themselves stay put, so relic still names each charm's own position.
    EXPECT_EQ(m.log[m.log.size() - 2].relic, 1);
    EXPECT_EQ(m.log.back().relic, 0);
}

// Edge has no step on Chance, since it doesn't apply there.
TEST_F(EvaluationTest, MultStepsShowTheFactorOrTheMultAdded) {
    dice({1, 1, 2, 3, 4});
    charms({"snake", "edge", "twins"});
    // Twins now multiplies by 1 + 3 × 0.4 = 2.2.
    state().relics[2].n = 3;
    const ScoreResult& r = run.evaluate("chance");
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+4", "+3", "+2", "+1", "×1.2 Mult", "+1", "×1.2 Mult",
                                                  "×2.2 Mult"}));
    // Mult is rounded to two decimals, so the doubles in these tests can be compared exactly.
    EXPECT_EQ(r.mult, 3.17);  // 1.44 x 2.2 = 3.168
    charms({"edge"});
    dice({1, 2, 3, 4, 6});
    const ScoreResult& e = run.evaluate("small");
    const std::vector<std::string> steps = texts(e);
    // Edge changes both Chips and Mult and logs a step for each, Chips first.
    EXPECT_EQ(std::vector<std::string>(steps.end() - 2, steps.end()),
              (std::vector<std::string>{"+80", "+6 Mult"}));
    EXPECT_EQ(e.log.back().cls, "m");
    EXPECT_EQ(e.log[e.log.size() - 2].cls, "c");
}

// Face upgrades go on working while the charms are silenced, so at turn 1 the glass face still
// gives its plain × 2.
TEST_F(EvaluationTest, TheDealerSilencesCharmsForTwoTurns) {
    dice({6, 6, 1, 2, 3});
    mod(0, "glass");
    charms({"boxcars", "echo", "blower"});
    boss("dealer");
    state().pointTurn = 1;
    const ScoreResult& r = run.evaluate("pair");
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+6", "×2 Mult", "+6"}));
    state().pointTurn = 2;
    // Glass × 3 with the Glassblower, Boxcars, and the Echo Chamber's repeats.
    EXPECT_EQ(texts(run.evaluate("pair")),
              (std::vector<std::string>{"+6", "×3 Mult", "+5 Mult", "Again!", "+6", "×3 Mult", "+5 Mult",
                                        "+6", "+5 Mult", "Again!", "+6", "+5 Mult"}));
}

// The split no longer counts, so Chance keeps its 1 Mult; without the boss the same die brings 3
// in DieHooks.
TEST_F(EvaluationTest, TheStraightenerStopsTwoFaced) {
    dice({1, 2, 3, 4, 5});
    split(0, "load");
    charms({"twofaced"});
    boss("straightener");
    EXPECT_EQ(run.evaluate("chance").mult, 1);
}

// Growth hangs on the box as well as the dice: three 4s grow snow in Three of a Kind and not in
// Pair. Climber grows by the longest run, but not for a short one: 4, 5, 6 adds 3, while 1, 2 and
// 4, 5 add nothing.
TEST_F(EvaluationTest, GrowthAfterScoring) {
    const struct {
        const char* charm;
        const char* box;
        std::vector<int> values;
        Int grown;
    } cases[] = {
        {"snow", "three", {4, 4, 4, 1, 2}, 1},      {"snow", "pair", {4, 4, 4, 1, 2}, 0},
        {"shooter", "large", {1, 2, 3, 4, 5}, 1},   {"shooter", "small", {1, 2, 3, 4, 6}, 1},
        {"twins", "twopair", {4, 4, 2, 2, 1}, 1},   {"twins", "three", {4, 4, 4, 2, 1}, 0},
        {"tally", "n4", {4, 4, 4, 1, 2}, 1},        {"tally", "n4", {4, 4, 3, 1, 2}, 0},
        {"crowd", "full", {4, 4, 4, 2, 2}, 1},      {"crowd", "yatzy", {4, 4, 4, 4, 4}, 0},
        {"climber", "large", {1, 2, 3, 4, 5}, 5},   {"climber", "chance", {1, 2, 4, 5, 6}, 3},
        {"climber", "chance", {1, 2, 4, 5, 1}, 0},  {"chain", "chance", {1, 2, 3, 4, 5}, 0},
        {"kindling", "chance", {1, 2, 3, 4, 5}, 0},
    };
    for (const auto& c : cases) {
        dice(c.values);
        // Starting at 2 instead of 0 also shows a counter that is overwritten instead of raised.
        state().relics = {CharmSlot{c.charm, 2}};
        // A copy, because evaluate returns a reference to its cached result and _relic_after
        // changes the run.
        const ScoreResult t = run.evaluate(c.box);
        run._relic_after(t, 0);
        EXPECT_EQ(run.s.relics[0].n, 2 + c.grown) << c.charm << " " << c.box;
    }
}

TEST_F(EvaluationTest, AGrowingCharmScoresBeforeItGrows) {
    dice({4, 4, 4, 1, 2});
    charms({"snow"});
    state().relics[0].n = 2;
    const ScoreResult t = run.evaluate("three");
    EXPECT_EQ(t.mult, 3 + 4);
    run._relic_after(t, 0);
    EXPECT_EQ(run.s.relics[0].n, 3);
    // The same box again without a call to state(): _relic_after has to make the cache stale
    // itself, or the old 7 would come back.
    EXPECT_EQ(run.evaluate("three").mult, 3 + 6);

    // Climber after a Large Straight of five live dice: grows by 5, then multiplies by 1.5.
    dice({1, 2, 3, 4, 5});
    charms({"climber"});
    run._relic_after(run.evaluate("large"), 0);
    EXPECT_EQ(run.s.relics[0].n, 5);
    // The box's own 5 Mult times 1 + 5 × 0.1.
    EXPECT_EQ(run.evaluate("large").mult, 7.5);
    EXPECT_EQ(run.relic_live(0), "×1.5");
}

// _grow raises both copies of the charm, whereas _relic_index gives the left-most slot, or -1 for
// a charm that isn't held.
TEST_F(EvaluationTest, GrowAndRelicIndex) {
    charms({"snow", "blower", "snow"});
    run._grow("snow");
    EXPECT_EQ(run.s.relics[0].n, 1);
    EXPECT_EQ(run.s.relics[1].n, 0);
    EXPECT_EQ(run.s.relics[2].n, 1);
    EXPECT_EQ(run._relic_index("snow"), 0);
    EXPECT_EQ(run._relic_index("blower"), 1);
    EXPECT_EQ(run._relic_index("echo"), -1);
}

// Dice may stand in any order and repeats count once, so 2, 3, 5, 6, 6 holds two runs of 2.
TEST_F(EvaluationTest, LongestRun) {
    ScoreResult r;
    r.vals = {2, 3, 5, 6, 6};
    r.live = std::vector<int>{0, 1, 2, 3, 4};
    EXPECT_EQ(Run::_longest_run(r), 2);
    r.vals = {6, 1, 2, 3, 5};  // no wrap from 6 to 1
    EXPECT_EQ(Run::_longest_run(r), 3);
    // live holds indexes into vals: 0 and 4 pick the 6 and the 5.
    r.live = std::vector<int>{0, 4};
    EXPECT_EQ(Run::_longest_run(r), 2);
    r.live = std::vector<int>{};
    EXPECT_EQ(Run::_longest_run(r), 0);
    // An unset live counts as no dice, the same as an empty one.
    r.live.reset();
    EXPECT_EQ(Run::_longest_run(r), 0);
}

// relic_live gives a charm's present worth as text, without scoring a box. The text is empty when
// there is nothing to show, as for firestarter without its streak or topheavy in the shop, yet
// climber at 0 still shows "×1".
TEST_F(EvaluationTest, LiveValues) {
    const struct {
        const char* charm;
        Int n;
        std::function<void(tumbra::Run&)> setup;
        const char* text;
    } cases[] = {
        {"piggy", 0, [](tumbra::Run& r) { r.s.money = 50; }, "+15"},
        {"piggy", 0, [](tumbra::Run& r) { r.s.money = 7; }, "+2"},
        {"kindling", 0, [](tumbra::Run& r) { r.s.streak = 3; }, "+12"},
        {"inferno", 0, [](tumbra::Run& r) { r.s.streak = 3; }, "+6"},
        {"slowburn", 0, [](tumbra::Run& r) { r.s.streak = 3; }, "+30"},
        {"firestarter", 0, [](tumbra::Run& r) { r.s.streak = 5; }, "×2"},
        {"firestarter", 0, none, ""},
        {"climber", 3, none, "×1.3"},
        {"climber", 0, none, "×1"},
        {"topheavy", 0, none, "+5"},
        {"topheavy", 0, [](tumbra::Run& r) { r.s.phase = Phase::Shop; }, ""},
        {"collector", 0, [](tumbra::Run& r) { r.s.used["n3"] = {0}; }, "+1"},
        {"bonusround", 0, [](tumbra::Run& r) { r.s.upperBonus = true; }, "×2"},
        {"bonusround", 0, none, ""},
        {"pawnbroker", 4, none, "+12"},
        {"backdraft", 0, [](tumbra::Run& r) { r.s.prevScratch = true; }, "×1.5"},
        {"wildfire", 3, none, "×1.75"},
        {"bigspender", 0, [](tumbra::Run& r) { r.s.spentLast = 9; }, "×1.5"},
        {"snow", 4, none, "+8"},
        {"shooter", 2, none, "×1.5"},
        {"twins", 3, none, "×2.2"},
        {"tally", 1, none, "×1.4"},
        {"chain", 5, none, "+10"},
        {"crowd", 7, none, "×2.4"},
        {"blower", 1, none, "×1.25"},
        {"boxcars", 0, none, ""},
        {"cup", 0, none, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        // The last die shows 5, which is where topheavy's "+5" comes from.
        dice({1, 2, 3, 4, 5});
        state().relics = {CharmSlot{c.charm, c.n}};
        c.setup(run);
        EXPECT_EQ(run.relic_live(0), c.text) << c.charm;
    }
    // One charm is held, so 3 is past the end, and -1 is what _relic_index returns for a missing
    // charm. Both must give an empty text.
    EXPECT_EQ(run.relic_live(3), "");
    EXPECT_EQ(run.relic_live(-1), "");
}

}  // namespace
}  // namespace tumbra
