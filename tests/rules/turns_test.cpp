// The turn loop: rolls (the tutorial's script, Tumbra Cup, Magnet, Weighted), holds with
// the Spotter, and rerolls with The Tithe and as the evaluation reads them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using Values = std::vector<int>;

Values values(const tumbra::Run& run) {
    Values v;
    for (const Die& die : run.s.dice) v.push_back(die.v);
    return v;
}

// A run in its First Point, first turn rolled, with these charms.
tumbra::Run playing(Int seed, std::vector<std::string> charms = {}) {
    tumbra::Run run;
    run.start("standard", 1, seed);
    for (std::string& id : charms) run.s.relics.push_back({std::move(id), 0});
    run.play();
    return run;
}

// The first seed whose plain first roll (no charms) passes the test.
Int seed_rolling(const std::function<bool(const Values&)>& wanted) {
    for (Int seed = 0; seed < 100000; ++seed)
        if (wanted(values(playing(seed)))) return seed;
    ADD_FAILURE() << "no seed rolls the wanted dice";
    return 0;
}

// Shows the die's face with this number (every die keeps its six plain numbers).
void show(Die& die, int number) {
    die.fi = number - 1;
    die.v = number;
}

TEST(Turns, StartTurnReleasesAndRollsEveryDie) {
    tumbra::Run run = playing(3);
    run.s.dice[1].held = true;
    run.s.dice[2].rr = true;
    run.s.spotted = true;
    run.s.weightedUsed = true;
    run.s.rerollsUsed = 2;
    Rng expected = run.rng;
    run.start_turn();
    for (std::size_t i = 0; i < run.s.dice.size(); ++i) {
        const Die& die = run.s.dice[i];
        EXPECT_FALSE(die.held);
        EXPECT_FALSE(die.rr);
        EXPECT_EQ(die.fi, expected.below(6)) << "die " << i;  // one draw per die, in die order
        EXPECT_EQ(die.v, die.faces[static_cast<std::size_t>(die.fi)]);
    }
    EXPECT_EQ(run.rng.state(), expected.state());
    EXPECT_EQ(run.fresh, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(run.s.rerolls, 2);
    EXPECT_EQ(run.s.rerollsUsed, 0);
    EXPECT_FALSE(run.s.spotted.value_or(true));
    EXPECT_FALSE(run.s.weightedUsed.value_or(true));
}

TEST(Turns, TutorialFollowsItsScriptAndStillDraws) {
    tumbra::Run run;
    run.start_tutorial();
    Rng before = run.rng;
    run.play();
    EXPECT_EQ(values(run), (Values{4, 4, 2, 6, 1}));
    for (int i = 0; i < 5; ++i) before.below(6);
    EXPECT_EQ(run.rng.state(), before.state());

    ASSERT_TRUE(run.hold(0));
    ASSERT_TRUE(run.hold(1));
    ASSERT_TRUE(run.reroll());  // the second roll hands 4, 3, 5 to the three rolled dice
    EXPECT_EQ(values(run), (Values{4, 4, 4, 3, 5}));
    EXPECT_EQ(run.fresh, (std::vector<int>{2, 3, 4}));
    ASSERT_TRUE(run.hold(2));
    ASSERT_TRUE(run.reroll());  // 2, 6
    EXPECT_EQ(values(run), (Values{4, 4, 4, 2, 6}));
}

TEST(Turns, TutorialScriptLeavesLaterPointsRandomAndIgnoresCharms) {
    tumbra::Run run;
    run.start_tutorial();
    run.s.relics.push_back({"weighted", 0});
    run.s.relics.push_back({"magnet", 0});
    run.play();  // a scripted roll: 4, 4, 2, 6, 1 stands, no charm changes it
    EXPECT_EQ(values(run), (Values{4, 4, 2, 6, 1}));
    EXPECT_FALSE(run.s.weightedUsed.value_or(false));

    tumbra::Run later;
    later.start_tutorial();
    later.s.blind = 1;  // "1:0" has no script
    Rng expected = later.rng;
    later.play();
    for (const Die& die : later.s.dice) EXPECT_EQ(die.fi, expected.below(6));
}

TEST(Turns, TumbraCupRerollsOnesAndTwosOnceOnTheFirstRoll) {
    const Int seed = seed_rolling([](const Values& v) { return v[0] <= 2 && v[2] <= 2 && v[1] > 2; });
    const tumbra::Run plain = playing(seed);
    const tumbra::Run cup = playing(seed, {"tumbracup"});
    Rng expected = plain.rng;
    for (std::size_t i = 0; i < plain.s.dice.size(); ++i) {
        const int v = plain.s.dice[i].v;
        const int want = v <= 2 ? static_cast<int>(expected.below(6)) + 1 : v;
        EXPECT_EQ(cup.s.dice[i].v, want) << "die " << i;
    }
    EXPECT_EQ(cup.rng.state(), expected.state());
}

struct MagnetCase {
    Values plain;
    int wild_die;  // die whose face with the leading number is a Wild Face, or -1
    Values after;
};

TEST(Turns, MagnetTurnsOneDieToTheMostCommonNumber) {
    const MagnetCase cases[] = {
        {{3, 5, 5, 3, 1}, -1, {3, 3, 5, 3, 1}},  // a tie keeps the first leader
        {{3, 5, 5, 5, 1}, -1, {5, 5, 5, 5, 1}},  // a later number with more takes the lead
        {{3, 5, 5, 3, 1}, 1, {3, 5, 3, 3, 1}},   // a Wild Face on the leader is passed over
        {{2, 4, 6, 1, 3}, -1, {2, 2, 6, 1, 3}},  // all different: the first die's number leads
    };
    for (const MagnetCase& c : cases) {
        const Int seed = seed_rolling([&](const Values& v) { return v == c.plain; });
        tumbra::Run run;
        run.start("standard", 1, seed);
        run.s.relics.push_back({"magnet", 0});
        if (c.wild_die >= 0) run.s.dice[static_cast<std::size_t>(c.wild_die)].mods[2] = "wild";
        run.play();
        EXPECT_EQ(values(run), c.after);
        ASSERT_TRUE(run.reroll());  // only a turn's first roll is pulled
    }
}

TEST(Turns, WeightedTurnsTheFirstOneOfTheTurnToSix) {
    const Int seed = seed_rolling([](const Values& v) { return v[0] != 1 && v[1] == 1 && v[3] == 1; });
    tumbra::Run run = playing(seed, {"weighted"});
    Values want = values(playing(seed));
    want[1] = 6;
    EXPECT_EQ(values(run), want);
    EXPECT_TRUE(run.s.weightedUsed.value_or(false));
    EXPECT_EQ(run.s.dice[1].fi, 5);
}

TEST(Turns, WeightedWaitsForARolledOneAndActsOncePerTurn) {
    const Int seed = seed_rolling([](const Values& v) { return v[0] == 1 && v[4] != 1; });
    tumbra::Run run = playing(seed);
    run.s.relics.push_back({"weighted", 0});
    // A 1 showing on a held die is no roll: only the dice just rolled count.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(run.hold(i));
    const auto reroll_last_until = [&](const std::function<bool()>& done) {
        for (int tries = 0; tries < 200 && !done(); ++tries) {
            run.s.rerolls = 2;
            ASSERT_TRUE(run.reroll());
        }
    };
    reroll_last_until([&] { return run.s.weightedUsed.value_or(false); });
    EXPECT_EQ(run.s.dice[0].v, 1);
    EXPECT_EQ(run.s.dice[4].v, 6);
    // Later 1s of the same turn stay.
    reroll_last_until([&] { return run.s.dice[4].v == 1; });
    EXPECT_EQ(run.s.dice[4].v, 1);
}

TEST(Turns, HoldTogglesWhileARerollIsLeft) {
    tumbra::Run run = playing(4);
    EXPECT_TRUE(run.hold(2));
    EXPECT_TRUE(run.s.dice[2].held);
    EXPECT_TRUE(run.hold(2));
    EXPECT_FALSE(run.s.dice[2].held);
    EXPECT_FALSE(run.hold(-1));
    EXPECT_FALSE(run.hold(5));
    run.s.rerolls = 0;
    EXPECT_FALSE(run.hold(2));
    EXPECT_FALSE(run.s.dice[2].held);
}

TEST(Turns, OneShotTableRefusesEveryHold) {
    tumbra::Run run;
    run.start("standard", 1, 4, {}, "oneshot");
    run.play();
    EXPECT_EQ(run.s.rerolls, 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(run.hold(i));
    EXPECT_FALSE(run.can_reroll());
}

TEST(Turns, SpotterPaysOnceATurnForFourInARowHeld) {
    tumbra::Run run = playing(4, {"spotter"});
    const int shown[] = {2, 5, 3, 4, 2};
    for (std::size_t i = 0; i < 5; ++i) show(run.s.dice[i], shown[i]);
    ASSERT_TRUE(run.hold(0));
    ASSERT_TRUE(run.hold(1));
    ASSERT_TRUE(run.hold(2));
    EXPECT_EQ(run.s.rerolls, 2);
    ASSERT_TRUE(run.hold(3));  // 2-3-4-5 held
    EXPECT_EQ(run.s.rerolls, 3);
    EXPECT_TRUE(run.s.spotted.value_or(false));
    ASSERT_TRUE(run.hold(3));
    ASSERT_TRUE(run.hold(3));
    EXPECT_EQ(run.s.rerolls, 3);
    run.start_turn();  // a new turn may pay again
    EXPECT_FALSE(run.s.spotted.value_or(true));
}

TEST(Turns, SpotterCountsAReleaseThatLeavesFourInARow) {
    tumbra::Run run = playing(4, {"spotter"});
    const int shown[] = {1, 6, 2, 3, 4};
    for (std::size_t i = 0; i < 5; ++i) show(run.s.dice[i], shown[i]);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(run.hold(i));
    EXPECT_EQ(run.s.rerolls, 3);  // 1-2-3-4 among the held, paid on the fifth hold
}

TEST(Turns, RerollRollsOnlyUnheldDice) {
    tumbra::Run run = playing(6);
    const Values before = values(run);
    ASSERT_TRUE(run.hold(0));
    ASSERT_TRUE(run.hold(3));
    Rng expected = run.rng;
    ASSERT_TRUE(run.reroll());
    EXPECT_EQ(run.fresh, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(run.s.dice[0].v, before[0]);
    EXPECT_EQ(run.s.dice[3].v, before[3]);
    for (const int i : {1, 2, 4}) {
        EXPECT_EQ(run.s.dice[static_cast<std::size_t>(i)].fi, expected.below(6));
        EXPECT_TRUE(run.s.dice[static_cast<std::size_t>(i)].rr);
    }
    EXPECT_FALSE(run.s.dice[0].rr);
    EXPECT_EQ(run.s.rerolls, 1);
    EXPECT_EQ(run.s.rerollsUsed, 1);
    ASSERT_TRUE(run.reroll());
    EXPECT_FALSE(run.reroll());  // none left
    EXPECT_EQ(run.s.rerollsUsed, 2);
}

TEST(Turns, NoRerollWithEveryDieHeld) {
    tumbra::Run run = playing(6);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(run.hold(i));
    EXPECT_FALSE(run.can_reroll());
    EXPECT_FALSE(run.reroll());
}

TEST(Turns, TheTitheChargesADollarARerollAndRefusesAnEmptyPurse) {
    tumbra::Run run;
    run.start("standard", 1, 6);
    run.s.blind = 2;
    run.s.boss = "tithe";
    run.s.money = 1;
    run.play();
    ASSERT_TRUE(run.can_reroll());
    ASSERT_TRUE(run.reroll());
    EXPECT_EQ(run.s.money, 0);
    EXPECT_FALSE(run.can_reroll());
    EXPECT_FALSE(run.reroll());
    EXPECT_EQ(run.s.rerolls, 1);

    tumbra::Run free_point;  // the rule acts only in its Pit Boss Point
    free_point.start("standard", 1, 6);
    free_point.s.boss = "tithe";
    free_point.s.money = 0;
    free_point.play();
    EXPECT_TRUE(free_point.reroll());
    EXPECT_EQ(free_point.s.money, 0);
}

// A roll makes the evaluation read the dice, the rerolls used and the money again, and no
// more: after a reroll every box scores as a cold reading of the run scores it. The Tithe
// takes a dollar (the Piggy Bank counts it), the Steady Hand loses its ×3 with the first
// reroll, The Blank hides the Red faces, and the first die's faces are split.
TEST(Turns, ARerollIsEvaluatedAsAColdReadingOfTheRun) {
    struct Case {
        const char* boss;
        std::vector<std::string> charms;
    };
    const Case cases[] = {
        {"tithe", {"piggy", "steady"}},
        {"", {"steady", "savings"}},
        {"blank", {"piggy", "steady"}},
        {"crooked", {"steady"}},
    };
    for (const Case& c : cases) {
        tumbra::Run run;
        run.start("standard", 1, 6);
        run.s.blind = 2;
        run.s.boss = c.boss;
        run.s.money = 9;
        for (const std::string& id : c.charms) run.s.relics.push_back({id, 0});
        for (std::string& kind : run.s.dice[0].split) kind = "load";
        for (std::string& mod : run.s.dice[1].mods) mod = "mult";
        run.play();
        for (const Data::Box& box : Data::CATS) run.evaluate(box.id);  // a warm cache

        ASSERT_TRUE(run.reroll()) << c.boss;
        tumbra::Run cold = run;
        cold.eval_cache.mark_stale();
        for (const Data::Box& box : Data::CATS)
            EXPECT_EQ(run.evaluate(box.id), cold.evaluate(box.id)) << c.boss << ", " << box.id;
    }
}

}  // namespace
}  // namespace tumbra
