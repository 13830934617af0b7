// Game speed, the tap that skips a score replay, and reduced motion, each set through the
// session's actions as the settings screen sets them.
#include <algorithm>
#include <cmath>

#include "play_fixture.hpp"
#include "screens/play/play_model.hpp"
#include "session/actions.hpp"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct MotionCase {
    const char* name;
    int speed;
    bool reduced;
};

class PlayMotionTest : public PlayTest, public ::testing::WithParamInterface<MotionCase> {
  protected:
    void set(const MotionCase& c) {
        game->session().act(session::SetSetting{"speed", c.speed});
        if (c.reduced) game->session().act(session::ToggleSetting{"motion"});
        game->refresh();
    }
    float largest_shake = 0;
    // Frames of the platform's clock until the replay is over, noting how far the screen moved.
    float seconds_until_scored() {
        float seconds = 0;
        for (; game->busy() && seconds < 20; seconds += FRAME) {
            driver->advance(FRAME);
            largest_shake = std::max(largest_shake, glm::length(game->screen_area()->translation));
        }
        return seconds;
    }
};

TEST_P(PlayMotionTest, TheSettingsReachEveryAnimation) {
    const MotionCase& c = GetParam();
    show_play([](tumbra::Run& r) { set_dice(r, {6, 6, 6, 6, 1}); });
    set(c);
    EXPECT_EQ(driver->ui().time_scale(), static_cast<float>(c.speed));
    driver->advance(1.0f);  // the dice shown first have landed

    // A roll tumbles the dice across the felt, or with reduced motion turns them where they lie.
    driver->tap(named("roll"));
    bool tumbled = false;
    for (int i = 0; i < play().table()->die_count(); ++i)
        tumbled = tumbled || play().table()->motion(i).rolling > 0;
    EXPECT_EQ(tumbled, !c.reduced);
    driver->advance(3.0f);

    // The replay's steps and its landing run on the game clock: the speed divides their time.
    set_dice(run(), {6, 6, 6, 6, 1});
    game->refresh();
    driver->advance(0.5f);
    const std::size_t steps = run().evaluate("four").log.size();
    ASSERT_GT(steps, 2u);
    const float game_seconds =
        0.15f + static_cast<float>(steps) * screens::replay_step_time(steps, false) + 0.45f;
    tap_box("four");
    driver->tap(game->marked("cell:four"));
    ASSERT_TRUE(game->busy());
    const float seconds = seconds_until_scored();
    EXPECT_NEAR(seconds, game_seconds / static_cast<float>(c.speed), 3 * FRAME);
    EXPECT_EQ(run().s.used["four"].size(), 1u);

    // A big score shakes the screen, never with reduced motion; the dust drifts only without it.
    for (float t = 0; t < 2; t += FRAME) {
        driver->advance(FRAME);
        largest_shake = std::max(largest_shake, glm::length(game->screen_area()->translation));
    }
    EXPECT_EQ(largest_shake > 0.5f, !c.reduced) << largest_shake;
    const auto& under = driver->ui().root()->children();
    const auto dust =
        std::find_if(under.begin(), under.end(), [](const auto& k) { return k->name == "dust"; });
    ASSERT_NE(dust, under.end());
    EXPECT_EQ((*dust)->visible(), !c.reduced);
    // Once the screen has settled nothing asks for frames with reduced motion; otherwise only the
    // ambience does.
    driver->advance(8.0f);
    EXPECT_EQ(driver->ui().motion(), c.reduced ? ui::Ui::Motion::Still : ui::Ui::Motion::Ambient);
}

INSTANTIATE_TEST_SUITE_P(Settings, PlayMotionTest,
                         ::testing::Values(MotionCase{"Normal", 1, false}, MotionCase{"Double", 2, false},
                                           MotionCase{"Quadruple", 4, false}, MotionCase{"Reduced", 1, true},
                                           MotionCase{"ReducedQuadruple", 4, true}),
                         [](const ::testing::TestParamInfo<MotionCase>& p) {
                             return std::string(p.param.name);
                         });

using SkipReplayTest = PlayTest;

// What a score leaves behind: the run, run.json and the profile.
struct Left {
    std::string run, run_file, profile;
    bool operator==(const Left&) const = default;
};

// A tap on the felt's free space during the replay skips it to its end, at any moment of it: the
// box is scored once and everything saved is as after the whole replay.
TEST_F(SkipReplayTest, ASkippedReplayLeavesWhatTheWholeReplayLeaves) {
    auto score = [&](float skip_after) {
        storage.files.clear();
        launch();
        show_play([](tumbra::Run& r) {
            r.run_id = "skip-test";
            set_dice(r, {6, 6, 6, 2, 1});
            r.s.relics = {{"echo", 0}};
        });
        tap_box("three");
        driver->tap(game->marked("cell:three"));
        if (skip_after >= 0) {
            driver->advance(skip_after);
            EXPECT_TRUE(game->busy());
            // The pad's middle: no button, no die.
            const gfx::Rect pad = play().pad().total->global_rect();
            driver->tap_at(pad.pos + pad.size * 0.5f);
            EXPECT_FALSE(game->busy()) << "skipped after " << skip_after << " s";
        }
        wait_replay();
        EXPECT_FALSE(game->busy());
        EXPECT_EQ(run().s.used["three"].size(), 1u);
        return Left{run().save_text(), storage.files["run.json"], storage.files["meta.json"]};
    };
    const Left whole = score(-1);
    for (float at : {0.0f, 0.2f, 0.6f}) EXPECT_EQ(score(at), whole) << "skipped after " << at << " s";
}

// The first start follows the system's wish for less motion; a profile that has none reads off,
// whatever the system says.
TEST(ReducedMotionStart, FollowsTheSystemOnlyOnTheFirstStart) {
    tumbra::MemoryStorage fresh;
    tumbra::Meta first(fresh);
    first.follow_system("motion", true);
    EXPECT_TRUE(first.setting("motion"));

    tumbra::MemoryStorage old;
    old.files["meta.json"] = R"({"wins": 1, "settings": {"sound": true}})";
    tumbra::Meta later(old);
    later.follow_system("motion", true);
    EXPECT_FALSE(later.setting("motion"));
}

}  // namespace
