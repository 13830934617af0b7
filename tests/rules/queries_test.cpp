// The derived queries that every rule reads: box uses, the boss gate, rerolls, dice readings.

#include <gtest/gtest.h>

#include <string>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

// Each test gets its own freshly started run and writes straight into run.s before asking a query.
// The answers must follow from the state at the moment of the call, since the tests change fields
// between two calls of the same query.
class Queries : public ::testing::Test {
  protected:
    void SetUp() override { run.start("standard", 1, 5); }

    // Sets the three fields that open the boss gate at the standard table: blind 2, the play phase
    // and the name. An empty name stands for no boss.
    void in_pit_boss_play(std::string boss) {
        run.s.blind = 2;
        run.s.phase = Phase::Play;
        run.s.boss = std::move(boss);
    }

    tumbra::Run run;
};

// A box has one use, plus its encore count, plus its reopened count; uses_left takes off one for
// each entry in used. Here 1 + 1 - 1 leaves 1, and reopening makes it 1 + 1 + 1 = 3 uses with 2
// left.
TEST_F(Queries, UsesCountExtraAndReopenedBoxes) {
    EXPECT_EQ(run.uses("pair"), 1);
    EXPECT_EQ(run.uses_left("pair"), 1);
    run.s.used["pair"] = {40};
    run.s.encore["pair"] = 1;
    EXPECT_EQ(run.uses_left("pair"), 1);
    run.s.reopened["pair"] = 1;
    EXPECT_EQ(run.uses("pair"), 3);
    EXPECT_EQ(run.uses_left("pair"), 2);
}

// Under this boss the encore count drops out of the sum, while reopened still adds. With one entry
// used that gives 1 - 1 = 0.
TEST_F(Queries, TheGluttonClosesExtraBoxesButNotReopenedOnes) {
    run.s.used["pair"] = {40};
    run.s.encore["pair"] = 1;
    in_pit_boss_play("glutton");
    EXPECT_EQ(run.uses_left("pair"), 0);
    run.s.used["pair"] = {40, 30};
    // The result is not clamped: 1 use less 2 entries gives -1, so a caller that adds up boxes has
    // to treat negatives as zero itself.
    EXPECT_EQ(run.uses_left("pair"), -1);
    run.s.reopened["three"] = 1;
    EXPECT_EQ(run.uses("three"), 2);
    // A box below zero counts as none open: 15 boxes, pair at -1 counts 0, three has 2.
    EXPECT_EQ(run.open_boxes(), 13 + 2);
}

// The ban outranks extra uses: an encore of 2 would otherwise leave 3. The other 14 of the 15
// boxes stay open.
TEST_F(Queries, ABannedBoxHasNoUseLeft) {
    run.s.banned = "full";
    run.s.encore["full"] = 2;
    EXPECT_EQ(run.uses_left("full"), 0);
    EXPECT_FALSE(run.scoreable("full"));
    EXPECT_EQ(run.open_boxes(), 14);
}

// boss() gives the stored name only when the rule is in force. The phase must be play or over, and
// the blind must be 2 unless the table is "housefavourite", which drops the blind condition but
// keeps the phase one.
TEST_F(Queries, TheBossRuleActsOnlyInPlayAndMostlyInThePitBossPoint) {
    run.s.boss = "snake";
    const struct {
        int blind;
        const char* phase;
        const char* table;
        const char* expected;
    } cases[] = {
        {2, "play", "standard", "snake"},
        {2, "over", "standard", "snake"},
        {2, "cleared", "standard", ""},
        {2, "shop", "standard", ""},
        {2, "select", "standard", ""},
        {0, "play", "standard", ""},
        {1, "play", "standard", ""},
        {0, "play", "housefavourite", "snake"},
        {1, "over", "housefavourite", "snake"},
        {0, "select", "housefavourite", ""},
    };
    for (const auto& c : cases) {
        run.s.blind = c.blind;
        run.s.phase = tumbra::phase_named(c.phase).value();
        run.s.table = c.table;
        EXPECT_EQ(run.boss(), c.expected) << c.blind << " " << c.phase << " " << c.table;
    }
}

// The base is 2. The cup, the gambler set and the breath point add 1 each; the clamp boss and
// level 6 take 1 each, so all five together give 2 + 3 - 2 = 3. The "oneshot" table overrides the
// sum with 0.
TEST_F(Queries, RerollsPerTurn) {
    const struct {
        const char* table;
        bool cup;
        const char* set;
        bool breath;
        const char* boss;
        int level;
        Int expected;
    } cases[] = {
        {"standard", false, "standard", false, "", 1, 2},
        {"standard", true, "standard", false, "", 1, 3},
        {"standard", false, "gambler", false, "", 1, 3},
        {"standard", false, "standard", true, "", 1, 3},
        {"standard", false, "standard", false, "clamp", 1, 1},
        {"standard", false, "standard", false, "", 6, 1},
        {"standard", false, "standard", false, "clamp", 6, 0},
        {"standard", true, "gambler", true, "clamp", 6, 3},
        {"oneshot", true, "gambler", true, "", 1, 0},
    };
    // The cases share one run, so every input is written on each pass and the relics are cleared
    // first; otherwise a cup would carry over into later rows.
    for (const auto& c : cases) {
        run.s.table = c.table;
        run.s.relics.clear();
        if (c.cup) run.s.relics.push_back({"cup", 0});
        run.s.set = c.set;
        run.s.breathPoint = c.breath;
        in_pit_boss_play(c.boss);
        run.s.level = c.level;
        EXPECT_EQ(run.rerolls_per_turn(), c.expected)
            << c.table << c.cup << c.set << c.breath << c.boss << c.level;
    }
}

TEST_F(Queries, HandsPerRound) {
    EXPECT_EQ(run.hands_per_round(), 5);
    run.s.table = "shortnight";
    EXPECT_EQ(run.hands_per_round(), 3);
    run.s.blind = 2;
    // In the Pit Boss Point of this table the hands follow the open boxes, all 15 of them here.
    EXPECT_EQ(run.hands_per_round(), 15);
    for (const Data::Box& box : Data::CATS) run.s.used[std::string(box.id)] = {0};
    // With no box open the count stops at 1 instead of falling to 0.
    EXPECT_EQ(run.hands_per_round(), 1);
}

// At the "marked" table only the first unused box in card order may be scored; elsewhere the order
// does not matter. next_marked itself does not depend on the table, and is empty once every box is
// used.
TEST_F(Queries, MarkedCardFillsInCardOrder) {
    run.s.table = "marked";
    EXPECT_EQ(run.next_marked(), "n1");
    EXPECT_TRUE(run.scoreable("n1"));
    EXPECT_FALSE(run.scoreable("n2"));
    run.s.used["n1"] = {3};
    EXPECT_EQ(run.next_marked(), "n2");
    EXPECT_TRUE(run.scoreable("n2"));
    run.s.table = "standard";
    EXPECT_TRUE(run.scoreable("yatzy"));
    for (const Data::Box& box : Data::CATS) run.s.used[std::string(box.id)] = {0};
    EXPECT_EQ(run.next_marked(), "");
}

TEST_F(Queries, DebuffedDiceUnderEachBoss) {
    const struct {
        const char* boss;
        const char* dead;  // the values 1..6 that score nothing, as digits
    } cases[] = {{"snake", "12"}, {"taxman", "6"}, {"crooked", "135"}, {"wall", ""}};
    for (const auto& c : cases) {
        in_pit_boss_play(c.boss);
        for (int v = 1; v <= 6; ++v) {
            // Turns the value into its digit and looks it up, so 3 is dead in "135" and nothing is
            // dead in an empty list.
            const bool dead = std::string(c.dead).find(static_cast<char>('0' + v)) != std::string::npos;
            EXPECT_EQ(run.debuffed(v), dead) << c.boss << " " << v;
        }
    }
    // The blind is still 2 from the loop, so it is the phase alone that switches the snake off.
    run.s.phase = Phase::Shop;
    run.s.boss = "snake";
    EXPECT_FALSE(run.debuffed(1));
}

// Bosses change how a die is read, not the die itself: the pit shows a 6 as 1, and the blank hides
// the modifier from mod_at while mod_of still finds it.
TEST_F(Queries, ThePitTheBlankAndTheDealer) {
    Die die = tumbra::Run::new_die();
    die.mods[5] = "glass";
    // fi picks the entry of mods that counts, so it has to match the index written above for
    // "glass" to be found.
    die.fi = 5;
    die.v = 6;
    EXPECT_EQ(run.shown(6), 6);
    EXPECT_EQ(run.mod_at(die), "glass");
    in_pit_boss_play("pit");
    EXPECT_EQ(run.shown(6), 1);
    EXPECT_EQ(run.shown(5), 5);
    in_pit_boss_play("blank");
    EXPECT_EQ(run.mod_at(die), "");
    EXPECT_EQ(run.mod_of(die), "glass");
    in_pit_boss_play("dealer");
    // The dealer silences relics on the first turn of the Point, and they work again from the
    // second.
    run.s.pointTurn = 1;
    EXPECT_FALSE(run.relics_on());
    run.s.pointTurn = 2;
    EXPECT_TRUE(run.relics_on());
}

// Heat is the streak cut off at heat_cap, and the run is on fire only when heat reaches that cap.
// A streak of 7 gives 5 and fire under the normal cap, but 7 and no fire once inferno lifts the
// cap to 10.
TEST_F(Queries, HeatIsCappedByInferno) {
    EXPECT_EQ(run.heat(), 0);
    run.s.streak = 7;
    EXPECT_EQ(run.heat(), 5);
    EXPECT_TRUE(run.on_fire());
    run.s.relics.push_back({"inferno", 0});
    EXPECT_EQ(run.heat_cap(), 10);
    EXPECT_EQ(run.heat(), 7);
    EXPECT_FALSE(run.on_fire());
}

// lvl(n) holds for every n up to the run's level. avail looks for the key in the run's own locked
// list, and has looks only at owned relics.
TEST_F(Queries, LevelsIncludeTheLowerOnesAndLocksAreTheRunsOwn) {
    run.s.level = 4;
    EXPECT_TRUE(run.lvl(2));
    EXPECT_TRUE(run.lvl(3));
    EXPECT_TRUE(run.lvl(4));
    EXPECT_FALSE(run.lvl(5));
    run.s.locked = {"charm:echo"};
    EXPECT_FALSE(run.avail("charm:echo"));
    EXPECT_TRUE(run.avail("charm:boxcars"));
    run.s.relics = {{"cup", 0}};
    EXPECT_TRUE(run.has("cup"));
    EXPECT_FALSE(run.has("echo"));
}

}  // namespace
}  // namespace tumbra
