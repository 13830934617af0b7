#pragma once
// A hidden SDL window with a GL ES 3.0 context for the renderer's tests. Without a display the
// tests fail, unless TUMBRA_NO_GL is set (for work on a machine without one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"

class GlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform_ = platform::make_sdl_platform(
            {.title = "tumbra gl test", .window_size = {240, 400}, .hidden = true});
        if (!platform_) {
            if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
            FAIL() << "no GL ES 3.0 context: run under xvfb-run, or set TUMBRA_NO_GL to skip";
        }
        auto screen = platform_->resources().find("shaders/screen.frag");
        ASSERT_TRUE(screen) << "shaders/ not found";
        renderer_ =
            std::make_unique<gfx::gl::Renderer>(gfx::gl::shader_files(screen->parent_path().string()));
    }

    // Draws the list with the given target as the only pass of interest and reads it back.
    gfx::Image render(const std::shared_ptr<gfx::Texture>& target, float time = 0) {
        list_.end_target();
        renderer_->draw(list_, {platform_->drawable_size(), 1, time});
        return renderer_->read_pixels(target.get());
    }

    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<gfx::gl::Renderer> renderer_;
    gfx::DrawList list_;
};

// Colour distance in 0..255 steps, channel by channel.
inline int colour_diff(std::uint32_t a, gfx::Color b) {
    const std::uint32_t p = gfx::pack_rgba8(b);
    int worst = 0;
    for (int i = 0; i < 4; ++i)
        worst = std::max(worst, std::abs(static_cast<int>((a >> (8 * i)) & 0xff) -
                                         static_cast<int>((p >> (8 * i)) & 0xff)));
    return worst;
}

#define EXPECT_PIXEL(img, x, y, colour, tolerance)                             \
    EXPECT_LE(colour_diff((img).pixel_rgba8((x), (y)), (colour)), (tolerance)) \
        << "at " << (x) << "," << (y) << " got " << std::hex << (img).pixel_rgba8((x), (y))
