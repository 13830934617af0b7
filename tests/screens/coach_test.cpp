// The tutorial coach: what it lets through, how its steps move on, and how the tutorial ends.
#include "coach_fixture.hpp"
#include "screens/coach/tut_steps.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"

namespace {

using screens::TUT;

class Coaching : public CoachTest {
  public:
    // Plays the coach's steps until the given one is on.
    void to(int step) {
        while (tstep() < step && coach().active()) {
            const int before = tstep();
            perform();
            ASSERT_EQ(tstep(), before + 1) << "stuck at step " << before;
        }
    }
    float dim() {
        auto* d = named("coach_dim");
        const auto* v = d && d->material ? d->material->get("dim") : nullptr;
        return v ? std::get<float>(*v) : -1;
    }
};

TEST_F(Coaching, TheStepsAreTheTutorialsFiftySeven) {
    EXPECT_EQ(TUT.size(), 57u);
    EXPECT_EQ(TUT[5].do_, "play");
    EXPECT_EQ(TUT[41].at, "die:4");
    EXPECT_EQ(TUT[56].do_, "next");
    EXPECT_EQ(screens::hold_dice(TUT[30]), (std::vector<int>{0, 1, 3}));
    for (const auto& s : TUT) {
        EXPECT_FALSE(s.say.empty());
        // Only a "hold" step finds its target from the dice.
        EXPECT_EQ(s.do_ == "hold", s.at.empty() && !s.arg.empty()) << s.say;
    }
}

TEST_F(Coaching, ATapOutsideTheSpotlightDoesNothingAndTheExitButtonAlwaysAnswers) {
    start_tutorial();
    to(5);  // "Tap PLAY to start the Point."
    ASSERT_EQ(coach().target(), "play");
    const auto play = *coach().target_rect();
    // Well clear of the PLAY button: on the ladder of Nights.
    tap_at({size_.x / 2, play.pos.y - 60});
    EXPECT_EQ(tstep(), 5);
    EXPECT_EQ(game->run()->s.phase, Phase::Select);
    EXPECT_TRUE(coach().blocks({4, 4}));
    EXPECT_FALSE(coach().blocks(play.pos + play.size * 0.5f));
    // Just outside the button, within 8 pixels, still counts as on it.
    EXPECT_FALSE(coach().blocks(play.pos + glm::vec2(-6, -6)));
    EXPECT_TRUE(coach().blocks(play.pos + glm::vec2(-10, 0)));

    tap("coach_exit");
    EXPECT_TRUE(shows("TAP AGAIN TO EXIT"));
    EXPECT_TRUE(game->run());
    // Left alone, it asks again from the start.
    driver->advance(2.6f);
    EXPECT_TRUE(shows("EXIT TUTORIAL"));
    tap("coach_exit");
    EXPECT_TRUE(game->run());

    // While the coach waits after the Point starts, every press is swallowed.
    tap_at(target_center());
    driver->advance(0.05f);
    EXPECT_EQ(tstep(), 6);
    EXPECT_TRUE(coach().waiting());
    EXPECT_TRUE(coach().blocks({size_.x / 2, size_.y / 2}));
}

TEST_F(Coaching, TheHoldStepsArrowMovesOnAndBack) {
    start_tutorial();
    to(8);  // "Two 4s already! Tap both of them to hold them."
    EXPECT_EQ(coach().target(), "die:0");
    const auto first = *coach().target_rect();
    tap_at(target_center());
    EXPECT_TRUE(game->run()->s.dice[0].held);
    EXPECT_EQ(tstep(), 8);
    EXPECT_EQ(coach().target(), "die:1");
    EXPECT_NE(coach().target_rect()->pos.x, first.pos.x);
    // Letting the first 4 go makes it the target again.
    session::SetUp::run(game->session()).hold(0);
    game->refresh();
    driver->advance(0.1f);
    EXPECT_EQ(coach().target(), "die:0");
    EXPECT_EQ(tstep(), 8);
    tap_at(target_center());
    tap_at(target_center());
    EXPECT_EQ(tstep(), 9);
}

TEST_F(Coaching, TheBubbleSitsAboveItsTargetExceptUnderTheRollButton) {
    start_tutorial();
    to(7);  // the scorecard, low on the screen: the bubble above it
    auto bubble = [this] { return named("coach_bubble")->global_rect(); };
    auto target = *coach().target_rect();
    EXPECT_FLOAT_EQ(bubble().end().y, target.pos.y - 26);
    auto* arrow = named("coach_arrow");
    EXPECT_FLOAT_EQ(arrow->global_rect().end().y, target.pos.y - 8);
    to(9);  // "roll": always below, with the arrow pointing up from it
    target = *coach().target_rect();
    EXPECT_FLOAT_EQ(bubble().pos.y, target.end().y + 14);
    EXPECT_FLOAT_EQ(named("coach_arrow")->global_rect().pos.y, target.end().y + 8);
    EXPECT_GE(bubble().pos.x, 8);
    EXPECT_LE(bubble().end().x, size_.x - 8);
}

TEST_F(Coaching, AScoreHoldsTheCoachBackOnlyUntilItsReplayAndSlamsAreDone) {
    start_tutorial();
    to(15);  // score Fours
    tap_at(target_center());
    ASSERT_TRUE(game->busy());
    EXPECT_TRUE(coach().waiting());
    EXPECT_EQ(coach().overlay(), nullptr);
    float t = 0;
    for (; t < 30 && (game->busy() || coach().waiting()); t += 0.1f) driver->advance(0.1f);
    EXPECT_LT(t, 10);
    EXPECT_EQ(tstep(), 16);
    driver->advance(0.1f);
    EXPECT_NE(coach().overlay(), nullptr);
}

TEST_F(Coaching, OnlyTheReportTheStepAsksForMovesItOn) {
    start_tutorial();
    to(14);  // select Fours
    game->_tut("select", "n3");
    game->_tut("score", "n4");
    game->_tut("roll");
    EXPECT_EQ(tstep(), 14);
    game->_tut("select", "n4");
    EXPECT_EQ(tstep(), 15);
}

TEST_F(Coaching, ExitingWithTwoTapsLeavesTheSavedRunAsItWas) {
    tap("LET'S PLAY!  ▸");
    tap("PLAY");
    ASSERT_EQ(game->run()->s.phase, Phase::Play);
    game->go(screens::View::Menu);
    const std::string saved = storage.files.at("run.json");
    start_tutorial();
    to(9);
    tap("coach_exit");
    tap("coach_exit");
    EXPECT_EQ(game->view(), screens::View::Menu);
    EXPECT_FALSE(game->run());
    EXPECT_FALSE(coach().overlay());
    EXPECT_EQ(storage.files.at("run.json"), saved);
    EXPECT_TRUE(meta->profile().tutorialDone);
    for (const char* tip : {"hold", "score", "shop"}) EXPECT_TRUE(meta->tip_seen(tip)) << tip;
    // The profile on disk says so too, and the menu no longer offers the tutorial first.
    restart();
    EXPECT_TRUE(meta->profile().tutorialDone);
    EXPECT_FALSE(shows("NEW HERE? PLAY THE TUTORIAL  ▸"));
}

TEST_F(Coaching, FinishingWithoutASavedRunStartsTheFirstRealRun) {
    start_tutorial();
    session::SetUp::run(game->session()).s.tstep = 56;
    game->refresh();
    settle();
    ASSERT_EQ(def().say, TUT[56].say);
    perform();
    ASSERT_TRUE(game->run());
    const auto& s = session::SetUp::run(game->session()).s;
    EXPECT_FALSE(s.tutorial.value_or(false));
    EXPECT_EQ(s.set, "standard");
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.phase, Phase::Select);
    EXPECT_EQ(game->view(), screens::View::Game);
    EXPECT_FALSE(coach().overlay());
    EXPECT_TRUE(meta->profile().tutorialDone);
    // A real run is saved as it goes.
    EXPECT_TRUE(storage.files.count("run.json"));
}

TEST_F(Coaching, FinishingWithASavedRunReturnsToTheMenu) {
    tap("LET'S PLAY!  ▸");
    game->go(screens::View::Menu);
    const std::string saved = storage.files.at("run.json");
    start_tutorial();
    session::SetUp::run(game->session()).s.tstep = 56;
    game->refresh();
    settle();
    perform();
    EXPECT_EQ(game->view(), screens::View::Menu);
    EXPECT_FALSE(game->run());
    EXPECT_EQ(storage.files.at("run.json"), saved);
}

TEST_F(Coaching, AClearStepDimsNothingAndRestsItsBubbleLow) {
    start_tutorial();
    EXPECT_FLOAT_EQ(dim(), 0.45f);  // a "next" step with nothing to point at
    to(1);
    EXPECT_FLOAT_EQ(dim(), 0.62f);
    session::SetUp::run(game->session()).s.tstep = 47;  // "This is the Back Room ..."
    game->refresh();
    settle();
    EXPECT_FLOAT_EQ(dim(), 0.0f);
    auto* bubble = named("coach_bubble");
    ASSERT_NE(bubble, nullptr);
    const auto r = bubble->global_rect();
    EXPECT_FLOAT_EQ(r.end().y, size_.y - 8 - 64);
    EXPECT_NEAR(r.pos.x + r.size.x / 2, size_.x / 2, 1);
}

TEST_F(Coaching, OutsideTheTutorialTheCoachShowsNothingAndBlocksNothing) {
    tap("LET'S PLAY!  ▸");
    EXPECT_FALSE(coach().active());
    EXPECT_FALSE(coach().overlay());
    EXPECT_FALSE(coach().blocks({5, 5}));
    game->_tut("play");
    EXPECT_EQ(game->run()->s.tstep.value_or(0), 0);
}

// The exit button rides in the bubble: at every step of the tutorial, on every screen it passes
// through, it is on the screen, inside the bubble, clear of what the step points at, and a press
// on it goes through; on a tall phone and a short one.
bool overlap(const gfx::Rect& a, const gfx::Rect& b) {
    return a.pos.x < b.end().x && b.pos.x < a.end().x && a.pos.y < b.end().y && b.pos.y < a.end().y;
}

class ExitButton : public CoachTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    ExitButton() : CoachTest(GetParam()) {}
};

TEST_P(ExitButton, StaysClearOfEveryStepsTarget) {
    start_tutorial();
    // On a "next" step the tap on it is its own, not the one that moves the step on.
    ASSERT_EQ(def().do_, "next");
    tap("coach_exit");
    EXPECT_TRUE(shows("TAP AGAIN TO EXIT"));
    EXPECT_EQ(tstep(), 0);
    driver->advance(2.6f);
    std::size_t checked = 0;
    while (coach().active()) {
        const int step = tstep();
        ui::Control* exit = named("coach_exit");
        ASSERT_NE(exit, nullptr) << "step " << step;
        ++checked;
        const gfx::Rect e = exit->global_rect();
        EXPECT_TRUE(e.pos.x >= 0 && e.pos.y >= 0 && e.end().x <= size_.x && e.end().y <= size_.y)
            << "step " << step << " on " << game->screen_key();
        if (const auto t = coach().target_rect()) {
            EXPECT_FALSE(overlap(e, {t->pos - glm::vec2(8), t->size + glm::vec2(16)}))
                << "step " << step << " on " << game->screen_key() << ": over " << coach().target();
        }
        // Within the bubble, it hides nothing the bubble does not: no BUILD, no CASH.
        const gfx::Rect b = named("coach_bubble")->global_rect();
        EXPECT_TRUE(e.pos.x >= b.pos.x && e.pos.y >= b.pos.y && e.end().x <= b.end().x &&
                    e.end().y <= b.end().y)
            << "step " << step;
        EXPECT_FALSE(coach().blocks(e.pos + e.size * 0.5f)) << "step " << step;
        perform();
        ASSERT_TRUE(!coach().active() || tstep() == step + 1) << "stuck at step " << step;
    }
    EXPECT_EQ(checked, TUT.size());
    EXPECT_TRUE(meta->profile().tutorialDone);
}

INSTANTIATE_TEST_SUITE_P(Phones, ExitButton, ::testing::Values(glm::vec2{390, 844}, glm::vec2{360, 640}));

}  // namespace
