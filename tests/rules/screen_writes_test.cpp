// The three changes the screens make to a run themselves.
#include <gtest/gtest.h>

#include "rules/run.hpp"

namespace {

using tumbra::Phase;

TEST(ScreenWrites, TheCoachStepsOnOneAtATimeAndTheStepIsSaved) {
    // The tutorial starts at step 0 and two advances make 2. The default of -1 matches neither
    // expected value, so a missing step fails the check.
    tumbra::Run run;
    run.start_tutorial();
    EXPECT_EQ(run.s.tstep.value_or(-1), 0);
    run.advance_tstep();
    run.advance_tstep();
    tumbra::Run back;
    ASSERT_TRUE(back.from_save_text(run.save_text()));
    EXPECT_EQ(back.s.tstep.value_or(-1), 2);
}

TEST(ScreenWrites, WalkingAwayFromAFaceLeavesNothingPending) {
    tumbra::Run run;
    run.start("standard", 1, 7);
    run.s.pending = "gold";
    run.drop_pending();
    EXPECT_TRUE(run.s.pending.empty());
}

TEST(ScreenWrites, TheRolledDiceAreHandedOverOnce) {
    tumbra::Run run;
    run.start("standard", 1, 7);
    run.s.phase = Phase::Play;
    run.start_turn();
    // A new turn rolls five dice, given here as indexes 0 to 4. Taking the list also empties it,
    // so a second call gets nothing.
    const auto rolled = run.take_fresh();
    EXPECT_EQ(rolled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(run.take_fresh().empty());
}

}  // namespace
