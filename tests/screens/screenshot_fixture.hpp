#pragma once
// A game on a hidden GL window (run under xvfb-run) that writes screenshots of what it shows to
// SCREENSHOT_DIR, for a person to look at; each shot checks that something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"

struct ShotSize {
    int w, h;
    const char* name;
};

class ScreenshotTest : public ::testing::TestWithParam<ShotSize> {
  protected:
    void SetUp() override {
        size = GetParam();
        data =
            std::filesystem::temp_directory_path() /
            ("tumbra_shots_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
        game->ui().resize({static_cast<float>(size.w), static_cast<float>(size.h)});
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

    // Rebuilds, lets the entrance motion settle (for `frames` frames), and writes "<what>_<size>.png";
    // returns the picture.
    gfx::Image shoot(const std::string& what, int frames = 40) {
        main().refresh();
        for (int i = 0; i < frames; ++i) game->update(1.0 / 60.0);
        auto target = gfx::Texture::render_target(size.w, size.h);
        gfx::DrawList list;
        list.begin_target(target, gfx::BLACK);
        game->draw(list);
        list.end_target();
        renderer->draw(list, {platform->drawable_size(), 1, 0});
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + what + "_" + size.name + ".png";
        EXPECT_TRUE(renderer->screenshot(path, target.get())) << path;
        const auto image = renderer->read_pixels(target.get());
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
