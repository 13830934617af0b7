// Box matching and evaluation: candidate groups, the best group, the choice of numbers
// for wild and split faces, boss and table rules, the step log and the cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation_fixture.hpp"

namespace tumbra {
namespace {

using test_support::EvaluationTest;
using Groups = std::vector<std::vector<int>>;

// Checks how a hand becomes a score: evaluate finds the groups of dice that fill a box, tries the
// numbers that wild and split faces can stand for, and keeps the best result. The dice, their
// upgrades, charms, the boss and the table rule then change the box's own Chips and Mult, and the
// log records the steps. Tests change the run through the fixture's helpers or state(), which mark
// the cache stale before the next evaluate. matches, score_with and score_idx are also called
// alone, to test the choice of a group apart from the rest.
TEST_F(EvaluationTest, PlainDiceInEveryBox) {
    dice({3, 3, 3, 5, 5});
    const struct {
        const char* box;
        Int chips;
        double mult;
        Int total;
        // Die indexes in the order they score, highest number first for Chance, and empty for a
        // box the dice can't fill.
        std::vector<int> idx;
    } cases[] = {
        {"n3", 24, 2, 48, {0, 1, 2}},
        {"n5", 25, 2, 50, {3, 4}},
        {"n4", 0, 0, 0, {}},
        {"chance", 19, 1, 19, {3, 4, 0, 1, 2}},
        {"pair", 25, 2, 50, {3, 4}},
        {"twopair", 36, 2, 72, {0, 1, 3, 4}},
        {"three", 39, 3, 117, {0, 1, 2}},
        {"full", 64, 4, 256, {0, 1, 2, 3, 4}},
        {"four", 0, 0, 0, {}},
        {"small", 0, 0, 0, {}},
        {"yatzy", 0, 0, 0, {}},
    };
    // Chips are the box's own plus the scoring dice: n3 gives 15 + 9 = 24, times 2 is 48. Pair
    // takes the 5s, since (15 + 10) × 2 = 50 beats the 42 of the 3s.
    for (const auto& c : cases) {
        const ScoreResult& r = run.evaluate(c.box);
        EXPECT_EQ(r.chips, c.chips) << c.box;
        EXPECT_EQ(r.mult, c.mult) << c.box;
        EXPECT_EQ(r.total, c.total) << c.box;
        EXPECT_EQ(r.idx, c.idx) << c.box;
        EXPECT_EQ(r.cat, c.box);
        // vals has a number for each die, also for dice that don't score and for boxes that stay
        // empty.
        EXPECT_EQ(r.vals, (std::vector<int>{3, 3, 3, 5, 5}));
    }
}

// The order decides ties: both Two Pair groups are worth 72, and evaluate keeps the first, {0, 1,
// 3, 4}. A group takes at most five dice, so Chance with six leaves out the 1.
TEST_F(EvaluationTest, CandidateGroupsInTieBreakingOrder) {
    const struct {
        const char* box;
        std::vector<int> values;
        // Charms that widen what fills a box. With bridgeb a straight may skip a number, so 2, 3,
        // 4, 6 is a Small Straight and 1, 2, 3, 4, 6 a Large one.
        std::vector<const char*> charms;
        Groups expected;
    } cases[] = {
        {"twopair", {3, 3, 3, 5, 5}, {}, {{0, 1, 3, 4}, {3, 4, 0, 1}}},
        {"pair", {3, 3, 3, 5, 5}, {}, {{0, 1}, {3, 4}}},
        {"full", {3, 3, 3, 5, 5}, {}, {{0, 1, 2, 3, 4}}},
        {"small", {1, 2, 3, 4, 6}, {}, {{0, 1, 2, 3}}},
        {"small", {1, 2, 3, 4, 6}, {"bridgeb"}, {{0, 1, 2, 3}, {1, 2, 3, 4}}},
        {"large", {1, 2, 3, 4, 6}, {}, {}},
        {"large", {1, 2, 3, 4, 6}, {"bridgeb"}, {{0, 1, 2, 3, 4}}},
        {"chance", {6, 6, 5, 5, 4, 1}, {}, {{0, 1, 2, 3, 4}}},
        {"n4", {1, 2, 3, 5, 6}, {}, {}},
        {"n2", {2, 2, 2, 2, 2, 2}, {}, {{0, 1, 2, 3, 4}}},
        {"yatzy", {4, 4, 4, 2, 2}, {}, {}},
        {"yatzy", {4, 4, 4, 2, 2}, {"fullrules"}, {{0, 1, 2, 3, 4}}},
        {"small", {2, 2, 2, 2, 2}, {}, {}},
        {"small", {2, 2, 2, 2, 2}, {"jokerwild"}, {{0, 1, 2, 3}}},
    };
    for (const auto& c : cases) {
        state().relics.clear();
        for (const char* id : c.charms) state().relics.push_back(CharmSlot{id, 0});
        // The numbers come from the argument, but there has to be a die for each of them. Plain
        // dice keep upgrades from changing the order.
        state().dice.assign(c.values.size(), tumbra::Run::new_die());
        EXPECT_EQ(run.matches(c.box, c.values), c.expected) << c.box;
    }
}

// The better upgrades sit on the later dice, so sorting by index alone would fail. Pair takes the
// first two of the four 4s in that order.
TEST_F(EvaluationTest, UpgradedDiceScoreFirstAmongEqualNumbers) {
    dice({4, 4, 4, 4, 2});
    mod(3, "glass");
    mod(2, "chips");
    mod(1, "gold");
    // Glass, then Blue, then Gold, then plain.
    EXPECT_EQ(run.matches("pair", std::vector<int>{4, 4, 4, 4, 2}), (Groups{{3, 2}}));
    EXPECT_EQ(run.matches("four", std::vector<int>{4, 4, 4, 4, 2}), (Groups{{3, 2, 1, 0}}));
}

TEST_F(EvaluationTest, FiveOfAKindFillsTheJokerBoxesOnlyOnceTumbraIsScored) {
    dice({2, 2, 2, 2, 2});
    for (const char* box : {"small", "large", "full"}) EXPECT_EQ(run.evaluate(box).total, 0) << box;
    state().used["yatzy"] = {300};
    EXPECT_TRUE(run.tumbra_scored());
    // A Small Straight scores four dice, so one of the 2s stays out and the dice give 8 Chips; the
    // Large Straight and the Full House take all five for 10.
    EXPECT_EQ(run.evaluate("small").idx, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(run.evaluate("small").total, (30 + 8) * 4);
    EXPECT_EQ(run.evaluate("large").total, (45 + 10) * 5);
    EXPECT_EQ(run.evaluate("full").total, (45 + 10) * 4);
    EXPECT_EQ(run.evaluate("yatzy").total, (100 + 10) * 10);
    // A scratched TUMBRA! first does not count.
    state().used["yatzy"] = {0, 500};
    EXPECT_FALSE(run.tumbra_scored());
    // Five equal numbers are not enough by themselves; the joker needs the scored TUMBRA! as well.
    EXPECT_FALSE(run.joker_active(std::vector<int>{2, 2, 2, 2, 2}));
}

// Level 1 is the box's own value, so level 3 adds two steps of 15 Chips and 1 Mult: 57 Chips with
// the dice, and 4 Mult.
TEST_F(EvaluationTest, LevelsRaiseChipsAndMult) {
    dice({6, 6, 1, 2, 3});
    state().levels["pair"] = 3;
    const ScoreResult& r = run.evaluate("pair");
    EXPECT_EQ(r.chips, 15 + 2 * 15 + 12);
    EXPECT_EQ(r.mult, 2 + 2 * 1);
    // With this boss the box scores as at level 1, in spite of the 3 stored above.
    boss("leveler");
    EXPECT_EQ(run.evaluate("pair").chips, 15 + 12);
}

TEST_F(EvaluationTest, TheEmptyResult) {
    dice({1, 2, 3, 5, 6});
    const ScoreResult& r = run.evaluate("n4");
    EXPECT_EQ(r.total, 0);
    EXPECT_EQ(r.mult, 0);
    EXPECT_TRUE(r.idx.empty());
    EXPECT_TRUE(r.log.empty());
    // These are optionals, and the check is that none is set, not that they are zero.
    EXPECT_FALSE(r.live || r.rerolls || r.money || r.hands);
    EXPECT_EQ(r.vals, (std::vector<int>{1, 2, 3, 5, 6}));
    const ScoreResult& filled = run.evaluate("n5");
    EXPECT_EQ(filled.rerolls, 1);
    // Set to 0, not left unset: an unset optional would not compare equal to 0.
    EXPECT_EQ(filled.money, 0);
    EXPECT_EQ(filled.hands, 3);
}

TEST_F(EvaluationTest, WildAndSplitFacesCountAsTheBestNumber) {
    const struct {
        const char* name;
        const char* box;
        std::vector<int> values;
        // Put on the die's up face. The die still shows its number from values; a split lets it
        // count as that or as one other number.
        std::vector<std::pair<std::size_t, const char*>> faces;  // die, "wild" or a split kind
        const char* boss;
        // The numbers the dice counted as in the result that was kept, not the ones they show.
        std::vector<int> vals;
        // Worked from the box and the chosen numbers: five 5s give (100 + 25) × 10 = 1250, four 5s
        // (60 + 20) × 7 = 560, and two 1s in n1 (15 + 2) × 2 = 34.
        Int total;
    } cases[] = {
        {"a wild die next to four 5s", "yatzy", {5, 5, 5, 5, 1}, {{4, "wild"}}, "", {5, 5, 5, 5, 5}, 1250},
        {"two wild dice, 36 tries",
         "yatzy",
         {6, 6, 6, 2, 3},
         {{3, "wild"}, {4, "wild"}},
         "",
         {6, 6, 6, 6, 6},
         1300},
        {"a Tumbra face as 6", "yatzy", {6, 6, 6, 6, 3}, {{4, "load"}}, "", {6, 6, 6, 6, 6}, 1300},
        {"a shaved face as 1", "n1", {1, 4, 2, 3, 5}, {{1, "shave"}}, "", {1, 1, 2, 3, 5}, 34},
        {"a bridge face wraps 6 to 1", "n1", {6, 1, 2, 3, 4}, {{0, "bridge"}}, "", {1, 1, 2, 3, 4}, 34},
        // Two wilds and a split: 72 combinations, the heuristic list.
        {"the heuristic list",
         "four",
         {5, 5, 1, 2, 3},
         {{2, "wild"}, {3, "wild"}, {4, "load"}},
         "",
         {5, 5, 5, 5, 3},
         560},
        {"the heuristic list, all three",
         "yatzy",
         {6, 6, 1, 2, 3},
         {{2, "wild"}, {3, "wild"}, {4, "load"}},
         "",
         {6, 6, 6, 6, 6},
         1300},
        {"The Blank stops the wild", "yatzy", {5, 5, 5, 5, 2}, {{4, "wild"}}, "blank", {5, 5, 5, 5, 2}, 0},
        {"The Blank leaves splits",
         "yatzy",
         {5, 5, 5, 5, 4},
         {{4, "bridge"}},
         "blank",
         {5, 5, 5, 5, 5},
         1250},
        {"The Straightener stops splits",
         "yatzy",
         {5, 5, 5, 5, 4},
         {{4, "bridge"}},
         "straightener",
         {5, 5, 5, 5, 4},
         0},
        {"The Straightener stops wilds",
         "yatzy",
         {5, 5, 5, 5, 2},
         {{4, "wild"}},
         "straightener",
         {5, 5, 5, 5, 2},
         0},
        // Every number scores 54 here, so the smallest is kept.
        {"a tie keeps the smallest number", "pair", {6, 6, 1, 2, 4}, {{4, "wild"}}, "", {6, 6, 1, 2, 1}, 54},
    };
    for (const auto& c : cases) {
        dice(c.values);
        for (const auto& [die, face] : c.faces)
            std::string(face) == "wild" ? mod(die, face) : split(die, face);
        // Called for rows without a boss too, since "" clears the one left by the row before.
        boss(c.boss);
        const ScoreResult& r = run.evaluate(c.box);
        EXPECT_EQ(r.vals, c.vals) << c.name;
        EXPECT_EQ(r.total, c.total) << c.name;
    }
}

TEST_F(EvaluationTest, DieOptions) {
    dice({3});
    const DieOptions plain = run.die_options(run.s.dice[0]);
    EXPECT_EQ(std::vector<int>(plain.begin(), plain.end()), std::vector<int>{3});
    split(0, "load");
    // The number shown comes first, then the split's other number.
    const DieOptions split_options = run.die_options(run.s.dice[0]);
    EXPECT_EQ(std::vector<int>(split_options.begin(), split_options.end()), (std::vector<int>{3, 6}));
    // The second argument is a face index from 0, so 2 is the face that shows 3. An index past the
    // last face, like 9, gives "" as a face without a split does.
    EXPECT_EQ(Run::split_of(run.s.dice[0], 2), "load");
    EXPECT_EQ(Run::split_of(run.s.dice[0], 1), "");
    EXPECT_EQ(Run::split_of(run.s.dice[0], 9), "");
    mod(0, "wild");
    // The split is still on this face, but wild goes before it: six options, not two.
    EXPECT_EQ(run.die_options(run.s.dice[0]).size(), 6);
}

// The 6s turn into 1s before the boxes are matched. With the real 1 they make three, which fill n1
// and Three of a Kind, while n6 has nothing left and Chance adds 1 + 1 + 1 + 2 + 3 = 8.
TEST_F(EvaluationTest, ThePitCountsSixesAsOnes) {
    dice({6, 6, 1, 2, 3});
    boss("pit");
    EXPECT_EQ(run.evaluate("n1").total, (15 + 3) * 2);
    EXPECT_EQ(run.evaluate("n1").vals, (std::vector<int>{1, 1, 1, 2, 3}));
    EXPECT_EQ(run.evaluate("n6").total, 0);
    EXPECT_EQ(run.evaluate("chance").total, 8);
    EXPECT_EQ(run.evaluate("three").total, (30 + 3) * 3);
}

// A rule on single dice shows as "No score" in place of the die's Chips, as crooked does for 5, 3
// and 1, leaving 4 + 2. A rule on the hand adds a last step, and where it doesn't apply, as
// brokenrung on a Pair, there is no step.
TEST_F(EvaluationTest, BossRulesAndTheirSteps) {
    const struct {
        const char* boss;
        const char* box;
        std::vector<int> values;
        Int chips;
        double mult;
        // For miser on Chance the die steps stay, and the final "No score" takes their 15 Chips
        // away while Mult keeps its 1.
        std::vector<std::string> log;
    } cases[] = {
        {"houseedge", "pair", {6, 6, 1, 2, 3}, 27, 1, {"+6", "+6", "½ Mult"}},
        {"brokenrung", "small", {1, 2, 3, 4, 6}, 40, 2, {"+1", "+2", "+3", "+4", "½ Mult"}},
        {"brokenrung", "pair", {6, 6, 1, 2, 3}, 27, 2, {"+6", "+6"}},
        {"bouncer", "three", {4, 4, 4, 1, 2}, 42, 1.5, {"+4", "+4", "+4", "½ Mult"}},
        {"auditor", "n4", {4, 4, 4, 1, 2}, 27, 1, {"+4", "+4", "+4", "½ Mult"}},
        {"miser", "chance", {1, 2, 3, 4, 5}, 0, 1, {"+5", "+4", "+3", "+2", "+1", "No score"}},
        {"miser", "three", {4, 4, 4, 1, 2}, 42, 3, {"+4", "+4", "+4"}},
        {"snake", "pair", {2, 2, 6, 6, 1}, 27, 2, {"+6", "+6"}},
        {"taxman", "pair", {6, 6, 1, 2, 3}, 15, 2, {"No score", "No score"}},
        {"crooked", "chance", {1, 2, 3, 4, 5}, 6, 1, {"No score", "+4", "No score", "+2", "No score"}},
    };
    for (const auto& c : cases) {
        dice(c.values);
        boss(c.boss);
        const ScoreResult& r = run.evaluate(c.box);
        EXPECT_EQ(r.chips, c.chips) << c.boss << " " << c.box;
        EXPECT_EQ(r.mult, c.mult) << c.boss << " " << c.box;
        EXPECT_EQ(texts(r), c.log) << c.boss << " " << c.box;
    }
}

TEST_F(EvaluationTest, DeadDiceAreNotLive) {
    dice({2, 2, 2, 5, 6});
    boss("snake");
    const ScoreResult& r = run.evaluate("three");
    EXPECT_EQ(r.idx, (std::vector<int>{0, 1, 2}));
    // Set but empty, unlike the unset live of a box that isn't filled; idx still names the dice
    // that fill it.
    EXPECT_EQ(r.live, std::vector<int>{});
    EXPECT_EQ(r.total, 90);  // the box's own 30 x 3: filling it is no scratch
}

// The table rule comes after the boss: the Bouncer halves 3 to 1.5, and shortnight doubles that to
// 3. Going bust in blackjack sets Chips to 0 and leaves Mult alone, so the total is 0.
TEST_F(EvaluationTest, TableRulesAfterRounding) {
    const struct {
        const char* table;
        const char* box;
        std::vector<int> values;
        const char* boss;
        Int chips;
        double mult;
        Int total;
    } cases[] = {
        {"oneshot", "three", {4, 4, 4, 1, 2}, "", 42, 9, 378},  // three live dice: + 6
        {"shortnight", "three", {4, 4, 4, 1, 2}, "", 42, 6, 252},
        {"shortnight", "three", {4, 4, 4, 1, 2}, "bouncer", 42, 3, 126},  // halved, rounded, doubled
        {"blackjack", "four", {5, 5, 5, 5, 1}, "", 80, 7, 560},           // 20
        {"blackjack", "four", {6, 6, 6, 6, 1}, "", 0, 7, 0},              // 24 busts
        {"blackjack", "chance", {6, 6, 6, 5, 4}, "", 0, 1, 0},            // 27 busts
        {"blackjack", "four", {6, 6, 6, 6, 1}, "taxman", 60, 7, 420},     // dead dice don't count
    };
    for (const auto& c : cases) {
        dice(c.values);
        state().table = c.table;
        boss(c.boss);
        const ScoreResult& r = run.evaluate(c.box);
        EXPECT_EQ(r.chips, c.chips) << c.table << " " << c.box;
        EXPECT_EQ(r.mult, c.mult) << c.table << " " << c.box;
        EXPECT_EQ(r.total, c.total) << c.table << " " << c.box;
    }
    state().table = "blackjack";
    // The loop ends on the Taxman, whose dead 6s would keep this hand from going bust.
    boss("");
    dice({6, 6, 6, 6, 1});
    EXPECT_EQ(texts(run.evaluate("four")).back(), "Bust");
}

// Glass has to come before Red to give 3 × 2 + 4 = 10; the other way round it would be (3 + 4) × 2
// = 14. The gold face is on a die outside the group and leaves no step.
TEST_F(EvaluationTest, FaceUpgradeSteps) {
    dice({4, 4, 4, 1, 2});
    mod(0, "mult");
    mod(1, "chips");
    mod(2, "glass");
    mod(3, "gold");
    const ScoreResult& r = run.evaluate("three");
    // Glass first, then Red, then Blue.
    EXPECT_EQ(r.idx, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+4", "×2 Mult", "+4", "+4 Mult", "+4", "+30"}));
    EXPECT_EQ(r.chips, 30 + 12 + 30);
    EXPECT_EQ(r.mult, 3 * 2 + 4);
    // die is the index of the die, not its place in the scoring order: die 2 scores first.
    EXPECT_EQ(r.log[1].die, 2);
    EXPECT_EQ(r.log[1].cls, "m");
    EXPECT_EQ(r.log[5].cls, "c");
}

TEST_F(EvaluationTest, SplitStepsAndMasterForger) {
    dice({3, 1, 1, 2, 2});
    split(0, "load");
    // A copy, so that it can be assigned again for the other boxes below.
    ScoreResult r = run.evaluate("chance");
    EXPECT_EQ(r.vals[0], 6);
    // The die shows 3 but counts as 6, and the step saying so comes before its Chips.
    EXPECT_EQ(texts(r)[0], "as 6");
    EXPECT_EQ(r.log[0].cls, "s");
    EXPECT_EQ(r.chips, 6 + 2 + 2 + 1 + 1);
    charms({"forger"});
    r = run.evaluate("n3");
    // The Forger adds the split's number that isn't counted: as a 3 the die brings 6 more.
    EXPECT_EQ(r.chips, 15 + 3 + 6);
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+3", "+6"}));
    EXPECT_EQ(r.log[1].relic, 0);
    // Counted as 6, the Forger adds the 3 it shows.
    r = run.evaluate("n6");
    EXPECT_EQ(texts(r), (std::vector<std::string>{"as 6", "+6", "+3"}));
    boss("straightener");
    // With the split stopped the die is a plain 3, and the Forger has nothing to add.
    EXPECT_EQ(run.evaluate("n3").chips, 15 + 3);
}

// Each block changes something a score depends on, tricks, dice, money, charm ids or faces, and
// expects the new value from the next evaluate.
TEST_F(EvaluationTest, TheCacheKeepsResultsUntilTheStateChanges) {
    dice({5, 5, 1, 2, 3});
    charms({"sleeve"});
    state().tricks = {"secondwind", "loaded"};
    const ScoreResult* first = &run.evaluate("n5");
    EXPECT_EQ(first->mult, 2 + 2);
    // The same address shows that the stored result came back, not an equal one worked out again.
    EXPECT_EQ(&run.evaluate("n5"), first);
    // Using a trick changes the count that Sleeve reads.
    state().tricks.pop_back();
    EXPECT_EQ(run.evaluate("n5").mult, 2 + 1);
    state().dice[2].v = 5;
    // fi has to follow v, because upgrades are looked up by face index, and on these dice a 5 is
    // at index 4.
    state().dice[2].fi = 4;
    EXPECT_EQ(run.evaluate("n5").chips, 15 + 15);
    state().money = 30;
    charms({"piggy"});
    // Piggy pays 1 Mult per 3 of money, so 30 gives 10, and the 3 set next gives 1.
    EXPECT_EQ(run.evaluate("n5").mult, 2 + 10);
    state().money = 3;
    EXPECT_EQ(run.evaluate("n5").mult, 2 + 1);
    // Charm ids of one length, short and long, tell apart.
    charms({"bookkeeper"});
    EXPECT_EQ(run.evaluate("n5").chips, 30 + 25);
    state().relics[0].id = "bonusround";
    // Without the upper bonus this charm pays nothing, so a result kept from bookkeeper would show
    // as 25 Chips too many.
    EXPECT_EQ(run.evaluate("n5").chips, 30);
    state().relics[0].id = "long";
    EXPECT_EQ(run.evaluate("chance").mult, 2);
    state().relics[0].id = "edge";
    EXPECT_EQ(run.evaluate("chance").mult, 1);
    // A face upgrade on the up face counts; one on another face doesn't.
    mod(0, "chips");
    EXPECT_EQ(run.evaluate("n5").chips, 30 + 30);
    state().dice[1].mods[0] = "mult";
    // Die 1 has face 4 up, so Red on face 0 must not add its 4.
    EXPECT_EQ(run.evaluate("n5").mult, 2);
}

// The result still carries the id it was asked for. Five 5s would fill many real boxes, so the
// empty idx comes from the id and not from the dice.
TEST_F(EvaluationTest, AnUnknownBoxIsEmpty) {
    dice({5, 5, 5, 5, 5});
    const ScoreResult& r = run.evaluate("nope");
    EXPECT_EQ(r.cat, "nope");
    EXPECT_EQ(r.total, 0);
    EXPECT_TRUE(r.idx.empty());
}

// score_with chooses the best group for the numbers it is given, here the 5s with 50. score_idx
// scores the group it is handed, so the 3s give 42 although a better pair exists.
TEST_F(EvaluationTest, ScoreIdxAndScoreWithForFixedValues) {
    dice({3, 3, 3, 5, 5});
    const std::vector<int> values{3, 3, 3, 5, 5};
    EXPECT_EQ(run.score_with("pair", values).idx, (std::vector<int>{3, 4}));
    const ScoreResult r = run.score_idx("pair", values, std::vector<int>{0, 1});
    EXPECT_EQ(r.total, (15 + 6) * 2);
    EXPECT_EQ(texts(r), (std::vector<std::string>{"+3", "+3"}));
    EXPECT_TRUE(run.score_with("pair", std::vector<int>{3, 3}).idx.empty());  // not one value per die
}

TEST_F(EvaluationTest, JsonForm) {
    dice({6, 6, 1, 2, 3});
    mod(0, "mult");
    const ScoreResult& r = run.evaluate("pair");
    const nlohmann::json j = to_json(r);
    EXPECT_EQ(j["chips"], 27);
    EXPECT_EQ(j["mult"], 6.0);
    EXPECT_EQ(j["total"], 162);
    EXPECT_EQ(j["cat"], "pair");
    EXPECT_EQ(j["live"], nlohmann::json::array({0, 1}));
    // The whole object is compared, so this also holds that a step without a charm behind it has
    // no relic key.
    EXPECT_EQ(j["log"][1], (nlohmann::json{{"die", 0}, {"text", "+4 Mult"}, {"cls", "m"}}));
    ScoreResult back;
    ASSERT_TRUE(from_json(j, back));
    // Reading the text form back must restore every field that the comparison covers, the optional
    // ones included.
    EXPECT_EQ(back, r);

    // Unset optionals are left out of the object, so a reader can tell a box that isn't filled
    // from one filled with no money.
    const nlohmann::json empty = to_json(run.evaluate("n4"));
    EXPECT_FALSE(empty.contains("live") || empty.contains("rerolls") || empty.contains("money") ||
                 empty.contains("hands"));
    // Text where a number belongs makes from_json return false; it must not throw.
    EXPECT_FALSE(from_json(nlohmann::json{{"chips", "many"}}, back));
}

}  // namespace
}  // namespace tumbra
