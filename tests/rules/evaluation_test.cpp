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

TEST_F(EvaluationTest, PlainDiceInEveryBox) {
    dice({3, 3, 3, 5, 5});
    const struct {
        const char* box;
        Int chips;
        double mult;
        Int total;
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
    for (const auto& c : cases) {
        const ScoreResult& r = run.evaluate(c.box);
        EXPECT_EQ(r.chips, c.chips) << c.box;
        EXPECT_EQ(r.mult, c.mult) << c.box;
        EXPECT_EQ(r.total, c.total) << c.box;
        EXPECT_EQ(r.idx, c.idx) << c.box;
        EXPECT_EQ(r.cat, c.box);
        EXPECT_EQ(r.vals, (std::vector<int>{3, 3, 3, 5, 5}));
    }
}

TEST_F(EvaluationTest, CandidateGroupsInTieBreakingOrder) {
    const struct {
        const char* box;
        std::vector<int> values;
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
        run.s.relics.clear();
        for (const char* id : c.charms) run.s.relics.push_back(CharmSlot{id, 0});
        run.s.dice.assign(c.values.size(), tumbra::Run::new_die());
        EXPECT_EQ(run.matches(c.box, c.values), c.expected) << c.box;
    }
}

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
    run.s.used["yatzy"] = {300};
    EXPECT_TRUE(run.tumbra_scored());
    EXPECT_EQ(run.evaluate("small").idx, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(run.evaluate("small").total, (30 + 8) * 4);
    EXPECT_EQ(run.evaluate("large").total, (45 + 10) * 5);
    EXPECT_EQ(run.evaluate("full").total, (45 + 10) * 4);
    EXPECT_EQ(run.evaluate("yatzy").total, (100 + 10) * 10);
    // A scratched TUMBRA! first does not count.
    run.s.used["yatzy"] = {0, 500};
    EXPECT_FALSE(run.tumbra_scored());
    EXPECT_FALSE(run.joker_active(std::vector<int>{2, 2, 2, 2, 2}));
}

TEST_F(EvaluationTest, LevelsRaiseChipsAndMult) {
    dice({6, 6, 1, 2, 3});
    run.s.levels["pair"] = 3;
    const ScoreResult& r = run.evaluate("pair");
    EXPECT_EQ(r.chips, 15 + 2 * 15 + 12);
    EXPECT_EQ(r.mult, 2 + 2 * 1);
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
    EXPECT_FALSE(r.live || r.rerolls || r.money || r.hands);
    EXPECT_EQ(r.vals, (std::vector<int>{1, 2, 3, 5, 6}));
    const ScoreResult& filled = run.evaluate("n5");
    EXPECT_EQ(filled.rerolls, 1);
    EXPECT_EQ(filled.money, 0);
    EXPECT_EQ(filled.hands, 3);
}

}  // namespace
}  // namespace tumbra
