// Tween timing and easing, timers and deferred work on the virtual clock.
#include <gtest/gtest.h>

#include "ui/ui_test.hpp"

namespace {

using ui::Ease;
using ui::Trans;

struct EaseCase {
    Trans trans;
    Ease how;
    // t is the share of the time that has passed, from 0 to 1, and expected is the share of the
    // way covered by then.
    float t, expected;
};

// Prints the enums as numbers, so a failing row has to be matched to the table by their values.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << "trans " << static_cast<int>(c.trans) << " ease " << static_cast<int>(c.how) << " at " << c.t;
}

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, Value) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(ui::ease(c.t, c.trans, c.how), c.expected, 1e-4f);
}

// Quad InOut joins two halves: 2 × 0.25² = 0.125 at a quarter, and 1 - 2 × 0.25² = 0.875 at three
// quarters. Out is In mirrored, so the two Back values at 0.5 add up to 1. The rows at 0 and 1
// check that Back still starts and ends exactly on the mark.
const EaseCase EASE_CASES[] = {
    {Trans::Linear, Ease::In, 0.25f, 0.25f},
    {Trans::Linear, Ease::InOut, 0.7f, 0.7f},
    {Trans::Quad, Ease::In, 0.5f, 0.25f},
    {Trans::Quad, Ease::Out, 0.5f, 0.75f},
    {Trans::Quad, Ease::InOut, 0.25f, 0.125f},
    {Trans::Quad, Ease::InOut, 0.75f, 0.875f},
    {Trans::Sine, Ease::In, 0.5f, 1.0f - 0.70710678f},
    {Trans::Sine, Ease::Out, 0.5f, 0.70710678f},
    {Trans::Sine, Ease::InOut, 0.5f, 0.5f},
    {Trans::Cubic, Ease::Out, 0.5f, 0.875f},
    // Back dips below 0 going in and overshoots 1 coming out.
    {Trans::Back, Ease::In, 0.5f, -0.0876975f},
    {Trans::Back, Ease::Out, 0.5f, 1.0876975f},
    {Trans::Back, Ease::Out, 1.0f, 1.0f},
    {Trans::Back, Ease::In, 0.0f, 0.0f},
    {Trans::Sine, Ease::Out, 2.0f, 1.0f},  // clamped
};

INSTANTIATE_TEST_SUITE_P(Curves, EaseTable, ::testing::ValuesIn(EASE_CASES));

class TweenTest : public ::testing::Test {
  protected:
    // The tree in t owns the control, and c only points to it. A test that removes c from the root
    // must not use it afterwards.
    TweenTest() : t({100, 100}) { c = t.ui().root()->add<ui::Control>(); }
    ui::UiTest t;
    ui::Control* c;
};

TEST_F(TweenTest, PropertyReachesItsValueOnTime) {
    c->modulate.a = 0;
    t.ui().tween(c)->property(ui::props::opacity(c), 1.0f, 0.2f);
    // The second argument is the length of one frame, so this runs two frames of 0.05 s and stops
    // halfway through the tween.
    t.advance(0.1f, 0.05f);
    EXPECT_NEAR(c->modulate.a, 0.5f, 1e-4f);
    t.advance(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(c->modulate.a, 1.0f);
    // A finished tween is taken off the list without being killed.
    EXPECT_EQ(t.ui().running_tweens(), 0u);
}

TEST_F(TweenTest, EasedValueMidway) {
    // from sets the start value in place of the control's current one. Halfway through, Quad Out
    // has covered 0.75 of the way, so a quarter of the 6 pixels is left: 1.5.
    t.ui()
        .tween(c)
        ->property(ui::props::translation(c), glm::vec2(0, 0), 0.16f)
        .from(glm::vec2(0, 6))
        .trans(Trans::Quad)
        .ease(Ease::Out);
    t.advance(0.08f, 0.04f);
    EXPECT_NEAR(c->translation.y, 6.0f * (1 - 0.75f), 1e-4f);
}

TEST_F(TweenTest, SequenceRunsStepsOneAfterAnotherCarryingLeftoverTime) {
    auto tw = t.ui().tween(c);
    tw->property(ui::props::scale(c), glm::vec2(0.95f, 0.93f), 0.05f);
    tw->property(ui::props::scale(c), glm::vec2(1.0f), 0.2f);
    // One long frame lands inside the second step at 0.05 of its 0.2.
    t.advance(0.1f, 0.1f);
    // The first step uses up 0.05 s of the frame and the other 0.05 s goes to the second. That is
    // a quarter of its 0.2 s, so the scale is 0.95 + 0.05 × 0.25 = 0.9625.
    EXPECT_NEAR(c->scale.x, 0.95f + 0.05f * 0.25f, 1e-4f);
}

TEST_F(TweenTest, ParallelTweenersRunTogetherAndTheStepEndsWithTheLongest) {
    auto tw = t.ui().tween(c);
    tw->set_parallel();
    tw->property(ui::props::opacity(c), 0.0f, 0.1f);
    tw->property(ui::props::rotation(c), 1.0f, 0.4f);
    bool done = false;
    // Turning parallel off puts the callback in a step of its own, which waits for both tweeners.
    // It is due at 0.4 s, the longer of the two, so it has not run at 0.2 s but has by 0.45 s.
    tw->set_parallel(false).callback([&] { done = true; });
    t.advance(0.2f, 0.05f);
    EXPECT_FLOAT_EQ(c->modulate.a, 0.0f);
    EXPECT_NEAR(c->rotation, 0.5f, 1e-4f);
    EXPECT_FALSE(done);
    t.advance(0.25f, 0.05f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayAndStartValueTakenWhenTheTweenerStarts) {
    auto tw = t.ui().tween(c);
    tw->property(ui::props::opacity(c), 0.0f, 0.1f).delay(0.1f);
    t.advance(0.05f, 0.05f);
    c->modulate.a = 0.5f;  // changed during the delay: the tween starts from here
    t.advance(0.1f, 0.05f);
    // Of the 0.15 s, 0.1 s is the delay, so the tween is halfway from 0.5 to 0. Had it taken its
    // start value of 1 when it was made, this would be 0.5.
    EXPECT_NEAR(c->modulate.a, 0.25f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopKeepsGoingAndDiesWithItsOwner) {
    auto tw = t.ui().tween(c);
    // Called with no count, this repeats without end, so the tween never finishes by itself.
    tw->set_loops();
    tw->set_trans(Trans::Sine);
    tw->property(ui::props::self_modulate(c), gfx::Color(1.12f, 1.12f, 1.12f, 1), 0.7f);
    tw->property(ui::props::self_modulate(c), gfx::WHITE, 0.7f);
    // One round takes 1.4 s, so 3.5 s is two rounds and the whole first step of the third.
    t.advance(3.5f, 0.05f);
    EXPECT_EQ(t.ui().running_tweens(), 1u);
    EXPECT_NEAR(c->self_modulate.r, 1.12f, 1e-3f);  // 3.5 s: at the top of the third rise
    // Removing the owner is what ends the endless tween; it is gone after the next frames.
    t.ui().root()->remove_child(c);
    t.advance(0.1f);
    EXPECT_EQ(t.ui().running_tweens(), 0u);
}

TEST_F(TweenTest, KilledTweenStopsWhereItIs) {
    auto tw = t.ui().tween(c);
    tw->property(ui::props::opacity(c), 0.0f, 1.0f);
    t.advance(0.5f, 0.25f);
    tw->kill();
    t.advance(1.0f);
    // A kill neither jumps to the end value nor goes back to the start: the opacity stays where
    // 0.5 s of 1 s had brought it.
    EXPECT_NEAR(c->modulate.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CountingMethodTween) {
    int shown = -1;
    // A method has no value to read, so the start of 10 is given here. Halfway to 30 it is called
    // with 20. Rounding matters, as a plain cast would turn 19.999 into 19.
    t.ui().tween(c)->property(ui::props::method(
                                  c, [&](float v) { shown = static_cast<int>(std::lround(v)); }, 10.0f),
                              30.0f, 0.4f);
    t.advance(0.2f, 0.1f);
    EXPECT_EQ(shown, 20);
    // Runs past the end of the 0.4 s; the last call still gets exactly the end value.
    t.advance(0.3f);
    EXPECT_EQ(shown, 30);
}

TEST_F(TweenTest, TimersFireOnceInOrderAndOwnedOnesDieWithTheirOwner) {
    std::vector<int> fired;
    // The latest timer is added first, so the order 3, 1 would show up if timers fired as added
    // and not by the time they are due.
    t.ui().after(0.3f, [&] { fired.push_back(3); });
    t.ui().after(0.1f, [&] { fired.push_back(1); });
    const auto cancelled = t.ui().after(0.2f, [&] { fired.push_back(2); });
    // Due at the same time as the cancelled one but tied to c, so it has to vanish when c is
    // removed below.
    t.ui().after(
        0.2f, [&] { fired.push_back(99); }, c);
    t.ui().cancel_timer(cancelled);
    t.ui().root()->remove_child(c);
    t.advance(0.09f);
    EXPECT_TRUE(fired.empty());
    t.advance(0.5f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST_F(TweenTest, DeferredWorkRunsAtTheEndOfTheFrameAfterLayout) {
    auto* box = t.ui().root()->add<ui::Control>();
    box->set_full_rect();
    // A size no layout gives, so the check can tell that the deferred work has not run yet.
    glm::vec2 seen{-1};
    t.ui().defer([&] { seen = box->size(); }, box);
    EXPECT_EQ(seen, glm::vec2(-1));
    // The frame lays the box out before it runs the deferred work, which is why the size seen is
    // the full window and not the one from before.
    t.ui().frame(0.016f);
    EXPECT_EQ(seen, glm::vec2(100, 100));
}

TEST_F(TweenTest, QueueFreeRemovesAtTheEndOfTheFrame) {
    c->queue_free();
    // The control stays in the tree until the frame ends, so c is still valid here.
    EXPECT_EQ(t.ui().root()->children().size(), 1u);
    t.settle();
    EXPECT_TRUE(t.ui().root()->children().empty());
}

}  // namespace
