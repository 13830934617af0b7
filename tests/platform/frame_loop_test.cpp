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

TEST_F(FrameLoopTest, QuitEventStopsTheLoop) {
    p->push_event({platform::EventType::Quit});
    loop.run(c.handlers());
    EXPECT_FALSE(loop.running());
    EXPECT_EQ(c.events, 1);
    EXPECT_FALSE(loop.step(c.handlers()));
}

}  // namespace
