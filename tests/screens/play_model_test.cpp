// What the play screen works out before it builds: the best box, the pad's head line, the roll
// button's text, the dice a box wants and the replay's pace.
#include "screens/play/play_model.hpp"

#include <gtest/gtest.h>

#include "rules/data.hpp"
#include "screens/play/box_need.hpp"

namespace {

using screens::NeedPair;

// Builds a run from a fixed seed and then overwrites its dealt dice. The face index and the shown
// value must change together, fi being one less than v. Surplus values are ignored, and dice
// without a value stay as dealt.
tumbra::Run run_in_play(std::vector<int> values) {
    tumbra::Run run;
    run.start("standard", 1, 42);
    run.play();
    for (std::size_t i = 0; i < run.s.dice.size() && i < values.size(); ++i) {
        auto& d = run.s.dice[i];
        d.fi = values[i] - 1;
        d.v = values[i];
    }
    return run;
}

TEST(BoxNeed, EachBoxAsksForItsDice) {
    struct Case {
        const char* box;
        std::vector<int> dice;
        // Each pair is a face value and whether the dice already hold it: true draws it solid,
        // false faded. The order counts, as whole vectors are compared.
        std::vector<NeedPair> want;
    };
    // Ties are settled here too. For small, 1 6 6 6 6 holds one value of 1-4 and one of 3-6, and
    // the lower run wins. With two pairs on the table the higher is asked for, so 2 2 5 5 1 wants
    // the 5s.
    const std::vector<Case> cases = {
        // The run from 2 has four of its five values: 2, 3 solid, a faded 4, then 5 and 6.
        {"large", {2, 3, 3, 5, 6}, {{2, true}, {3, true}, {4, false}, {5, true}, {6, true}}},
        {"small", {1, 1, 5, 6, 6}, {{3, false}, {4, false}, {5, true}, {6, true}}},
        {"small", {1, 6, 6, 6, 6}, {{1, true}, {2, false}, {3, false}, {4, false}}},
        {"n4", {4, 4, 1, 2, 3}, {{4, true}, {4, true}, {4, false}, {4, false}, {4, false}}},
        {"pair", {2, 2, 5, 5, 1}, {{5, true}, {5, true}}},
        {"four", {3, 3, 3, 6, 6}, {{3, true}, {3, true}, {3, true}, {3, false}}},
        {"twopair", {6, 6, 6, 6, 6}, {{6, true}, {6, true}, {5, false}, {5, false}}},
        {"full", {5, 5, 5, 5, 5}, {{5, true}, {5, true}, {5, true}, {6, false}, {6, false}}},
        {"full", {2, 2, 4, 4, 4}, {{4, true}, {4, true}, {4, true}, {2, true}, {2, true}}},
        {"yatzy", {}, {{6, false}, {6, false}, {6, false}, {6, false}, {6, false}}},
        {"chance", {1, 6, 3}, {{1, true}, {6, true}, {3, true}}},
    };
    for (const auto& c : cases) EXPECT_EQ(screens::box_need(c.box, c.dice), c.want) << c.box;
}

TEST(PlayModel, WithEveryPreviewAtZeroTheFirstOpenBoxIsBest) {
    auto run = run_in_play({1, 1, 1, 1, 1});
    // Nothing scores: every box closed to the dice by filling them except the last ones.
    for (const auto& box : tumbra::Data::CATS) run.s.used[std::string(box.id)] = {0};
    // Erasing the entry opens a box again; an entry of {0} would still count as filled.
    run.s.used.erase("pair");
    run.s.used.erase("large");
    run.s.dice[1].fi = 2, run.s.dice[1].v = 3;  // 1, 3, 1, 1, 1: no straight, and a pair of 1s
    const auto m = screens::play_model(run, "");
    EXPECT_EQ(m.best, "pair");
    // With pair closed, only large is open. It previews 0, yet it must still be named best, so
    // that the pad has a box to offer.
    run.s.used["pair"] = {0};
    const auto zero = screens::play_model(run, "");
    EXPECT_EQ(zero.preview_of("large"), 0);
    EXPECT_EQ(zero.best, "large");
    EXPECT_EQ(screens::pad_head(zero, ""), "BEST · LARGE STRAIGHT");
    EXPECT_EQ(screens::pad_head(zero, "large"), "SCRATCH · LARGE STRAIGHT · tap again");
}

TEST(PlayModel, ASelectedBoxIsShownAndItsCharmsFire) {
    auto run = run_in_play({6, 6, 6, 2, 3});
    run.s.relics = {{"kindling", 0}, {"echo", 0}};
    const auto m = screens::play_model(run, "three");
    EXPECT_EQ(m.shown, "three");
    EXPECT_EQ(m.shown_result.cat, "three");
    EXPECT_GT(m.preview_of("three"), 0);
    EXPECT_EQ(screens::pad_head(m, "three"), "SELECTED · THREE OF A KIND · tap again");
    ASSERT_EQ(m.firing.size(), 2u);
    // The log names charms by their index in relics, and firing has one flag per charm. Steps that
    // come from no charm are skipped.
    for (const auto& step : m.shown_result.log) {
        if (step.relic) {
            EXPECT_TRUE(m.firing[static_cast<std::size_t>(*step.relic)]);
        }
    }
}

TEST(PlayModel, RollButtonCountsTheRolls) {
    auto run = run_in_play({1, 2, 3, 4, 5});
    // Used and remaining rerolls add up to 2 throughout, so the total stays at 3 while the first
    // number is rerollsUsed + 1.
    run.s.rerollsUsed = 0, run.s.rerolls = 2;
    EXPECT_EQ(screens::roll_text(run), "ROLL · 1/3");
    run.s.rerollsUsed = 1, run.s.rerolls = 1;
    EXPECT_EQ(screens::roll_text(run), "ROLL · 2/3");
    run.s.rerollsUsed = 2, run.s.rerolls = 0;
    EXPECT_EQ(screens::roll_text(run), "LAST ROLL · 3/3");
}

TEST(ReplayPace, StepTimesFollowTheStepsAndTheFastSetting) {
    struct Case {
        std::size_t steps;
        bool fast;
        float seconds;
    };
    // Ten and twenty steps both fill 2.6 s. Thirty would get 0.087 s each, but the pace stops at
    // 0.09. Fast takes 0.45 of the result, even below that floor: 0.09 * 0.45 = 0.0405.
    for (const Case c : {Case{10, false, 0.26f}, Case{10, true, 0.117f}, Case{30, false, 0.09f},
                         Case{30, true, 0.0405f}, Case{20, false, 0.13f}})
        EXPECT_NEAR(screens::replay_step_time(c.steps, c.fast), c.seconds, 1e-5f) << c.steps << c.fast;
}

}  // namespace
