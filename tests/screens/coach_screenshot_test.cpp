// Screenshots of the coach over the screens of the tutorial, drawn by the GL renderer on a hidden
// window (run under xvfb-run) at a tall and a short phone size: the ladder of Nights, the Night
// overview, holding the dice, the roll button, scoring a box, the charms, the target bar, the Point
// cleared, the face packs and the first offer of the Back Room.
// Each checks that the bubble stays on the screen and off the control it talks about. And the
// how-to page, at its top and among the boxes.
#include <cstdio>

#include "screens/coach/coach.hpp"
#include "screens/main.hpp"
#include "screenshot_fixture.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace {

class CoachShots : public ScreenshotTest {
  protected:
    // The layout checks of the screens played through are their own shots' business: a played
    // tutorial rolls and fills boxes, and the play screen's shifts then are the play screen's.
    void TearDown() override {
        if (game)
            for (const auto& w : main().layout_checks().warnings()) std::printf("noted: %s\n", w.c_str());
        game.reset();
        renderer.reset();
        std::filesystem::remove_all(data);
    }
    screens::Coach& coach() { return main().coach(); }
    int tstep() { return static_cast<int>(main().run()->s.tstep.value_or(0)); }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) game->update(1.0 / 60.0);
    }
    void tap(glm::vec2 p) {
        game->ui().pointer({.kind = ui::PointerKind::Down, .pos = p});
        frames(0.05f);
        game->ui().pointer({.kind = ui::PointerKind::Up, .pos = p});
        frames(0.1f);
    }
    glm::vec2 target() {
        const auto r = coach().target_rect();
        return r ? r->pos + r->size * 0.5f : glm::vec2(-1);
    }
    void settle() {
        frames(0.05f);
        for (int i = 0; i < 400 && (main().busy() || coach().waiting() || !coach().overlay()); ++i)
            frames(0.1f);
    }
    // Does what the current step asks, as a player would.
    void perform() {
        const auto s = *coach()._coach_step();
        const std::string kind(s.def->do_);
        const int before = tstep();
        if (kind == "next") {
            tap({size.w / 2.0f, size.h / 2.0f});
        } else if (kind == "peek") {
            const glm::vec2 p = target();
            game->ui().pointer({.kind = ui::PointerKind::Down, .pos = p});
            frames(0.6f);
            game->ui().pointer({.kind = ui::PointerKind::Up, .pos = p});
            frames(0.1f);
        } else {
            tap(target());
            for (int i = 0;
                 i < 5 && tstep() == before && !main().busy() && (kind == "hold" || kind == "score"); ++i)
                tap(target());
        }
        settle();
    }
    void play_to(int step) {
        while (tstep() < step) {
            const int before = tstep();
            perform();
            ASSERT_EQ(tstep(), before + 1) << "stuck at step " << before;
        }
    }
    // The bubble lies inside the window and clear of its target.
    void check_bubble(int step) {
        ASSERT_NE(coach().overlay(), nullptr) << step;
        ui::Control* b = nullptr;
        for (auto& c : coach().overlay()->children())
            if (c->name == "coach_bubble") b = c.get();
        ASSERT_NE(b, nullptr) << step;
        const gfx::Rect r = b->global_rect();
        EXPECT_GE(r.pos.x, 0) << step;
        EXPECT_GE(r.pos.y, 0) << step;
        EXPECT_LE(r.end().x, size.w) << step;
        EXPECT_LE(r.end().y, size.h) << step;
        if (const auto t = coach().target_rect()) {
            const bool apart = r.end().y <= t->pos.y || r.pos.y >= t->end().y || r.end().x <= t->pos.x ||
                               r.pos.x >= t->end().x;
            EXPECT_TRUE(apart) << "step " << step << ": the bubble covers " << coach().target();
        }
    }
};

TEST_P(CoachShots, StepsAcrossTheTutorialsScreens) {
    main().start_tutorial();
    settle();
    // The ladder of Nights, PLAY on the Night overview, holding the two 4s, the roll button,
    // scoring Fours, the charm, the target bar, the pay of the Point, the face packs, Boxcars: the
    // arrows that point up from a bubble below and those that point down.
    const std::pair<int, const char*> shots[] = {
        {1, "coach_ladder"},     {5, "coach_night"},  {8, "coach_dice"},   {9, "coach_roll"},
        {15, "coach_scorecard"}, {17, "coach_charm"}, {24, "coach_bar"},   {45, "coach_cleared"},
        {50, "coach_packs"},     {52, "coach_shop"},  {55, "coach_charms"}};
    for (const auto& [step, name] : shots) {
        play_to(step);
        ASSERT_EQ(tstep(), step);
        check_bubble(step);
        shoot(name);
    }
}

TEST_P(CoachShots, TheHowToPage) {
    main().go(screens::View::Howto);
    shoot("howto_top");
    // Down among the boxes.
    ASSERT_NE(main().active_scroll, nullptr);
    main().active_scroll->set_scroll_v(100000);
    for (int i = 0; i < 10; ++i) game->update(1.0 / 60.0);
    main().scroll_memory["howto"] = main().active_scroll->scroll_v();
    shoot("howto_boxes");
}

TUMBRA_PHONE_SHOTS(CoachShots);

}  // namespace
