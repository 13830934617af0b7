// The screens between Points hold still while their numbers and badges change: the Back Room as
// the cash counts, offers sell out and other tricks fill the slots, the face application as it
// comes and goes with other cash, the Back Alley's header with any cash, and the Rail's stake row
// as its return grows past $100, and the Back Room rebuilt while the screen shakes; at a tall and
// a short phone size, no layout warning at all.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "cleared_fixture.hpp"
#include "session/set_up.hpp"
#include "shop_fixture.hpp"

namespace {

std::string warnings(screens::Main& game) {
    std::string out;
    for (const auto& w : game.layout_checks().warnings()) out += w + "\n";
    return out;
}

class ShopStillTest : public ShopFixture, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    ShopStillTest() : ShopFixture(GetParam()) {}
    // Changes the run as the game would and rebuilds the screen in place.
    void rebuild(const std::function<void(tumbra::S&)>& change) {
        change(session::SetUp::run(game->session()).s);
        game->refresh();
        driver->advance(0.6f);
    }
};

TEST_P(ShopStillTest, TheBackRoomHoldsStill) {
    open_shop();
    const std::function<void(tumbra::S&)> changes[] = {
        [](tumbra::S& s) { s.money = 4; },  // short of cash for most offers
        [](tumbra::S& s) { s.money = 250; },
        [](tumbra::S& s) { s.shop[0].sold = true; },
        [](tumbra::S& s) { s.shop[2].sold = true; },
        [](tumbra::S& s) { s.money = 99999; },
        [](tumbra::S& s) { s.tricks = {"up"}; },
        [](tumbra::S& s) { s.tricks = {"mirror"}; },  // the widest trick face
        [](tumbra::S& s) {
            s.tricks = {"mirror", "wind"};
        },
        [](tumbra::S& s) { s.tricks = {"flip"}; },
        [](tumbra::S& s) { s.money = 0; },
        [](tumbra::S& s) { s.pending = "mult"; },  // the face application takes the screen
        [](tumbra::S& s) { s.pending.clear(); },
        [](tumbra::S& s) { s.money = 12345; },
        [](tumbra::S& s) { s.pending = "chips"; },  // and again, with other cash
    };
    for (const auto& change : changes) rebuild(change);
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Apply);
    EXPECT_TRUE(shows("$12,345"));
    EXPECT_EQ(warnings(*game), "");
}

// A rebuild while the screen shakes (a slam, a torn pack) is compared as if it stood still.
TEST_P(ShopStillTest, TheBackRoomHoldsStillThroughAShake) {
    open_shop();
    for (int i = 0; i < 4; ++i) {
        game->shake(6.0f, 0.3f);
        driver->advance(0.05f);
        rebuild([](tumbra::S& s) { s.money += 3; });
    }
    EXPECT_EQ(warnings(*game), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopStillTest, ::testing::Values(glm::vec2(390, 844), glm::vec2(360, 640)));

class BetweenPointsStillTest : public BetweenPointsTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    BetweenPointsStillTest() : BetweenPointsTest(GetParam()) {}
};

TEST_P(BetweenPointsStillTest, TheBackAlleyHeaderHoldsStillWithAnyCash) {
    for (const tumbra::Int money : {3, 150, 99999, 0, 1234567}) {
        show_alley("fence", [money](tumbra::Run& r) { r.s.money = money; });
        driver->advance(0.6f);
    }
    EXPECT_TRUE(shows("$1.23M"));
    EXPECT_EQ(warnings(*game), "");
}

// After a long run of Points none of the wagers hit, the Rail pays its most, ×12: a $10 chip
// returns $120.
TEST_P(BetweenPointsStillTest, TheStakeRowHoldsStillAsTheReturnGrows) {
    tumbra::Payout pay;
    pay.blind = 5;
    show_cleared(0, pay, [](tumbra::Run& r) {
        r.s.money = 50;
        r.s.run.pts = tumbra::IdMap<tumbra::Int>{{"points", 1000}};
    });
    const auto offers = run().rail_offers();
    const std::string best(run().rail_pays(offers[0]) >= run().rail_pays(offers[1]) ? offers[0] : offers[1]);
    ASSERT_GE(run().rail_pays(best), 10.0);
    tap_target("rail:" + best);
    for (const char* stake : {"stake:10", "stake:2", "stake:10"}) tap(stake);
    const auto back = std::lround(10 * run().rail_pays(best));
    EXPECT_EQ(named("rail_return")->text(), "→ $" + std::to_string(back));
    tap_target("rail:" + best);  // the return goes
    EXPECT_EQ(warnings(*game), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, BetweenPointsStillTest,
                         ::testing::Values(glm::vec2(390, 844), glm::vec2(360, 640)));

}  // namespace
