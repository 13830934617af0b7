// The Ui on the platform's frame loop: timers keep the platform's time even across rests.
#include "ui/frame_bridge.hpp"

#include <gtest/gtest.h>

#include "platform/null/null_platform.hpp"
#include "ui/button.hpp"

namespace {

TEST(FrameBridge, TimersFallDueOnThePlatformClockAndPointerEventsArrive) {
    platform::NullPlatform p({.window_size = {200, 200}});
    platform::FrameLoop loop(p);
    ui::Ui u(p.window_size());
    ui::FrameBridge bridge(u, p, loop);
    bool fired = false;
    EXPECT_FALSE(bridge.update(0));
    u.after(0.45f, [&] { fired = true; });
    // The loop rests, so frames come with no time step; the clock still moves on.
    p.advance_clock(300);
    bridge.update(0);
    EXPECT_FALSE(fired);
    p.advance_clock(200);
    bridge.update(0);
    EXPECT_TRUE(fired);

    auto* b = u.root()->add<ui::Button>("OK");
    b->set_place({10, 10}, {50, 30});
    int taps = 0;
    b->on_pressed = [&] { ++taps; };
    bridge.update(0);
    bridge.event({platform::EventType::PointerDown, 0, {20, 20}});
    bridge.event({platform::EventType::PointerUp, 0, {20, 20}});
    EXPECT_EQ(taps, 1);
    bridge.event({platform::EventType::Resize, 0, {}});
    u.tween(b)->property(ui::props::opacity(b), 0.0f, 1.0f);
    EXPECT_TRUE(bridge.update(0.016));  // animating
}

}  // namespace
