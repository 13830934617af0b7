// Screenshots of the play screen with reduced motion, on a hidden window (run under xvfb-run):
// just after a roll (the dice turn where they lie), during a replay, and as "POINT DONE!" fades
// in without flying. Each is written to SCREENSHOT_DIR for a person to look at.
#include "dice/dice_table.hpp"
#include "screens/play/play_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/actions.hpp"
#include "session/set_up.hpp"

namespace {

using StillShots = ScreenshotTest;

TEST_P(StillShots, ThePlayScreenHoldsStill) {
    auto& m = main();
    auto& play = m.screen_as<screens::PlayScreen>(screens::ScreenId::Play);
    m.session().act(session::ToggleSetting{"motion"});
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    auto& r = session::SetUp::run(m.session());
    r.start("standard", 1, 1234);
    r.play();
    r.s.relics = {{"echo", 0}, {"kindling", 0}};
    m.set_view(screens::View::Game);
    m.refresh();
    frames(1.0f);

    play._reroll();
    frames(6.0f / 60);
    // No die has left its spot on the felt.
    for (int i = 0; i < play.table()->die_count(); ++i) EXPECT_EQ(play.table()->motion(i).rolling, 0.0f);
    draw("still_roll");
    frames(2.0f);

    for (auto& d : r.s.dice) d.fi = 5, d.v = 6;
    r.s.score = r.target() - 1;
    m.refresh();
    frames(0.5f);
    play._tap_category("yatzy");
    play._tap_category("yatzy");
    frames(24.0f / 60);
    draw("still_replay");
    frames(3.0f);
    draw("still_slam");
}

TUMBRA_PHONE_SHOTS(StillShots);

}  // namespace
