// The frame loop of the game: it rests while nothing moves, keeps ambience at its own slower
// rate, and the toolkit's timers keep the platform's clock.
#include "app/game_app.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/null/null_platform.hpp"
#include "screens/play/play_screen.hpp"
#include "session/set_up.hpp"
#include "ui/text_field.hpp"

namespace {

// A data folder of the test's own, emptied before the game starts and removed only once the game,
// whose saves may still be on their way to disk, has closed.
struct TestFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tumbra_game_app_test_" + std::to_string(::getpid()));
    TestFolder() { std::filesystem::remove_all(path); }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

class GameAppTest : public ::testing::Test {
  protected:
    // Runs the loop for `ms` of the platform's clock; the frames drawn meanwhile.
    int run_for(std::uint64_t ms) {
        const int before = platform->frames_shown();
        const std::uint64_t end = platform->now_ms() + ms;
        while (platform->now_ms() < end) {
            game.loop().wake_at(end);
            game.step({});
        }
        return platform->frames_shown() - before;
    }

    static ui::Control* find(ui::Control* c, std::string_view name) {
        if (c->name == name) return c;
        for (auto& child : c->children())
            if (auto* hit = find(child.get(), name)) return hit;
        return nullptr;
    }

    TestFolder dir_;
    std::unique_ptr<platform::NullPlatform> platform =
        platform::make_null_platform({.window_size = {390, 844}, .data_dir = dir_.path});
    app::GameApp game{*platform, false};
};

TEST_F(GameAppTest, TheIdleMenuDrawsAtTheAmbientRateNotTheDisplayRate) {
    run_for(1000);  // the entrance
    const int frames = run_for(10000);
    // The dust keeps frames coming, thirty a second at most; the display's rate would be 600.
    EXPECT_GT(frames, 100);
    EXPECT_LE(frames, 10 * 30);
}

TEST_F(GameAppTest, AOneShotTimerFiresOnThePlatformClockWithNothingMoving) {
    game.main().go(screens::View::Collection);  // a still screen
    run_for(1000);
    find(game.ui().root(), "dust")->set_processing(false);
    run_for(100);
    ASSERT_FALSE(game.ui().animating());

    std::uint64_t fired_at = 0;
    const std::uint64_t set_at = platform->now_ms();
    game.ui().after(0.5f, [&] { fired_at = platform->now_ms(); });
    game.loop().request_redraw();  // as an input event would: the next frame sees the timer
    const int frames = run_for(2000);
    EXPECT_GE(fired_at, set_at + 500);
    EXPECT_LE(fired_at, set_at + 520);
    // Resting: a frame now, one for the timer, none for the time in between.
    EXPECT_LE(frames, 3);
}

TEST_F(GameAppTest, ThePlayScreenRestsOnceTheDiceLieStill) {
    auto& m = game.main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 1, 42);
    session::SetUp::run(m.session()).play();
    m.go(screens::View::Game);
    ASSERT_EQ(m.screen_name(), "play");
    run_for(3000);  // the entrance and the first tumble
    // Only the dust in the air goes on, at the ambient rate; without it nothing asks for frames.
    EXPECT_LE(run_for(10000), 10 * 30);
    find(game.ui().root(), "dust")->set_processing(false);
    EXPECT_LE(run_for(10000), 3);
    // A roll wakes the table, and it rests again once the dice have landed.
    ASSERT_TRUE(session::SetUp::run(m.session()).reroll());
    m.refresh();
    game.loop().request_redraw();
    EXPECT_GT(run_for(500), 10);
    run_for(2500);
    EXPECT_LE(run_for(10000), 3);
}

TEST_F(GameAppTest, TypedKeysReachTheFocusedField) {
    auto* field = game.ui().layer(screens::TOAST_LAYER)->add<ui::TextField>(nullptr, 16);
    game.ui().focus(field);
    platform->push_event({.type = platform::EventType::Text, .text = "ab"});
    platform->push_event({.type = platform::EventType::Erase});
    platform->push_event({.type = platform::EventType::Text, .text = "c"});
    run_for(100);
    EXPECT_EQ(field->text(), "ac");
}

TEST_F(GameAppTest, ThePlatformsBackLeavesTheView) {
    game.main().go(screens::View::Collection);
    platform->push_event({.type = platform::EventType::Back});
    run_for(100);
    EXPECT_EQ(game.main().view(), screens::View::Menu);
}

TEST_F(GameAppTest, ThePlatformsKeysReachTheGameUnlessAFieldHasTheFocus) {
    auto* field = game.ui().layer(screens::TOAST_LAYER)->add<ui::TextField>(nullptr, 16);
    game.ui().focus(field);
    platform->press(platform::Key::H);
    run_for(100);
    EXPECT_EQ(game.main().view(), screens::View::Menu);
    EXPECT_FALSE(game.main().keys_used());
    game.ui().focus(nullptr);
    platform->press(platform::Key::H);
    run_for(100);
    EXPECT_EQ(game.main().view(), screens::View::Howto);
    EXPECT_TRUE(game.main().keys_used());
}

TEST_F(GameAppTest, EnterOutsideAFieldTapsTheBoxUnderTheCursor) {
    auto& m = game.main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 1, 42);
    session::SetUp::run(m.session()).play();
    m.go(screens::View::Game);
    run_for(1000);
    platform->press(platform::Key::Right);
    platform->push_event({.type = platform::EventType::Submit});
    run_for(100);
    EXPECT_EQ(m.screen_as<screens::PlayScreen>(screens::ScreenId::Play).choices.selected, "n2");
}

}  // namespace
