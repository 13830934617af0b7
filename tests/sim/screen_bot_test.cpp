// The screen bot itself: it plays the same taps for the same seed, and its checks catch a game
// whose saves fail.

#include "sim/screen_bot.hpp"

#include <gtest/gtest.h>

namespace tumbra::sim {
namespace {

ScreenOptions few() {
    ScreenOptions o;
    o.tutorial = false;
    o.restart_chance = 0;
    return o;
}

TEST(ScreenBot, ASeedPlaysTheSameRunEveryTime) {
    ScreenRunRecord first, second;
    for (ScreenRunRecord* r : {&first, &second}) {
        HeadlessGame game;
        game.launch();
        ScreenBot bot(game, few());
        *r = bot.play(3);
    }
    EXPECT_FALSE(first.failure.has_value()) << first.failure->what;
    EXPECT_GT(first.actions, 20);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.ante, second.ante);
}

// A disk that stops taking writes mid-run: the run in memory moves on, the file does not, and the
// bot says so with the seed and every action up to it.
TEST(ScreenBot, ReportsARunThatIsNotOnDisk) {
    HeadlessGame game;
    game.launch();
    ScreenOptions o = few();
    o.max_actions = 30;
    ScreenBot warm(game, o);
    ASSERT_FALSE(warm.play(5).failure.has_value());
    game.storage.fail_writes = true;
    ScreenBot bot(game, few());
    const ScreenRunRecord r = bot.play(5);
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->seed, 5);
    EXPECT_NE(r.failure->what.find("run.json"), std::string::npos) << r.failure->what;
    EXPECT_FALSE(r.failure->actions.empty());
}

}  // namespace
}  // namespace tumbra::sim
