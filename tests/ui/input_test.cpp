// Pointer routing: hit testing, mouse filters, buttons and their press cancelling, long presses.
#include <gtest/gtest.h>

#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui_test.hpp"
#include "ui/widgets.hpp"

namespace {

using ui::MouseFilter;

// A control that records what reaches it and answers as told.
class Probe : public ui::Control {
  public:
    explicit Probe(bool accept) : accept_(accept) {}
    bool gui_input(const ui::PointerEvent& e) override {
        if (e.kind == ui::PointerKind::Down) ++downs;
        return accept_;
    }
    int downs = 0;

  private:
    bool accept_;
};

struct FilterCase {
    const char* name;
    MouseFilter child;
    bool child_accepts;
    MouseFilter parent;
    int child_downs, parent_downs, behind_downs;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterTable : public ::testing::TestWithParam<FilterCase> {};

// A parent over a control lying behind it; the child inside the parent is tapped.
TEST_P(FilterTable, RoutesThePress) {
    const FilterCase& c = GetParam();
    ui::UiTest t({200, 200});
    auto* behind = t.ui().root()->add<Probe>(true);
    behind->set_full_rect();
    auto* parent = t.ui().root()->add<Probe>(false);
    parent->set_full_rect();
    parent->mouse_filter = c.parent;
    auto* child = parent->add<Probe>(c.child_accepts);
    child->set_place({50, 50}, {50, 50});
    child->mouse_filter = c.child;
    t.tap_at({75, 75});
    EXPECT_EQ(child->downs, c.child_downs) << c.name;
    EXPECT_EQ(parent->downs, c.parent_downs) << c.name;
    EXPECT_EQ(behind->downs, c.behind_downs) << c.name;
}

const FilterCase FILTER_CASES[] = {
    {"stop: handled here", MouseFilter::Stop, true, MouseFilter::Stop, 1, 0, 0},
    {"stop: unhandled still stops", MouseFilter::Stop, false, MouseFilter::Pass, 1, 0, 0},
    {"pass: unhandled bubbles to the parent", MouseFilter::Pass, false, MouseFilter::Stop, 1, 1, 0},
    {"pass: handled goes no further", MouseFilter::Pass, true, MouseFilter::Stop, 1, 0, 0},
    {"ignore: skipped, the parent is hit", MouseFilter::Ignore, true, MouseFilter::Stop, 0, 1, 0},
    // Events bubble to parents, never to siblings lying behind.
    {"pass all the way: nothing behind is reached", MouseFilter::Pass, false, MouseFilter::Pass, 1, 1, 0},
    {"ignored parent, passing child", MouseFilter::Pass, false, MouseFilter::Ignore, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Filters, FilterTable, ::testing::ValuesIn(FILTER_CASES));

TEST(Input, IgnoredControlsLetTheTapThroughToWhatLiesBehind) {
    ui::UiTest t({200, 200});
    auto* behind = t.ui().root()->add<Probe>(true);
    behind->set_full_rect();
    auto* cover = t.ui().layer(5)->add<ui::ColorRect>(gfx::hex(0, 0.5f));
    cover->set_full_rect();
    cover->mouse_filter = MouseFilter::Ignore;
    t.tap_at({10, 10});
    EXPECT_EQ(behind->downs, 1);
    cover->mouse_filter = MouseFilter::Stop;  // a higher layer that stops takes it
    t.tap_at({10, 10});
    EXPECT_EQ(behind->downs, 1);
}

TEST(Input, ChildrenOfAnIgnoringControlAreStillHit) {
    ui::UiTest t({200, 200});
    auto* holder = t.ui().root()->add<ui::Control>();
    holder->set_full_rect();
    holder->mouse_filter = MouseFilter::Ignore;
    auto* b = holder->add<ui::Button>("OK");
    b->set_place({10, 10}, {50, 30});
    EXPECT_EQ(t.ui().hit({20, 20}), b);
    EXPECT_EQ(t.ui().hit({150, 150}), nullptr);
    b->set_visible(false);
    EXPECT_EQ(t.ui().hit({20, 20}), nullptr);
}

TEST(Input, ScaledControlsAreHitWhereTheyAreDrawn) {
    ui::UiTest t({200, 200});
    auto* b = t.ui().root()->add<ui::Button>("OK");
    b->set_place({0, 0}, {100, 100});
    b->scale = {0.5f, 0.5f};
    b->pivot_at_center = true;  // drawn from 25 to 75
    EXPECT_EQ(t.ui().hit({30, 30}), b);
    EXPECT_EQ(t.ui().hit({10, 10}), nullptr);
}

class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() : t({300, 300}) {
        button = t.ui().root()->add<ui::Button>("BUY");
        button->set_place({100, 100}, {80, 40});
        button->on_pressed = [this] { ++taps; };
    }
    ui::UiTest t;
    ui::Button* button;
    int taps = 0;
};

TEST_F(ButtonTest, ActivatesOnReleaseOverIt) {
    t.press(button);
    EXPECT_EQ(button->state(), ui::Button::Pressed);
    EXPECT_EQ(taps, 0);
    t.release_at({140, 120});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->state(), ui::Button::Normal);
}

TEST_F(ButtonTest, ReleasingOutsideDoesNotActivate) {
    t.press(button);
    t.move_to({10, 10});
    EXPECT_EQ(button->state(), ui::Button::Normal);  // still held, drawn unpressed
    t.release_at({10, 10});
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonTest, DisabledDoesNothingAndShowsItsOffLook) {
    button->set_disabled(true);
    t.tap(button);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(button->state(), ui::Button::Disabled);
}

TEST_F(ButtonTest, CancelledPressDoesNotActivate) {
    int ups = 0;
    button->on_up = [&] { ++ups; };
    t.press(button);
    ui::Ui::cancel_presses_inside(t.ui().root());
    EXPECT_FALSE(button->is_pressing());
    EXPECT_EQ(ups, 1);  // the look springs back at the cancel, not at the release
    t.release_at(t.center_of(button));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(ups, 1);
}

TEST_F(ButtonTest, HoverLookFollowsTheMouse) {
    t.ui().pointer({.kind = ui::PointerKind::Move, .pos = {140, 120}});
    EXPECT_EQ(button->state(), ui::Button::Hover);
    t.ui().pointer({.kind = ui::PointerKind::Move, .pos = {10, 10}});
    EXPECT_EQ(button->state(), ui::Button::Normal);
}

TEST_F(ButtonTest, TapThatFreesTheButtonIsSafe) {
    button->on_pressed = [this] { t.ui().root()->remove_all_children(); };
    t.tap(button);
    EXPECT_TRUE(t.ui().root()->children().empty());
}

// A scroll page of buttons: a short drag still taps, a longer one scrolls and taps nothing.
class ScrollPageTest : public ::testing::Test {
  protected:
    ScrollPageTest() : t({300, 300}) {
        view = t.ui().root()->add<ui::ScrollContainer>();
        view->set_full_rect();
        auto* col = view->add<ui::VBox>(0);
        for (int i = 0; i < 30; ++i) {
            auto* b = col->add<ui::Button>("ROW " + std::to_string(i));
            b->set_custom_min_size({0, 50});
            b->on_pressed = [this, i] { tapped.push_back(i); };
        }
    }
    ui::UiTest t;
    ui::ScrollContainer* view;
    std::vector<int> tapped;
};

TEST_F(ScrollPageTest, DragOfEightPixelsIsStillATap) {
    t.drag(t.find_text("ROW 1"), {0, -8});
    EXPECT_EQ(tapped, std::vector<int>{1});
    EXPECT_EQ(view->scroll_v(), 0);
}

TEST_F(ScrollPageTest, LongerDragScrollsAndTapsNothing) {
    t.drag(t.find_text("ROW 2"), {0, -100}, 10);
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(view->scroll_v(), 100);
    // The release flings on in the drag's direction, by at most the fling limit.
    t.advance(1.0f);
    EXPECT_GT(view->scroll_v(), 100);
    EXPECT_LE(view->scroll_v(), 100 + ui::FLING_LIMIT);
}

TEST_F(ScrollPageTest, FlingNeverMovesMoreThanItsLimit) {
    // A very fast flick: 200 pixels in two frames.
    const glm::vec2 from = t.center_of(t.find_text("ROW 5"));
    t.press_at(from);
    t.ui().frame(1.0f / 60.0f);
    t.move_to(from + glm::vec2(0, -100));
    t.ui().frame(1.0f / 60.0f);
    t.move_to(from + glm::vec2(0, -200));
    t.release_at(from + glm::vec2(0, -200));
    t.advance(1.0f);
    EXPECT_EQ(view->scroll_v(), 200 + ui::FLING_LIMIT);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ScrollPageTest, WheelScrolls) {
    t.ui().pointer({.kind = ui::PointerKind::Wheel, .pos = {100, 100}, .wheel = {0, -2}});
    EXPECT_EQ(view->scroll_v(), 2 * view->wheel_step);
}

class LongPressTest : public ButtonTest {
  protected:
    LongPressTest() {
        button->on_long_press = [this] { ++holds; };
    }
    int holds = 0;
};

TEST_F(LongPressTest, HoldingOpensAndTheReleaseDoesNotTap) {
    t.long_press(button);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(LongPressTest, ShortPressIsATapOnly) {
    t.press(button);
    t.advance(0.3f);
    t.release_at(t.center_of(button));
    t.advance(0.5f);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(LongPressTest, MovingMoreThanTenPixelsForgetsTheHold) {
    const glm::vec2 at = t.center_of(button);
    t.press_at(at);
    t.move_to(at + glm::vec2(11, 0));
    t.advance(0.6f);
    EXPECT_EQ(holds, 0);
}

// A disabled button does nothing when tapped, but may say why; a press dragged off it, or held
// into a long press, says nothing.
TEST_F(ButtonTest, ATapOnADisabledButtonIsRefusedAloud) {
    int refused = 0;
    button->on_refused = [&] { ++refused; };
    button->set_disabled(true);
    t.tap(button);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(refused, 1);
    t.press(button);
    t.release_at({10, 10});
    EXPECT_EQ(refused, 1);
    t.long_press(button);
    EXPECT_EQ(refused, 1);
}

// Held still long enough, a button with nothing to explain forgets its press too: lifting the
// finger does not act (a long look at "SKIP THE SHOP" must not skip the shop).
TEST_F(ButtonTest, ALongPressIsNeverATap) {
    t.long_press(button);
    EXPECT_EQ(taps, 0);
    t.tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, ALongPressInsideAHolderDeliversNoTapToTheButton) {
    auto* holder = t.ui().root()->add<ui::Control>();
    holder->set_place({0, 200}, {300, 60});
    holder->mouse_filter = MouseFilter::Pass;
    int holds = 0;
    holder->on_long_press = [&] { ++holds; };
    auto* inner = holder->add<ui::Button>("SKIP");
    inner->set_place({10, 10}, {100, 40});
    int inner_taps = 0;
    inner->on_pressed = [&] { ++inner_taps; };
    t.settle();
    t.long_press(inner);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(inner_taps, 0);
}

TEST_F(LongPressTest, APressOnAnIgnoringChildReachesTheHolder) {
    auto* icon = button->add<ui::ColorRect>(gfx::WHITE, glm::vec2(20, 20));
    icon->mouse_filter = MouseFilter::Ignore;
    t.long_press(icon);
    EXPECT_EQ(holds, 1);
}

}  // namespace

namespace {

TEST(UiTestDriver, FindsVisibleControlsByTextOrName) {
    ui::UiTest t({300, 300});
    auto* col = t.ui().root()->add<ui::VBox>();
    col->set_full_rect();
    auto* play = col->add<ui::Button>("PLAY");
    play->name = "play";
    auto* hidden = col->add<ui::Control>();
    hidden->set_visible(false);
    hidden->add<ui::Button>("SECRET")->name = "secret";
    t.ui().layer(9)->add<ui::Button>("PLAY AGAIN");
    EXPECT_EQ(t.find_text("PLAY"), play);
    EXPECT_EQ(t.find_name("play"), play);
    EXPECT_EQ(t.find_text("SECRET"), nullptr);  // inside a hidden parent
    EXPECT_EQ(t.find_name("secret"), nullptr);
    EXPECT_EQ(t.find_all_containing("PLAY").size(), 2u);
    int taps = 0;
    play->on_pressed = [&] { ++taps; };
    t.tap(t.find_text("PLAY"));
    EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

TEST(ButtonLook, KeepsItsSizeWhilePressedAndItsContentSinks) {
    ui::UiTest t({300, 300});
    auto* row = t.ui().root()->add<ui::HBox>();
    row->set_place({0, 0}, {0, 0});
    auto* b = row->add<ui::Button>();
    auto up = ui::StyleBox::flat(gfx::WHITE);
    up.set_content(12, 4, 12, 4);
    auto down = up;
    down.set_content(12, 7, 12, 4);
    b->set_styles(up, up, down, up);
    auto* icon = b->add<ui::ColorRect>(gfx::BLACK, glm::vec2(20, 20));
    icon->mouse_filter = ui::MouseFilter::Ignore;
    t.settle();
    const glm::vec2 size = b->size();
    EXPECT_EQ(size, glm::vec2(44, 31));  // the larger frame's insets
    const float top = icon->position().y;
    t.press(b);
    t.settle();
    EXPECT_EQ(b->size(), size);
    EXPECT_EQ(icon->position().y, top + 3);
}

}  // namespace

namespace {

// A control that follows the pointer once pressed, as a slider or a dragged card would.
class Grip : public ui::Control {
  public:
    bool gui_input(const ui::PointerEvent& e) override {
        if (e.kind == ui::PointerKind::Down) held = true;
        if (e.kind == ui::PointerKind::Move && held) last = e.local;
        if (e.kind == ui::PointerKind::Up) held = false;
        return true;
    }
    bool held = false;
    glm::vec2 last{0.0f};
};

TEST(Input, APressedControlKeepsTheMovesAndTheReleaseOutsideItself) {
    ui::UiTest t({300, 300});
    auto* grip = t.ui().root()->add<Grip>();
    grip->set_place({10, 10}, {20, 20});
    auto* other = t.ui().root()->add<Probe>(true);
    other->set_place({100, 100}, {100, 100});
    t.drag(grip, {150, 150});
    EXPECT_EQ(grip->last, glm::vec2(20 + 150 - 10, 20 + 150 - 10));  // local to the grip
    EXPECT_FALSE(grip->held);
    EXPECT_EQ(other->downs, 0);
}

TEST(Input, WindowHookSeesEveryEventFirst) {
    ui::UiTest t({300, 300});
    auto* b = t.ui().root()->add<ui::Button>("OK");
    b->set_place({0, 0}, {100, 100});
    int taps = 0, seen = 0;
    b->on_pressed = [&] { ++taps; };
    t.ui().input_hook = [&](const ui::PointerEvent& e) {
        ++seen;
        return e.kind == ui::PointerKind::Down;  // a coach that blocks presses
    };
    t.tap(b);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(taps, 0);
}

// A toast's reading time keeps frames coming, but it is nothing a player waits for before the next
// move; a control that only follows others (the coach's bubble) is no motion of its own.
TEST_F(LongPressTest, ReadingTimeAndFollowersAreNoMotionToWaitFor) {
    auto* follower = t.ui().root()->add<ui::Control>();
    follower->set_processing(true);
    follower->set_follower(true);
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Still);
    auto read = t.ui().tween(follower);
    read->set_real_time();
    read->interval(2.0f);
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Moving);
    EXPECT_EQ(t.ui().motion_on_game_clock(), ui::Ui::Motion::Still);
    t.ui().tween(follower)->interval(0.5f);
    EXPECT_EQ(t.ui().motion_on_game_clock(), ui::Ui::Motion::Moving);
}

}  // namespace

// At four times the game speed a timer and a tween run four times faster, but a long press still
// takes as long to hold and a real-time tween (a toast's reading time) keeps the platform's pace.
TEST_F(LongPressTest, GameSpeedLeavesTheHandsAndTheReadingTimeAlone) {
    t.ui().set_time_scale(4);
    bool timer = false;
    t.ui().after(1.0f, [&] { timer = true; });
    auto game = t.ui().tween();
    auto read = t.ui().tween();
    read->set_real_time();
    float g = 0, r = 0;
    game->property(ui::props::make<float>(
                       button, [&](ui::Button&) { return g; }, [&](ui::Button&, float v) { g = v; }),
                   1.0f, 1.0f);
    read->property(ui::props::make<float>(
                       button, [&](ui::Button&) { return r; }, [&](ui::Button&, float v) { r = v; }),
                   1.0f, 1.0f);
    t.press(button);
    t.advance(0.3f);
    EXPECT_TRUE(timer);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_NEAR(r, 0.3f, 0.02f);
    EXPECT_EQ(holds, 0);  // 0.3 s is no long press at any speed
    t.advance(0.2f);
    EXPECT_EQ(holds, 1);
}

// Reduced motion: ambient tweens hold still and the frames may rest.
TEST_F(LongPressTest, StillAmbienceLetsTheFramesRest) {
    auto breathe = t.ui().tween(button);
    breathe->set_loops(0).set_ambient();
    breathe->property(ui::props::scale(button), glm::vec2(1.1f), 0.5f);
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Ambient);
    t.ui().set_still_ambience(true);
    t.advance(0.25f);
    EXPECT_EQ(button->scale, glm::vec2(1.0f));
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Still);
}
