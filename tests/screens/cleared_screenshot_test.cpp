// Screenshots of the screens between Points, at a tall and a short phone size: the cleared
// screen after a First Point with the Rail panel (and with a wager chosen), after a Pit Boss
// Point with a perfect card, the Back Alley with three deals, and the Rail chip on the pad.
#include "screens/cleared/cleared_screen.hpp"
#include "screens/main.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using ClearedShots = ScreenshotTest;

// A Night's card with a few boxes filled.
void fill_card(tumbra::S& s) {
    s.used["n4"] = {12};
    s.used["chance"] = {22};
    s.used["large"] = {0};
    s.used["pair"] = {18};
    s.scratched = 1;
}

TEST_P(ClearedShots, BetweenThePoints) {
    auto& m = main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 1, 42);
    auto& s = session::SetUp::run(m.session()).s;
    s.phase = Phase::Cleared;
    s.blindState[0] = "done";
    fill_card(s);
    s.score = 412;
    s.money = 6;
    tumbra::Payout pay;
    pay.blind = 5;
    pay.interest = 1;
    s.payout = pay;
    m.set_view(screens::View::Game);
    shoot("cleared_first", 90);
    m.screen_as<screens::ClearedScreen>(screens::ScreenId::Cleared).choices = {
        std::string(m.run()->rail_offers()[1]), 5};
    shoot("cleared_first_wager", 90);

    // The Pit Boss Point with every star, and the wager that rode on it lost.
    s.blind = 2;
    s.blindState = {"done", "bonus", "done"};
    s.score = 2 * session::SetUp::run(m.session()).target() + 150;
    s.upperBonus = true;
    s.scratched = 0;
    s.used["large"] = {40};
    s.used["yatzy"] = {50};
    pay.stars = 5;
    pay.perfect = true;
    pay.interest = 2;
    pay.railId = "straight";
    pay.railStake = 5;
    s.payout = pay;
    shoot("cleared_boss", 150);

    // The Fence between Nights, with three charms to buy.
    s.phase = Phase::Alley;
    s.ante = 2;
    s.blind = 0;
    s.relics = {{"boxcars", 0}, {"echo", 0}, {"kindling", 0}};
    s.alley = tumbra::AlleyVisit{"fence"};
    shoot("alley_fence", 60);

    // The Rail chip beside the pad while a Top Shelf wager rides.
    s.alley.reset();
    s.phase = Phase::Select;
    s.blindState = {"", "", ""};
    session::SetUp::run(m.session()).play();
    s.rail = tumbra::RailWager{"upper3", 5, 4.3, s.ante, 0};
    s.pt = tumbra::PointTally{0, false, false, 2};
    shoot("play_rail", 60);
}

TUMBRA_PHONE_SHOTS(ClearedShots);

}  // namespace
