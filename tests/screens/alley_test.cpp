// The Back Alley screen: the character, their deals and WALK AWAY; visits played by taps from the
// shop after a Pit Boss Point to the next Night, the Dice Doctor's free face handed to the face
// application, and saved visits that name nobody the game knows.
#include <gtest/gtest.h>

#include "cleared_fixture.hpp"
#include "rules/data.hpp"
#include "session/set_up.hpp"
#include "session/sound.hpp"

namespace {

// The people are seen by their drawn initials.
class AlleyTest : public BetweenPointsTest {
  protected:
    AlleyTest() { drawn_fallbacks = true; }
    // The shop after Night 1's Pit Boss Point, in a run where only the Loan Shark can come (no
    // charms, no split faces, no Rail), with a seed whose draw brings the Back Alley.
    void shop_before_the_alley() {
        const std::vector<std::string> locked = {"system:bets", "split:load", "split:shave", "split:bridge"};
        for (tumbra::Int seed = 1; seed < 64; ++seed) {
            auto r = std::make_unique<tumbra::Run>();
            r->start("standard", 1, seed, locked);
            r->s.phase = Phase::Shop;
            r->s.blind = 2;
            r->s.blindState = {"done", "done", "done"};
            r->s.shop.clear();
            tumbra::Run probe = *r;
            probe.next_blind();
            if (probe.s.phase != Phase::Alley) continue;
            session::SetUp::put(game->session(), std::move(r));
            game->set_view(screens::View::Game);
            game->refresh();
            driver->advance(0.5f);
            return;
        }
        FAIL() << "no seed brings the Back Alley";
    }
};

TEST_F(AlleyTest, TakingADealFromTheShopToTheNextNight) {
    shop_before_the_alley();
    tap("NEXT NIGHT");
    ASSERT_EQ(run().s.phase, Phase::Alley);
    EXPECT_TRUE(shows("THE BACK ALLEY"));
    EXPECT_TRUE(shows("BETWEEN NIGHTS"));
    EXPECT_TRUE(shows("THE LOAN SHARK"));
    EXPECT_TRUE(shows("“Ten bucks now. Fifteen after next Night, or I take your best charm.”"));
    EXPECT_TRUE(shows("LS"));  // no portrait picture: the initials
    EXPECT_TRUE(shows("Take the $10"));
    EXPECT_TRUE(shows("Repay $15 after next Night, or lose your best charm"));
    EXPECT_EQ(sound->last_sfx(), "alley");
    const tumbra::Int money = run().s.money;
    tap_target("deal:loan");
    EXPECT_EQ(run().s.phase, Phase::Select);
    EXPECT_EQ(run().s.ante, 2);
    EXPECT_EQ(run().s.money, money + 10);
    EXPECT_EQ(run().s.loan, 15);
    EXPECT_TRUE(shows("+$10. Don't be late."));
    EXPECT_TRUE(shows("THE POINTS"));
}

TEST_F(AlleyTest, WalkingAwayFromTheShopToTheNextNight) {
    shop_before_the_alley();
    tap("NEXT NIGHT");
    ASSERT_EQ(run().s.phase, Phase::Alley);
    const tumbra::Int money = run().s.money;
    tap_target("leave");
    EXPECT_EQ(run().s.phase, Phase::Select);
    EXPECT_EQ(run().s.ante, 2);
    EXPECT_EQ(run().s.money, money);
    EXPECT_FALSE(run().s.loan.value_or(0));
    EXPECT_TRUE(shows("THE POINTS"));
}

TEST_F(AlleyTest, EveryCharacterShowsTheirDealsInOrder) {
    show_alley("fence", [](tumbra::Run& r) { r.s.relics = {{"boxcars", 0}, {"echo", 0}}; });
    EXPECT_TRUE(shows("THE FENCE"));
    EXPECT_TRUE(shows("F"));
    const auto offers = run().alley_choices();
    ASSERT_EQ(offers.size(), 2u);
    for (const auto& deal : offers) {
        EXPECT_NE(game->marked("deal:" + deal.id), nullptr);
        EXPECT_TRUE(shows(deal.title));
        EXPECT_TRUE(shows(deal.subtitle));
    }
    // Deals are listed in the order the rules give them.
    EXPECT_LT(driver->center_of(game->marked("deal:sell:0")).y,
              driver->center_of(game->marked("deal:sell:1")).y);
    const tumbra::Int money = run().s.money;
    tap_target("deal:sell:1");
    EXPECT_EQ(run().s.phase, Phase::Select);
    EXPECT_EQ(run().s.money, money + 2 * tumbra::Data::relic("echo")->price);
    EXPECT_TRUE(shows_containing("Sold "));
}

TEST_F(AlleyTest, TheDiceDoctorsFreeFaceGoesToTheFaceApplication) {
    show_alley("doctor");
    EXPECT_TRUE(shows("THE DICE DOCTOR"));
    EXPECT_TRUE(shows("DD"));
    ASSERT_NE(game->marked("deal:load"), nullptr);
    tap_target("deal:load");
    EXPECT_EQ(run().s.phase, Phase::Alley);
    EXPECT_EQ(run().s.pending, "load");
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Apply);
    // Walking away from it drops the free face and leaves the Alley.
    tap("WALK AWAY");
    EXPECT_EQ(run().s.phase, Phase::Select);
    EXPECT_EQ(run().s.pending, "");
    EXPECT_EQ(run().s.ante, 2);
}

// A saved visit to someone the game doesn't know (or to nobody) still lets the player walk on.
TEST_F(AlleyTest, ADamagedSavedVisitStillOffersAWayOn) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
    };
    for (const Case& c : {
             Case{"nobody", [](nlohmann::json& s) { s.erase("alley"); }},
             Case{"an empty visit", [](nlohmann::json& s) { s["alley"] = nlohmann::json::object(); }},
             Case{"someone unknown",
                  [](nlohmann::json& s) {
                      s["alley"] = {{"who", "ghost"}};
                  }},
             Case{"an unknown free face", [](nlohmann::json& s) { s["pending"] = "moonface"; }},
         }) {
        SCOPED_TRACE(c.what);
        show_alley("shark");
        nlohmann::json save = run().to_save();
        c.damage(save["S"]);
        auto loaded = std::make_unique<tumbra::Run>();
        if (!loaded->from_save(save)) continue;  // refused whole: the menu offers a new run instead
        session::SetUp::put(game->session(), std::move(loaded));
        game->apply_hidden = false;
        game->refresh();
        driver->advance(0.6f);
        ASSERT_TRUE(shows("WALK AWAY")) << screens::text(game->screen_id());
        tap("WALK AWAY");
        EXPECT_EQ(run().s.phase, Phase::Select);
        EXPECT_EQ(run().s.ante, 2);
    }
}

}  // namespace
