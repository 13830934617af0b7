// The play screen driven by taps: rolling, holding, the two-tap scoring, tricks, and a whole
// First Point played to "POINT DONE!".
#include "play_fixture.hpp"
#include "screens/kit/number_text.hpp"

namespace {

TEST_F(PlayTest, AFirstPointPlayedByTapsEndsWithPointDone) {
    show_play();
    for (int turn = 0; turn < 5; ++turn) {
        ASSERT_EQ(run().s.phase, "play") << turn;
        tap_die(0);
        EXPECT_TRUE(run().s.dice[0].held);
        tap("roll");
        EXPECT_EQ(run().s.rerollsUsed, 1);
        const std::string best = play().model().best;
        tap_box(best);
        EXPECT_EQ(choices().selected, best);
        EXPECT_TRUE(shows_containing("SELECTED · "));
        tap_box(best);
        EXPECT_TRUE(game->busy);
        while (game->busy) driver->advance(0.1f);
        EXPECT_FALSE(run().s.used[best].empty()) << best;
        if (turn < 4) driver->advance(1.0f);
    }
    EXPECT_EQ(run().s.phase, "cleared");
    // One "POINT DONE!" slam, and the Point cleared screen only once it has gone.
    driver->advance(0.3f);
    EXPECT_EQ(driver->find_all_containing("POINT DONE!").size(), 1u);
    EXPECT_FALSE(shows("POINT CLEARED"));
    driver->advance(1.2f);
    EXPECT_FALSE(shows("POINT DONE!"));
    EXPECT_TRUE(shows("POINT CLEARED"));
}

}  // namespace
