#pragma once
// A game in the tutorial, and a player who does only what the coach asks: taps on the
// spotlighted control (twice for a box to score), a press held on it for a peek, a tap anywhere
// for a "next" step.
#include <string>

#include "screen_fixture.hpp"
#include "screens/coach/coach.hpp"

class CoachTest : public ScreenTest {
  protected:
    using ScreenTest::ScreenTest;

    screens::Coach& coach() { return game->coach(); }
    int tstep() { return game->run() ? static_cast<int>(game->run()->s.tstep.value_or(0)) : -1; }
    const screens::TutStep& def() { return *coach()._coach_step()->def; }

    void start_tutorial() {
        tap("NEW HERE? PLAY THE TUTORIAL  ▸");
        settle();
    }
    // Frames until the coach shows its next step (or the tutorial is over).
    void settle(float limit = 40) {
        driver->advance(0.05f);  // the rebuild's frame ends, and the coach updates
        for (float t = 0; t < limit; t += 0.1f) {
            if (!game->busy() && !coach().waiting() && (!coach().active() || coach().overlay())) return;
            driver->advance(0.1f);
        }
    }
    glm::vec2 target_center() {
        const auto r = coach().target_rect();
        return r ? r->pos + r->size * 0.5f : glm::vec2(-1);
    }
    void tap_at(glm::vec2 p) {
        driver->tap_at(p);
        driver->advance(0.1f);
    }
    // Does what the current step asks, and waits for the next one.
    void perform() {
        const screens::TutStep& s = def();
        const std::string kind(s.do_);
        const int before = tstep();
        if (kind == "next") {
            tap_at(size_ * 0.5f);
        } else if (kind == "peek") {
            const glm::vec2 p = target_center();
            driver->press_at(p);
            driver->advance(0.6f);
            driver->release_at(p);
            driver->advance(0.1f);
        } else {
            tap_at(target_center());
            // Each die of a "hold" step is tapped in turn as the arrow moves on.
            for (int i = 0; kind == "hold" && tstep() == before && i < 5; ++i) tap_at(target_center());
            // A box is scored by a second tap on it.
            if (kind == "score" && tstep() == before && !game->busy()) tap_at(target_center());
        }
        settle();
    }
};
