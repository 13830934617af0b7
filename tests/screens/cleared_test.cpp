// The Point cleared screen: its layouts after each kind of Point, the card rating, the pay rows
// and how the Rail wager ended, the Rail panel and the placing of its wager, collecting and
// skipping, and saved runs that arrive damaged.
#include <gtest/gtest.h>

#include "cleared_fixture.hpp"
#include "rules/data.hpp"
#include "screens/cleared/cleared_screen.hpp"
#include "screens/kit/feat_moment.hpp"
#include "session/set_up.hpp"
#include "session/sound.hpp"

namespace {

using tumbra::Payout;

// Drives the Point cleared screen by taps and clock steps, then checks its texts, its named
// controls and the run behind it. A test usually builds a Payout with pay() and hands it to
// show_cleared(), often with a change to the run that is made before the screen is read. The
// Payout and the run are set separately, so a test that needs them to agree must set both. Taps
// change the screen's choices first; collecting or skipping then moves the run to its next phase.
// Expected cash sums start from the $4 the run holds unless the test sets its money.
class ClearedTest : public BetweenPointsTest {
  protected:
    // Returns a reference into the live screen, so a call after a tap reads the wager and stake as
    // that tap left them.
    screens::ClearedChoices& choices() {
        return game->screen_as<screens::ClearedScreen>(screens::ScreenId::Cleared).choices;
    }
    // The driver finds the text anywhere in a label, so the position is checked again here: a
    // label with the words further in does not count.
    bool any_text_starting(std::string_view start) {
        for (auto* c : driver->find_all_containing(start))
            if (c->text().rfind(start, 0) == 0) return true;
        return false;
    }
};

// Fills in just these three parts, and the collect button shows their sum: pay(5, 4, 3) gives $12.
// The wager fields and the perfect flag keep their defaults until a test sets them.
Payout pay(tumbra::Int blind, tumbra::Int interest, tumbra::Int stars = 0) {
    Payout p;
    p.blind = blind;
    p.stars = stars;
    p.interest = interest;
    return p;
}

TEST_F(ClearedTest, EachPointHasItsOwnLayout) {
    struct Case {
        int blind;
        const char* title;
        const char* collect;
        bool pace, rating, skip;
    };
    // The first two Points pay 5 + 4 = $9. The third adds three stars at $1 each for $12, and has
    // a card rating in place of the pace line, the summary and the skip button.
    for (const Case& c : {
             Case{0, "POINT DONE", "COLLECT $9 & VISIT THE SHOP  ▸", true, false, true},
             Case{1, "POINT DONE", "COLLECT $9 & VISIT THE SHOP  ▸", true, false, true},
             Case{2, "NIGHT CLEARED", "COLLECT $12  ▸", false, true, false},
         }) {
        SCOPED_TRACE(c.blind);
        show_cleared(c.blind, pay(5, 4, c.rating ? 3 : 0));
        EXPECT_TRUE(shows(c.title));
        EXPECT_TRUE(shows(c.collect));
        EXPECT_EQ(any_text_starting("On pace"), c.pace);
        EXPECT_EQ(named("card_rating") != nullptr, c.rating);
        EXPECT_EQ(named("card_summary") != nullptr, !c.rating);
        EXPECT_EQ(shows("Card rating ($1 per star)"), c.rating);
        EXPECT_EQ(named("skipshop") != nullptr, c.skip);
        EXPECT_TRUE(shows("Point reward"));
        EXPECT_TRUE(shows("Interest ($1 per $5, max $5)"));
        // The Night count is put in front of the name after the name is put in capitals.
        EXPECT_TRUE(shows(std::string(screens::upper(run().blind_name())).insert(0, "NIGHT 1/8 · ")));
        EXPECT_NE(game->marked("collect"), nullptr);
        // The mark must come and go with the button itself, as the check by name above has it.
        EXPECT_EQ(game->marked("skipshop") != nullptr, c.skip);
    }
}

TEST_F(ClearedTest, PaceLineOnAndBehindPace) {
    show_cleared(0, pay(5, 0));  // the score is exactly the pace
    EXPECT_TRUE(shows("On pace · +0"));
    // A score 1,234 under the pace also shows that the shortfall is written as a positive number
    // with a thousands comma.
    show_cleared(1, pay(5, 0), [](tumbra::Run& r) { r.s.score = r.pace() - 1234; });
    EXPECT_TRUE(shows("Behind pace by 1,234 · " + std::to_string(run().open_boxes()) + " boxes to go"));
}

TEST_F(ClearedTest, SkipButtonOffersThePointsTag) {
    // Two tags wait in the list, one for each Point with a skip button; on the first Point the
    // button must offer the first, payday.
    show_cleared(0, pay(5, 2), [](tumbra::Run& r) { r.s.skipTags = {"payday", "study"}; });
    EXPECT_TRUE(shows("COLLECT $7, SKIP THE SHOP FOR:"));
    EXPECT_TRUE(shows(screens::upper(tumbra::Data::tag("payday")->name)));
    tap("skipshop");
    // Skipping goes past the shop straight to the choice of the next Point, yet the pay still
    // comes in.
    EXPECT_EQ(run().s.phase, Phase::Select);
    EXPECT_EQ(run().s.blind, 1);
    EXPECT_EQ(run().s.money, 4 + 7 + 4);  // the pay and the Payday tag's $4
    EXPECT_TRUE(shows_containing(std::string(tumbra::Data::tag("payday")->name) + ": "));
}

TEST_F(ClearedTest, PerfectCardGlowsPopsItsStarsAndSlams) {
    show_cleared(
        2,
        [] {
            Payout p = pay(5, 0, 5);
            p.perfect = true;
            return p;
        }(),
        [](tumbra::Run& r) {
            // The ticks on the card come from the run and not from the Payout, so the run is given
            // a card that matches five stars: twice the target, the upper bonus, no scratches and
            // a 50 in the yatzy box.
            r.s.score = 2 * r.target();
            r.s.upperBonus = true;
            r.s.scratched = 0;
            r.s.used["yatzy"] = {50};
        });
    auto* panel = dynamic_cast<ui::Panel*>(named("card_rating"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->style().fill, screens::panel_style("gold").fill);
    EXPECT_TRUE(shows("PERFECT CARD · a free rare charm in the next shop"));
    EXPECT_TRUE(shows("✓ Scored TUMBRA!"));
    // At 0.2 s the first star has yet to pop, so the slam must not be there.
    driver->advance(0.2f);
    EXPECT_FALSE(shows("PERFECT CARD!"));
    // The clock now stands at 1.4 s, just past 0.25 + 5 × 0.22 = 1.35 s. Slower pops need a longer
    // wait here.
    driver->advance(1.2f);  // five pops, 0.22 s apart, after 0.25 s
    EXPECT_TRUE(shows("PERFECT CARD!"));
}

TEST_F(ClearedTest, StarsNotEarnedAreGreyAndNoSlamWithoutAPerfectCard) {
    // Two scratches cost the Flawless star, so its line must stay on the card with a dot where an
    // earned one has a tick.
    show_cleared(2, pay(5, 0, 1), [](tumbra::Run& r) { r.s.scratched = 2; });
    EXPECT_TRUE(shows("✓ Made the target"));
    EXPECT_TRUE(shows("· Flawless · no scratches"));
    EXPECT_FALSE(shows_containing("PERFECT CARD"));
    // Waits longer than the 1.4 s in which a perfect card has slammed, so a late slam would be
    // caught too.
    driver->advance(2.0f);
    EXPECT_FALSE(shows("PERFECT CARD!"));
}

TEST_F(ClearedTest, HowTheRailWagerEnded) {
    struct Case {
        const char* what;
        std::optional<std::string> id;
        tumbra::Int won;
        bool fix;
        const char* row;   // "" for no Rail row
        const char* lost;  // "" for no red line
        const char* heard;
    };
    for (const Case& c : {
             Case{"no wager", std::nullopt, 0, false, "", "", ""},
             Case{"lost", "flawless", 0, false, "", "THE RAIL · FLAWLESS lost · $5 stake", "bet_lose"},
             Case{"won", "tumbra", 29, false, "The Rail: Tumbra Dice won", "", "bet_win"},
             Case{"saved by The Fix", "straight", 11, true, "The Rail: Straight Up won (The Fix)", "",
                  "bet_win"},
         }) {
        SCOPED_TRACE(c.what);
        restart();  // a new sound service: nothing heard yet
        Payout p = pay(5, 0);
        // The id tells whether there was a wager at all, and the amount paid tells how it ended:
        // an id with 0 paid is a loss, an id with more is a win.
        p.railId = c.id;
        p.railStake = 5;
        p.rail = c.won;
        p.railFix = c.fix;
        show_cleared(0, p);
        EXPECT_EQ(sound->last_sfx(), c.heard);
        // The match minds capitals, so the THE RAIL headings elsewhere on the screen are not taken
        // for a pay row.
        EXPECT_EQ(any_text_starting("The Rail:"), *c.row != '\0');
        if (*c.row) {
            EXPECT_TRUE(shows(c.row));
        }
        EXPECT_EQ(named("rail_lost") != nullptr, *c.lost != '\0');
        if (*c.lost) {
            EXPECT_TRUE(shows(c.lost));
        }
        if (c.won > 0) {
            EXPECT_TRUE(shows("+$" + std::to_string(c.won)));
        }
    }
}

TEST_F(ClearedTest, TheRailBlockOnlyWhenAWagerCanBePlaced) {
    struct Case {
        const char* what;
        std::function<void(tumbra::Run&)> change;
        std::vector<std::string> locked;
        bool panel, placed_line;
    };
    // The panel and the line about a placed wager never show together. With wagers locked or in
    // the tutorial neither shows, as there the player has no wager to hear about.
    for (const Case& c : {
             Case{"open", {}, {}, true, false},
             Case{"wagers locked", {}, {"system:bets"}, false, false},
             Case{"tutorial", [](tumbra::Run& r) { r.s.tutorial = true; }, {}, false, false},
             Case{"placed for the coming Night",
                  [](tumbra::Run& r) { r.s.railNight = r.rail_night(); },
                  {},
                  false,
                  true},
             Case{"a wager open",
                  [](tumbra::Run& r) {
                      r.s.rail = tumbra::RailWager{"ahead", 2, 1.9, 1, 1};
                  },
                  {},
                  false,
                  true},
         }) {
        SCOPED_TRACE(c.what);
        show_cleared(0, pay(5, 0), c.change, c.locked);
        EXPECT_EQ(named("rail") != nullptr, c.panel);
        EXPECT_EQ(game->marked("rail") != nullptr, c.panel);
        EXPECT_EQ(shows("THE RAIL · one wager a Night · yours is placed"), c.placed_line);
    }
}

TEST_F(ClearedTest, RailPanelShowsTheRulesOdds) {
    show_cleared(0, pay(5, 0));
    EXPECT_TRUE(shows("THE RAIL · one wager a Night, on the next Point"));
    // The expected texts are worked out from the run's own odds, so a change of the rules does not
    // break this test but a panel that disagrees with them does.
    for (const auto id : run().rail_offers()) {
        const std::string pays = tumbra::Run::num(run().rail_pays(id));
        // Rounded to the nearest whole percent: a chance of 0.346 reads 35%.
        const long percent = std::lround(run().rail_prob(id) * 100);
        EXPECT_NE(game->marked("rail:" + std::string(id)), nullptr);
        EXPECT_TRUE(shows(screens::upper(tumbra::Data::rail(id)->name)));
        EXPECT_TRUE(shows("pays ×" + pays + " · you: " + std::to_string(percent) + "%"));
    }
    EXPECT_FALSE(shows_containing("THE TOUT'S TIP"));
    EXPECT_FALSE(shows_containing("ON FIRE"));
}

TEST_F(ClearedTest, TheToutsTipAndOnFire) {
    // With the tip, each offer pays the same ×5 whatever its usual odds.
    show_cleared(0, pay(5, 0), [](tumbra::Run& r) { r.s.fx["tout"] = 1; });
    EXPECT_TRUE(shows("THE TOUT'S TIP · this wager pays ×5"));
    for (const auto id : run().rail_offers()) EXPECT_TRUE(shows_containing("pays ×5 · you:")) << id;
    // The tip is still set here, but a streak at the heat cap puts the run on fire, and then that
    // line takes the tip's place.
    show_cleared(0, pay(5, 0), [](tumbra::Run& r) {
        r.s.fx["tout"] = 1;
        r.s.streak = r.heat_cap();
    });
    // Without this, a streak that fell short of the cap would look like a fault of the panel.
    ASSERT_TRUE(run().on_fire());
    EXPECT_TRUE(shows("ON FIRE · the Rail pays ×1.5"));
    EXPECT_FALSE(shows_containing("THE TOUT'S TIP"));
}

TEST_F(ClearedTest, ChoosingAWagerPreselectsTwoDollarsAndTappingAgainClearsIt) {
    show_cleared(0, pay(5, 0));
    const std::string id(run().rail_offers()[0]);
    // No stake can be chosen before there is a wager to put it on.
    for (int v : tumbra::Data::RAIL_CHIPS) EXPECT_TRUE(disabled("stake:" + std::to_string(v)));
    tap("rail:" + id);
    EXPECT_EQ(choices().rail_pick, id);
    EXPECT_EQ(choices().rail_stake, 2);
    EXPECT_FALSE(disabled("stake:2"));
    // The return is the stake times the odds, rounded to whole dollars: $2 at ×1.9 is 3.8 and
    // shows as $4.
    EXPECT_TRUE(shows("→ $" + std::to_string(std::lround(2 * run().rail_pays(id)))));
    tap("stake:5");
    EXPECT_EQ(choices().rail_stake, 5);
    EXPECT_TRUE(shows("→ $" + std::to_string(std::lround(5 * run().rail_pays(id)))));
    // A second tap on the chosen wager takes it back, which must also disable the stakes again and
    // empty the return.
    tap("rail:" + id);
    EXPECT_EQ(choices().rail_pick, "");
    for (int v : tumbra::Data::RAIL_CHIPS) EXPECT_TRUE(disabled("stake:" + std::to_string(v)));
    // The label stays in its place with no text; it is not removed.
    EXPECT_EQ(dynamic_cast<ui::Label*>(named("rail_return"))->text(), "");
}

TEST_F(ClearedTest, AStakeAboveCashAndPayIsDisabled) {
    // $3 in hand and $5 of pay cover a $5 stake but not a $10 one.
    show_cleared(0, pay(5, 0), [](tumbra::Run& r) { r.s.money = 3; });
    // A wager has to be chosen first: without one the stakes are disabled whatever the cash, and
    // the checks below would say nothing about money.
    tap("rail:" + std::string(run().rail_offers()[1]));
    EXPECT_FALSE(disabled("stake:2"));
    EXPECT_FALSE(disabled("stake:5"));
    EXPECT_TRUE(disabled("stake:10"));
}

TEST_F(ClearedTest, TheChosenWagerIsPlacedOnCollectingBeforeThePayIsIn) {
    // $3 in hand: the $5 stake leans on the pay not yet collected.
    show_cleared(0, pay(5, 0), [](tumbra::Run& r) { r.s.money = 3; });
    const std::string id(run().rail_offers()[0]);
    // Read before collecting, to be compared with the odds written into the placed wager.
    const double odds = run().rail_pays(id);
    tap("rail:" + id);
    tap("stake:5");
    tap("collect");
    EXPECT_EQ(run().s.phase, Phase::Shop);
    ASSERT_TRUE(run().s.rail);
    EXPECT_EQ(run().s.rail->id, id);
    EXPECT_EQ(run().s.rail->stake, 5);
    EXPECT_DOUBLE_EQ(run().s.rail->pays, odds);
    // The stake goes out and the pay comes in, which leaves the $3 the run began with.
    EXPECT_EQ(run().s.money, 3 - 5 + 5);
    // The choice is used up, so it cannot be placed a second time from a later cleared screen.
    EXPECT_EQ(choices().rail_pick, "");
}

TEST_F(ClearedTest, ARefusedWagerCostsNothingAndSaysNothing) {
    show_cleared(0, pay(5, 0));
    // This tap alone also picks the $2 stake, so there is a complete wager to refuse.
    tap("rail:" + std::string(run().rail_offers()[0]));
    // Between the choice and the collect, a wager gets placed for the coming Night.
    run().s.railNight = run().rail_night();
    tap("collect");
    EXPECT_EQ(run().s.phase, Phase::Shop);
    EXPECT_FALSE(run().s.rail);
    // The full pay on top of the starting $4: the $2 stake was not taken.
    EXPECT_EQ(run().s.money, 4 + 5);
    EXPECT_EQ(named("toast"), nullptr);  // hidden
}

TEST_F(ClearedTest, PayRowsCountInOnlyOnAFreshScreen) {
    show_cleared(0, pay(5, 3));
    // Looks the rows up afresh on each call, because the tap below rebuilds the screen and
    // pointers kept from before would no longer be good.
    auto rows = [&] {
        std::vector<ui::Control*> out;
        for (auto& c : named("pay")->children().front()->children()) out.push_back(c.get());
        return out;
    };
    // The reward and the interest; a part that pays nothing, here the stars, gets no row.
    ASSERT_EQ(rows().size(), 2u);
    for (auto* r : rows()) EXPECT_EQ(r->modulate.a, 0.0f);
    // The rows come in one after the other: at 0.3 s the first has begun to show while the second
    // is still unseen.
    driver->advance(0.3f);
    EXPECT_GT(rows()[0]->modulate.a, 0.0f);
    EXPECT_EQ(rows()[1]->modulate.a, 0.0f);
    driver->advance(0.5f);
    for (auto* r : rows()) EXPECT_EQ(r->modulate.a, 1.0f);
    // Choosing a wager rebuilds in place: the rows are simply there.
    tap("rail:" + std::string(run().rail_offers()[0]));
    // No time has passed for a second fade, so rows that started over would still be at 0 here.
    for (auto* r : rows()) EXPECT_EQ(r->modulate.a, 1.0f);
}

TEST_F(ClearedTest, CollectingAfterThePitBossWithALoanDueToastsTheLoan) {
    // The pay is 5 + 1 star = $6, and a loan with 1 left on its count falls due on this collect,
    // leaving 20 + 6 - 15 = $11.
    show_cleared(2, pay(5, 0, 1), [](tumbra::Run& r) {
        r.s.money = 20;
        r.s.loan = 15;
        r.s.loanDue = 1;
    });
    tap("collect");
    EXPECT_EQ(run().s.phase, Phase::Shop);
    EXPECT_EQ(run().s.money, 20 + 6 - 15);
    EXPECT_TRUE(shows("The Loan Shark took his $15"));
}

TEST_F(ClearedTest, CollectingStartsTheMomentOfAFeatEarned) {
    // $30 after the pay earns the feat for cash in hand.
    show_cleared(0, pay(5, 0), [](tumbra::Run& r) { r.s.money = 25; });
    const auto* rich = tumbra::Data::feat("rich");
    // The feat is dereferenced below, so a missing one must end the test here.
    ASSERT_NE(rich, nullptr);
    tap("collect");
    EXPECT_TRUE(meta->earned("rich"));
    EXPECT_TRUE(shows("COMP!"));
    // The slam comes first and the line naming the feat waits behind it, though the feat is
    // already earned.
    EXPECT_FALSE(shows(screens::_comp_line(*rich)));
    driver->advance(1.2f);  // once the slam has gone
    EXPECT_TRUE(shows(screens::_comp_line(*rich)));
}

TEST_F(ClearedTest, CompLineNamesEverythingTheFeatUnlocks) {
    const auto* feat = &tumbra::Data::FEATS[0];
    std::string names;
    // The comma goes in front of each name but the first, so a single unlock has none.
    for (auto key : feat->unlocks) names += (names.empty() ? "" : ", ") + tumbra::Data::key_name(key);
    EXPECT_EQ(screens::_comp_line(*feat), std::string(feat->name) + " · unlocked " + names);
}

// A saved run whose pay, wager or tag the game can't read any more still gets the player on.
TEST_F(ClearedTest, ADamagedSavedRunStillOffersAWayOn) {
    struct Case {
        const char* what;
        // Receives the S object of the save, the part that holds the run's state.
        std::function<void(nlohmann::json&)> damage;
    };
    for (const Case& c : {
             Case{"no payout", [](nlohmann::json& s) { s.erase("payout"); }},
             Case{"an empty payout", [](nlohmann::json& s) { s["payout"] = nlohmann::json::object(); }},
             Case{"an unknown wager paid",
                  [](nlohmann::json& s) {
                      s["payout"]["railId"] = "moonshot";
                      s["payout"]["railStake"] = 5;
                      s["payout"]["rail"] = 20;
                  }},
             Case{"an unknown wager lost",
                  [](nlohmann::json& s) {
                      s["payout"]["railId"] = "moonshot";
                      s["payout"]["railStake"] = 5;
                      // Paid 0 with an id set means a lost wager, so this takes the red line's
                      // path where the case above takes the pay row's.
                      s["payout"]["rail"] = 0;
                  }},
             Case{
                 "an unknown wager open",
                 [](nlohmann::json& s) {
                     s["rail"] = {{"id", "moonshot"}, {"stake", 5}, {"pays", 2.0}, {"ante", 1}, {"blind", 1}};
                 }},
             Case{"an unknown tag",
                  [](nlohmann::json& s) {
                      // Both tags are unknown, so there is no good one to fall back on.
                      s["skipTags"] = {"golden_ticket", "?"};
                  }},
         }) {
        SCOPED_TRACE(c.what);
        show_cleared(0, pay(5, 2));
        // The save comes from a sound run, so the one damage done to it is all that is wrong.
        nlohmann::json save = run().to_save();
        c.damage(save["S"]);
        auto loaded = std::make_unique<tumbra::Run>();
        // Refusing the save counts as a pass; the checks below are for saves that do load.
        if (!loaded->from_save(save)) continue;  // refused whole: the menu offers a new run instead
        // The session takes over the loaded run, and the refresh then builds the screen from it.
        session::SetUp::put(game->session(), std::move(loaded));
        game->refresh();
        driver->advance(1.0f);
        ASSERT_NE(game->marked("collect"), nullptr);
        ASSERT_NE(game->marked("skipshop"), nullptr);
        // Being drawn is not enough: the button must also carry the run on to the next Point, even
        // with no pay to collect or no known tag to give.
        tap("skipshop");
        EXPECT_EQ(run().s.phase, Phase::Select);
    }
}

}  // namespace
