#include "platform/frame_loop.hpp"

#include <gtest/gtest.h>

#include "platform/null/null_platform.hpp"

namespace {

struct Counter {
    int events = 0, updates = 0, draws = 0;
    bool animate = false;
    std::vector<double> steps;
    platform::FrameLoop::Handlers handlers() {
        return {[this](const platform::Event&) { ++events; },
                [this](double dt) {
                    ++updates;
                    steps.push_back(dt);
                    return animate;
                },
                [this] { ++draws; }};
    }
};

class FrameLoopTest : public ::testing::Test {
  protected:
    std::unique_ptr<platform::NullPlatform> p = platform::make_null_platform();
    platform::FrameLoop loop{*p};
    Counter c;
};

TEST_F(FrameLoopTest, RestsWhenNothingMoves) {
    EXPECT_TRUE(loop.step(c.handlers()));  // the first frame is always drawn
    EXPECT_TRUE(p->waits().empty());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(loop.step(c.handlers()));
    EXPECT_EQ(c.draws, 1);
    ASSERT_EQ(p->waits().size(), 5u);
    EXPECT_EQ(p->waits()[0], platform::FrameLoop::IDLE_WAIT_MS);
}

TEST_F(FrameLoopTest, InputAndRedrawRequestsBringAFrame) {
    loop.step(c.handlers());
    p->tap({5, 5});
    EXPECT_TRUE(loop.step(c.handlers()));
    EXPECT_EQ(c.events, 2);
    loop.request_redraw();
    EXPECT_TRUE(loop.step(c.handlers()));
    EXPECT_EQ(c.draws, 3);
    EXPECT_EQ(p->frames_shown(), 3);
}

TEST_F(FrameLoopTest, AnimationKeepsFramesComingWithoutWaiting) {
    c.animate = true;
    loop.step(c.handlers());
    const auto waits = p->waits().size();
    for (int i = 0; i < 3; ++i) {
        p->advance_clock(16);
        EXPECT_TRUE(loop.step(c.handlers()));
    }
    EXPECT_EQ(p->waits().size(), waits);
    EXPECT_DOUBLE_EQ(c.steps.back(), 0.016);
    // Once the animation ends, the loop rests again.
    c.animate = false;
    loop.step(c.handlers());
    EXPECT_FALSE(loop.step(c.handlers()));
}

TEST_F(FrameLoopTest, AnimatingFramesWaitOutTheRestOfTheFrameWhenSwappingDoesNot) {
    c.animate = true;
    loop.step(c.handlers());
    p->advance_clock(4);  // the frame took 4 ms and the swap returned at once
    EXPECT_TRUE(loop.step(c.handlers()));
    ASSERT_FALSE(p->waits().empty());
    EXPECT_EQ(p->waits().back(), platform::FrameLoop::MIN_FRAME_MS - 4);
    EXPECT_DOUBLE_EQ(c.steps.back(), platform::FrameLoop::MIN_FRAME_MS / 1000.0);
}

TEST_F(FrameLoopTest, StepsAreCappedAndStartAtZeroAfterARest) {
    loop.step(c.handlers());
    p->advance_clock(5000);
    p->tap({1, 1});
    c.animate = true;
    loop.step(c.handlers());
    EXPECT_DOUBLE_EQ(c.steps.back(), 0.0);
    p->advance_clock(3000);  // a stall
    loop.step(c.handlers());
    EXPECT_DOUBLE_EQ(c.steps.back(), platform::FrameLoop::MAX_STEP_SECONDS);
}

TEST_F(FrameLoopTest, WakeTimeEndsTheRestAtThatTime) {
    loop.step(c.handlers());
    loop.wake_at(300);
    loop.wake_at(900);  // the earliest counts
    EXPECT_TRUE(loop.step(c.handlers()));
    EXPECT_EQ(p->waits().back(), 300);
    EXPECT_EQ(p->now_ms(), 300u);
    EXPECT_EQ(c.draws, 2);
}

// Dust alone keeps frames coming at the ambient rate, then the loop rests entirely until the
// first input, which brings the dust back at once.
TEST_F(FrameLoopTest, AmbienceAloneIsCappedThenRestsUntilInput) {
    platform::FrameLoop::Handlers h = c.handlers();
    h.update = [&](double) {
        ++c.updates;
        loop.set_ambient_only(true);
        return true;
    };
    // Frames drawn while the clock runs for `ms` on its own (a rest's naps advance it too).
    auto frames_over = [&](std::uint64_t ms) {
        const std::uint64_t end = p->now_ms() + ms;
        int frames = 0;
        while (p->now_ms() < end) frames += loop.step(h) ? 1 : 0;
        return frames;
    };
    constexpr int REST = platform::FrameLoop::REST_AFTER_MS;
    const int first_ten_seconds = frames_over(10000);
    EXPECT_GE(first_ten_seconds, 250);
    EXPECT_LE(first_ten_seconds, 300);
    EXPECT_FALSE(loop.resting());
    frames_over(REST - 10000);
    EXPECT_TRUE(loop.resting());
    EXPECT_EQ(frames_over(60000), 0);
    EXPECT_EQ(p->waits().back(), platform::FrameLoop::IDLE_WAIT_MS);

    p->tap({5, 5});
    EXPECT_TRUE(loop.step(h));
    EXPECT_FALSE(loop.resting());
    EXPECT_GE(frames_over(1000), 25);  // the ambience runs again for its whole time
    frames_over(REST - 2000);
    EXPECT_FALSE(loop.resting());
    frames_over(2000);
    EXPECT_TRUE(loop.resting());

    // A wake time while resting draws its frame and the rest goes on; a redraw request is a change.
    loop.wake_at(p->now_ms() + 500);
    EXPECT_EQ(frames_over(2000), 1);
    EXPECT_TRUE(loop.resting());
    loop.request_redraw();
    EXPECT_TRUE(loop.step(h));
    EXPECT_FALSE(loop.resting());
}

// Real motion (a die tumbling, a tween) is never put to rest, however long it lasts.
TEST_F(FrameLoopTest, RealMotionNeverRests) {
    c.animate = true;
    for (int i = 0; i < 2000; ++i) {
        p->advance_clock(16);
        EXPECT_TRUE(loop.step(c.handlers()));
    }
    EXPECT_FALSE(loop.resting());
}

// Music decoding runs on every turn, frame or none, and a rest's naps are as short as it asks.
TEST_F(FrameLoopTest, BackgroundWorkRunsEveryTurnAndShortensTheNaps) {
    int turns = 0;
    platform::FrameLoop::Handlers h = c.handlers();
    h.background = [&] {
        ++turns;
        return 100;
    };
    for (int i = 0; i < 5; ++i) loop.step(h);
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(c.draws, 1);
    ASSERT_EQ(p->waits().size(), 4u);
    EXPECT_EQ(p->waits().back(), 100);
}

TEST_F(FrameLoopTest, QuitEventStopsTheLoop) {
    p->push_event({platform::EventType::Quit});
    loop.run(c.handlers());
    EXPECT_FALSE(loop.running());
    EXPECT_EQ(c.events, 1);
    EXPECT_FALSE(loop.step(c.handlers()));
}

}  // namespace
