#pragma once
// A game on a hidden GL window (run under xvfb-run) that writes screenshots of what it shows to
// SCREENSHOT_DIR, for a person to look at; each shot checks that something was drawn. The game
// lays itself out in the units that suit the window and is drawn at its pixels per unit, as the
// game's own window draws it, so a tablet's shot shows the tablet's scale.
//   using MyShots = ScreenshotTest;
//   TEST_P(MyShots, Shop) { session::SetUp::put(main().session(), ...); shoot("shop"); }
//   TUMBRA_PHONE_SHOTS(MyShots);
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "session/set_up.hpp"

using tumbra::Phase;

struct ShotSize {
    int w, h;
    const char* name;
};

class ScreenshotTest : public ::testing::TestWithParam<ShotSize> {
  protected:
    void SetUp() override {
        size = GetParam();
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/') c = '_';
        // A folder of this process's own: two checkouts may take their screenshots at once.
        data = std::filesystem::temp_directory_path() /
               ("tumbra_shots_" + test + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        platform = platform::make_sdl_platform({.title = "Tumbra screenshots",
                                                .window_size = {size.w, size.h},
                                                .hidden = true,
                                                .data_dir = data});
        if (!platform) {
            if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
            FAIL() << "no GL ES 3.0 window: run under xvfb-run, or set TUMBRA_NO_GL to skip";
        }
        auto shader = platform->resources().find("shaders/screen.frag");
        renderer = std::make_unique<gfx::gl::Renderer>(
            gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
        game = std::make_unique<app::GameApp>(*platform, false);
        std::filesystem::create_directories(SCREENSHOT_DIR);
    }
    void TearDown() override {
        if (game)
            for (const auto& w : game->main().layout_checks().warnings()) ADD_FAILURE() << w;
        game.reset();
        renderer.reset();
        std::filesystem::remove_all(data);
    }

    screens::Main& main() { return game->main(); }
    // The window in interface units, where taps and controls are.
    glm::vec2 units() { return game->ui().window_size(); }
    // Screen pixels per unit, to find a control in a picture.
    float pixels_per_unit() const { return game->pixels_per_unit(); }

    // Runs frames for `seconds`, as the frame loop would.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) game->update(1.0 / 60.0);
    }
    // Rebuilds, lets the entrance motion settle (for `settle` frames), and writes
    // "<what>_<size>.png"; returns the picture.
    gfx::Image shoot(const std::string& what, int settle = 40) {
        main().refresh();
        for (int i = 0; i < settle; ++i) game->update(1.0 / 60.0);
        return draw(what);
    }
    // Writes the screen as it is now, without a rebuild (a motion caught half way).
    gfx::Image draw(const std::string& what) {
        // Into the back buffer, in units scaled to the window's pixels, as the game's frame is.
        gfx::DrawList list;
        list.clear_color(gfx::BLACK);
        game->draw(list);
        const glm::ivec2 pixels = platform->drawable_size();
        renderer->draw(list, {pixels, game->pixels_per_unit(), 0});
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + what + "_" + size.name + ".png";
        EXPECT_TRUE(renderer->screenshot(path, nullptr, pixels)) << path;
        const auto image = renderer->read_pixels(nullptr, pixels);
        // The felt gradient lies behind every screen: a corner is never plain black.
        EXPECT_EQ(image.width(), size.w);
        if (image.width() == size.w) {
            EXPECT_GT(image.pixel(2, size.h - 3).g, 0.02f) << what;
        }
        return image;
    }

    ShotSize size{};
    std::unique_ptr<platform::Platform> platform;
    std::filesystem::path data;
    std::unique_ptr<gfx::gl::Renderer> renderer;
    std::unique_ptr<app::GameApp> game;
};

// The two phone sizes every screen is looked at.
#define TUMBRA_PHONE_SHOTS(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Phones, Suite, ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"}), \
        [](const ::testing::TestParamInfo<ShotSize>& p) { return std::string(p.param.name); })
