// Slams queue one second apart, and each one plays out and goes.
#include "screens/kit/slams.hpp"

#include "screen_fixture.hpp"

namespace {

class SlamTest : public ScreenTest {};

TEST_F(SlamTest, SlamsAskedTogetherPlayOneASecondInOrder) {
    std::vector<std::string> gone;
    const double t0 = driver->ui().now();
    for (const char* s : {"POINT DONE!", "UPPER BONUS +60", "TARGET MADE!"})
        screens::_slam(*game, s, [&gone, s] { gone.push_back(s); });
    EXPECT_NEAR(screens::slam_free_at(*game), t0 + 3.0, 1e-6);
    driver->advance(0.5f);
    EXPECT_TRUE(shows("POINT DONE!"));
    EXPECT_FALSE(shows("UPPER BONUS +60"));
    driver->advance(0.6f);  // 1.1 s: the second has started; the first has just gone
    EXPECT_TRUE(shows("UPPER BONUS +60"));
    EXPECT_FALSE(shows("TARGET MADE!"));
    driver->advance(1.0f);
    EXPECT_TRUE(shows("TARGET MADE!"));
    driver->advance(1.2f);
    EXPECT_EQ(gone, (std::vector<std::string>{"POINT DONE!", "UPPER BONUS +60", "TARGET MADE!"}));
    EXPECT_FALSE(shows("TARGET MADE!"));
    // The queue is free again: the next slam starts at once.
    screens::_slam(*game, "TUMBRA!");
    driver->advance(0.1f);
    EXPECT_TRUE(shows("TUMBRA!"));
}

// A toast asked for while a screen's title slams waits until the title has gone, also behind a
// slam queued before it; an ordinary slam leaves its toast alone.
TEST_F(SlamTest, ToastsWaitForATitleSlamOnly) {
    auto* toast = driver->ui().layer(screens::TOAST_LAYER)->children().front().get();
    screens::_slam(*game, "UPPER BONUS +60");
    game->toast("Upper bonus +60");
    driver->advance(0.05f);
    EXPECT_TRUE(toast->visible()) << "an ordinary slam held its toast";
    driver->advance(3.0f);
    ASSERT_FALSE(toast->visible());

    screens::_slam(*game, "TARGET MADE!");
    screens::_title_slam(*game, "NIGHT CLEARED!");  // starts a second later, behind the first
    game->toast("Unlocked the Glass Set");
    driver->advance(1.5f);
    EXPECT_TRUE(shows("NIGHT CLEARED!"));
    EXPECT_FALSE(toast->visible()) << "the toast covered the title";
    driver->advance(0.7f);  // 2.2 s: the title has gone
    EXPECT_FALSE(shows("NIGHT CLEARED!"));
    EXPECT_TRUE(toast->visible());
    EXPECT_TRUE(shows("Unlocked the Glass Set"));
}

TEST_F(SlamTest, ASlamShakesTheScreenAfterItLands) {
    screens::_slam(*game, "YOU BEAT THE HOUSE");
    bool moved_early = false, moved = false;
    for (int i = 0; i < 30; ++i) {
        driver->advance(1.0f / 60.0f);
        const bool off = game->screen_area()->translation != glm::vec2(0.0f);
        (i < 10 ? moved_early : moved) |= off;
    }
    EXPECT_FALSE(moved_early);
    EXPECT_TRUE(moved);
}

}  // namespace
