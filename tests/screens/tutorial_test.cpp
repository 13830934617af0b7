// The whole tutorial, played by a player who reads each step and does only what it asks, from
// the title menu's tutorial button to the first real run.
#include "coach_fixture.hpp"

namespace {

using Tutorial = CoachTest;

TEST_F(Tutorial, EveryStepIsReachedInOrderAndTheFirstRealRunFollows) {
    start_tutorial();
    for (int k = 0; k < screens::TUT_STEPS; ++k) {
        ASSERT_TRUE(coach().active()) << "the tutorial ended early, at step " << k;
        ASSERT_EQ(tstep(), k);
        // The step shows its bubble, and what it points at is on screen.
        ASSERT_NE(coach().overlay(), nullptr) << "step " << k;
        ASSERT_NE(named("coach_bubble"), nullptr) << "step " << k;
        const auto& s = def();
        if (!coach().target().empty()) {
            ASSERT_TRUE(coach().target_rect().has_value())
                << "step " << k << " points at " << coach().target() << ", which " << game->screen_name()
                << " doesn't show";
        }
        perform();
        if (k + 1 < screens::TUT_STEPS) {
            ASSERT_EQ(tstep(), k + 1) << "step " << k << " (" << s.say << ")";
        }
    }
    ASSERT_TRUE(game->run());
    EXPECT_FALSE(game->run()->s.tutorial.value_or(false));
    EXPECT_EQ(game->run()->s.phase, Phase::Select);
    EXPECT_EQ(game->view(), screens::View::Game);
    EXPECT_TRUE(meta->profile().tutorialDone);
    EXPECT_FALSE(coach().overlay());
}

}  // namespace
