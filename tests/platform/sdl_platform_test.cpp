#include "platform/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No sound card in CI: SDL's dummy driver still runs the callback at the device's pace.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        p = platform::make_sdl_platform({.title = "tumbra test", .window_size = {450, 900}, .hidden = true});
        if (!p) {
            if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no display (TUMBRA_NO_GL is set)";
            FAIL() << "no window with GL ES 3.0: run under xvfb-run, or set TUMBRA_NO_GL to skip";
        }
        platform::Event e;
        while (p->poll_event(e)) {
        }  // the window's own start-up events
    }

    std::vector<platform::Event> drain() {
        std::vector<platform::Event> out;
        platform::Event e;
        while (p->poll_event(e)) out.push_back(e);
        return out;
    }

    std::unique_ptr<platform::Platform> p;
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowWithGl) {
    EXPECT_TRUE(p->has_gl());
    const glm::vec2 size = p->window_size();
    EXPECT_GT(size.y, size.x);
    EXPECT_GE(p->pixel_scale(), 1.0f);
    EXPECT_FALSE(p->is_mobile());
    const auto insets = p->safe_insets();
    EXPECT_EQ(insets.top + insets.bottom + insets.left + insets.right, 0);
    p->vibrate(50);  // nothing to vibrate on a desktop, and no harm
    EXPECT_FALSE(p->locale_language().empty());
    EXPECT_FALSE(p->data_dir().empty());
}

TEST_F(SdlPlatformTest, TouchAndMouseComeThroughOnePointerPath) {
    const glm::vec2 win = p->window_size();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // The mouse event SDL would make up for the same touch is not delivered a second time.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&synthetic);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONUP;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 30;
    mouse.button.y = 40;
    SDL_PushEvent(&mouse);
    SDL_Event right = mouse;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);

    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, platform::EventType::PointerDown);
    EXPECT_TRUE(events[0].touch);
    EXPECT_GT(events[0].pointer, 0);
    EXPECT_NEAR(events[0].pos.x, win.x * 0.5f, 1e-3);
    EXPECT_NEAR(events[0].pos.y, win.y * 0.25f, 1e-3);
    EXPECT_EQ(events[1].type, platform::EventType::PointerUp);
    EXPECT_EQ(events[1].pointer, 0);
    EXPECT_FALSE(events[1].touch);
    EXPECT_EQ(events[1].pos, glm::vec2(30, 40));
}

TEST_F(SdlPlatformTest, EscapeIsBackAndQuitIsQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, platform::EventType::Back);
    EXPECT_EQ(events[1].type, platform::EventType::Quit);
}

TEST_F(SdlPlatformTest, ClockIsMonotonicAndWaitReturns) {
    const auto a = p->now_ms();
    p->wait_event(20);
    EXPECT_GE(p->now_ms(), a);
}

TEST_F(SdlPlatformTest, AudioCallbackIsFedStereoFrames) {
    std::atomic<int> frames{0};
    if (!p->open_audio([&](float* out, int n) {
            for (int i = 0; i < n * platform::AUDIO_CHANNELS; ++i) out[i] = 0.0f;
            frames += n;
        }))
        GTEST_SKIP() << "no audio device: " << SDL_GetError();
    for (int i = 0; i < 200 && frames.load() == 0; ++i) SDL_Delay(10);
    p->lock_audio();
    const int seen = frames.load();
    p->unlock_audio();
    EXPECT_GT(seen, 0);
    p->close_audio();
}

}  // namespace
