// The Rail: the odds from hand-worked figures, the offers, placing, the live status, the
// Point tally and settling, and refusals that leave the run untouched.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "rules/run.hpp"
#include "rules/stable_hash.hpp"

namespace tumbra {
namespace {

// The order matters: the hits, pays and rates below are matched to it by index, and the hashed
// offers and the tie-break are checked against it.
constexpr std::array<std::string_view, 5> WAGERS{"flawless", "tumbra", "straight", "upper3", "ahead"};

// The fields not named here keep their defaults, so payout_total starts as blind plus interest.
Payout pay_of(Int blind, Int interest) {
    Payout pay;
    pay.blind = blind;
    pay.interest = interest;
    return pay;
}

// A fresh run whose First Point has just been cleared with $3 in hand and $8 of pay.
tumbra::Run cleared_run() {
    tumbra::Run run;
    run.start("standard", 1, 1);
    // The phase is set by hand, without playing the Point. The pay waits in payout until collect
    // moves it into money, which is why a stake can be larger than the money in hand.
    run.s.phase = Phase::Cleared;
    run.s.money = 3;
    run.s.payout = pay_of(3, 5);
    return run;
}

// Moves a run with a placed wager on to its next Point in play, through collect and the shop.
void play_next_point(tumbra::Run& run) {
    // Collecting closes the cleared Point, next_blind leaves the shop and start_blind begins play,
    // so the order is fixed. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(run.collect());
    ASSERT_TRUE(run.next_blind());
    ASSERT_TRUE(run.start_blind());
}

// Clears the Point for the Rail as score does: a fresh payout, then the settling.
void clear_point(tumbra::Run& run) {
    run.s.phase = Phase::Cleared;
    // The payout is replaced before settling because _settle_rail writes its result into it; an
    // old one could still hold the fields of an earlier wager.
    run.s.payout = pay_of(4, 0);
    run._settle_rail();
}

// The values are pinned because the Rail's offers are picked from these hashes: a changed hash
// would show a saved run different offers after loading.
TEST(StableHash, KnownValues) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
    // A number is written as i, its digits and a semicolon; a text as s, its length, a colon, the
    // text and a semicolon.
    EXPECT_EQ(canonical_form({Int{3}, Int{1}, Int{1200}, "rail"}), "i3;i1;i1200;s4:rail;");
    EXPECT_EQ(stable_hash({Int{3}, Int{1}, Int{1200}, "rail"}), 0x3d7c9a94ffaecacULL);
    EXPECT_EQ(stable_hash({Int{-7}, ""}), 0x376342fb2aa4a045ULL);
    // A number and the text of its digits, or a separator moved between texts, differ.
    EXPECT_NE(stable_hash({Int{12}}), stable_hash({"12"}));
    // The length in front keeps these apart: the first becomes "s2:a;;s0:;" and the second
    // "s1:a;s1:;;".
    EXPECT_NE(stable_hash({"a;", ""}), stable_hash({"a", ";"}));
}

// One row of the odds table; hits and pays follow the order of WAGERS.
struct OddsCase {
    const char* what;
    bool fire;
    bool bookie;
    Int points;  // settled Points; the hits below count only with points above 0
    std::array<Int, 5> hits;
    std::array<double, 5> pays;
};

// The figures fit 0.85 divided by the probability, held between 1.2 and 12, times 1.5 on fire,
// rounded to a tenth, plus 1 for the bookie. On fire, "flawless" gives 0.85 / 0.3 × 1.5 = 4.25, so
// 4.3. The limits apply before the heat and the bookie, which is how "tumbra" gets to 12 × 1.5 + 1
// = 19.
TEST(RailOdds, WorkedExample) {
    const OddsCase cases[] = {
        {"fresh", false, false, 0, {}, {2.8, 5.7, 2.1, 4.3, 1.9}},
        {"on fire", true, false, 0, {}, {4.3, 8.5, 3.2, 6.4, 2.8}},
        {"bookie", false, true, 0, {}, {3.8, 6.7, 3.1, 5.3, 2.9}},
        {"six points", false, false, 6, {4, 0, 3, 1, 5}, {1.6, 12.0, 1.8, 4.7, 1.3}},
        // Twenty Points with a hit every time for all but "tumbra".
        {"twenty points", false, false, 20, {20, 0, 20, 20, 20}, {1.2, 12.0, 1.2, 1.2, 1.2}},
        {"twenty points on fire", true, false, 20, {20, 0, 20, 20, 20}, {1.8, 18.0, 1.8, 1.8, 1.8}},
        {"twenty points on fire with the bookie",
         true,
         true,
         20,
         {20, 0, 20, 20, 20},
         {2.8, 19.0, 2.8, 2.8, 2.8}},
    };
    for (const OddsCase& c : cases) {
        tumbra::Run run = cleared_run();
        // A streak at the cap is what puts the run on fire; the cap is read from the run rather
        // than written as a number.
        if (c.fire) run.s.streak = run.heat_cap();
        if (c.bookie) run.s.relics.push_back({"bookie", 0});
        if (c.points > 0) {
            // The history is optional. Rows without points leave it unset, so they test the
            // starting probabilities.
            IdMap<Int>& pts = run.s.run.pts.emplace();
            pts["points"] = c.points;
            // Wagers with no hits get no entry, so the odds have to read a missing key as zero.
            for (std::size_t i = 0; i < WAGERS.size(); ++i)
                if (c.hits[i] > 0) pts[std::string(WAGERS[i])] = c.hits[i];
        }
        for (std::size_t i = 0; i < WAGERS.size(); ++i) {
            EXPECT_EQ(run.rail_pays(WAGERS[i]), c.pays[i]) << c.what << ": " << WAGERS[i];
            // The tenths are whole numbers, and the product is rounded because a decimal such as
            // 2.8 has no exact binary form.
            EXPECT_EQ(run.rail_pays_tenths(WAGERS[i]), std::llround(c.pays[i] * 10)) << c.what;
        }
    }
}

// The probability blends the starting rate, weighted as four Points, with the run's history: (hits
// + 4 × rate) / (points + 4). For "flawless" that is (4 + 1.2) / 10 = 0.52, and for "tumbra",
// which has no entry, 0.6 / 10 = 0.06. An unknown wager gives 0 for both the rate and the odds.
TEST(RailOdds, BlendedRates) {
    tumbra::Run run = cleared_run();
    const std::array<double, 5> priors{0.3, 0.15, 0.4, 0.2, 0.45};
    for (std::size_t i = 0; i < WAGERS.size(); ++i) EXPECT_DOUBLE_EQ(run.rail_prob(WAGERS[i]), priors[i]);
    run.s.run.pts = IdMap<Int>{{"points", 6}, {"flawless", 4}, {"straight", 3}, {"upper3", 1}, {"ahead", 5}};
    const std::array<double, 5> rates{0.52, 0.06, 0.46, 0.18, 0.68};
    for (std::size_t i = 0; i < WAGERS.size(); ++i) EXPECT_DOUBLE_EQ(run.rail_prob(WAGERS[i]), rates[i]);
    EXPECT_EQ(run.rail_prob("nosuch"), 0);
    EXPECT_EQ(run.rail_pays("nosuch"), 0);
}

// The tip replaces the odds and is not added to them. Without it "flawless" would pay 4.3 + 1 =
// 5.3 here, and the others would differ from one another.
TEST(RailOdds, ToutsTipPaysFiveWhateverTheHeatOrTheBookie) {
    tumbra::Run run = cleared_run();
    run.s.streak = run.heat_cap();
    run.s.relics.push_back({"bookie", 0});
    run.s.fx["tout"] = 1;
    for (std::string_view id : WAGERS) EXPECT_EQ(run.rail_pays(id), 5.0) << id;
}

// The offers are worked out from the run's state, so asking twice gives the same pair, while a new
// score may pick another. Forty scores are enough for each of the five wagers to turn up.
TEST(RailOffers, FreshRunOffersTwoDifferentWagersThatStayPut) {
    tumbra::Run run = cleared_run();
    std::set<std::string_view> seen;
    for (Int score = 0; score < 40; ++score) {
        run.s.score = score * 37;
        const auto offers = run.rail_offers();
        EXPECT_NE(offers[0], offers[1]);
        EXPECT_EQ(run.rail_offers(), offers) << "rebuilding the screen keeps the offers";
        seen.insert(offers[0]);
        seen.insert(offers[1]);
    }
    EXPECT_EQ(seen.size(), WAGERS.size()) << "every wager is worthwhile in a fresh run";
}

// With all five wagers worthwhile, the hash is used directly as a position in the catalogue. The
// first key holds ante, blind and score; the second holds money in place of the score.
TEST(RailOffers, HashedPositionsArePinned) {
    tumbra::Run run = cleared_run();
    run.s.ante = 3;
    run.s.blind = 1;
    run.s.score = 1200;
    run.s.money = 9;
    const std::uint64_t a = stable_hash({Int{3}, Int{1}, Int{1200}, "rail"}) % 5;
    // The step from the first position is 1 to 4, never a multiple of 5, so the two offers cannot
    // coincide. With a = 3 and a remainder of 2, b is (3 + 1 + 2) % 5 = 1.
    const std::uint64_t b = (a + 1 + stable_hash({Int{3}, Int{1}, Int{9}, "rail2"}) % 4) % 5;
    EXPECT_EQ(run.rail_offers(), (std::array<std::string_view, 2>{WAGERS[a], WAGERS[b]}));
}

// The saved text must hold everything the offers depend on, as well as the open wager and the
// Night it was placed for; otherwise loading could change the offers or allow a second wager.
TEST(RailOffers, AReloadedRunOffersTheSameAndKeepsItsWager) {
    tumbra::Run run = cleared_run();
    run.s.score = 777;
    const auto offers = run.rail_offers();
    tumbra::Run reloaded;
    ASSERT_TRUE(reloaded.from_save_text(run.save_text()));
    EXPECT_EQ(reloaded.rail_offers(), offers);

    ASSERT_TRUE(run.place_rail(offers[0], 5));
    ASSERT_TRUE(reloaded.from_save_text(run.save_text()));
    EXPECT_EQ(reloaded.s.rail, run.s.rail);
    EXPECT_EQ(reloaded.s.railNight, 1);
    EXPECT_FALSE(reloaded.can_rail(2));
}

// When fewer than two wagers reach 1.7, the places left are filled by the best-paying of the rest.
// "straight" has a rate of (12 + 1.6) / 24, about 0.567, so it pays 1.5 and beats the three at the
// floor of 1.2.
TEST(RailOffers, OnlyOneWorthwhileGivesItAndTheNextBest) {
    tumbra::Run run = cleared_run();
    // Twenty Points in which every wager but "tumbra" hit: only "tumbra" pays 1.7 or more.
    run.s.run.pts =
        IdMap<Int>{{"points", 20}, {"flawless", 20}, {"straight", 12}, {"upper3", 20}, {"ahead", 20}};
    EXPECT_EQ(run.rail_pays("tumbra"), 12.0);
    EXPECT_EQ(run.rail_pays("straight"), 1.5);
    EXPECT_EQ(run.rail_offers(), (std::array<std::string_view, 2>{"tumbra", "straight"}));
    // With the rest all equal, the catalogue's order breaks the tie.
    run.s.run.pts->at("straight") = 20;
    // All four others now pay 1.2, and "flawless" stands first in WAGERS.
    EXPECT_EQ(run.rail_offers(), (std::array<std::string_view, 2>{"tumbra", "flawless"}));
}

// The limit is money plus the pay still to be collected, 3 + 8 = 11, so 10 is accepted and 12 is
// not. Money may go below zero until collect adds the pay: 3 - 10 + 8 = 1.
TEST(RailPlace, StakeComesOutOfMoneyBeforeThePay) {
    tumbra::Run run = cleared_run();
    EXPECT_TRUE(run.can_rail(10));
    EXPECT_FALSE(run.can_rail(12));
    ASSERT_TRUE(run.place_rail("flawless", 10));
    EXPECT_EQ(run.s.money, -7);
    ASSERT_TRUE(run.s.rail);
    // The wager stores its odds at placing, along with the ante and blind of the Point it rides
    // on. That is the next Point, blind 1, not the one just cleared.
    EXPECT_EQ(*run.s.rail, (RailWager{"flawless", 10, 2.8, 1, 1}));
    EXPECT_EQ(run.s.railNight, 1);
    EXPECT_TRUE(run.rail_used_tonight());
    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.money, 1);
}

// The wager keeps the 5.0 it was placed at after the tip is spent, while the odds for a new one
// drop back to the normal 1.9.
TEST(RailPlace, TheToutsTipIsUsedUpByTheNextWager) {
    tumbra::Run run = cleared_run();
    run.s.fx["tout"] = 1;
    ASSERT_TRUE(run.place_rail("ahead", 2));
    EXPECT_EQ(run.s.rail->pays, 5.0);
    EXPECT_EQ(run.s.fx["tout"], 0);
    EXPECT_EQ(run.rail_pays("ahead"), 1.9);
}

// Each row breaks one condition on a run that could otherwise place the wager, so no other refusal
// can hide the one being tested. The lambdas capture nothing, which lets them be stored as plain
// function pointers.
TEST(RailPlace, RefusalsChangeNothing) {
    struct Refusal {
        const char* what;
        void (*set_up)(tumbra::Run&);
        std::string_view id;
        Int stake;
    };
    const Refusal refusals[] = {
        {"unknown wager", [](tumbra::Run&) {}, "longshot", 2},
        {"no stake", [](tumbra::Run&) {}, "flawless", 0},
        {"negative stake", [](tumbra::Run&) {}, "flawless", -5},
        {"short of money and pay", [](tumbra::Run&) {}, "flawless", 12},
        {"wrong phase", [](tumbra::Run& r) { r.s.phase = Phase::Shop; }, "flawless", 2},
        {"already used tonight", [](tumbra::Run& r) { r.s.railNight = 1; }, "flawless", 2},
        {"a wager open",
         [](tumbra::Run& r) {
             // railNight stays unset here, so the refusal comes from the open wager and not from
             // the limit of one per Night.
             r.s.rail = RailWager{"tumbra", 2, 5.7, 1, 0};
         },
         "flawless", 2},
        {"the Rail locked", [](tumbra::Run& r) { r.s.locked.push_back("system:bets"); }, "flawless", 2},
        {"the tutorial", [](tumbra::Run& r) { r.s.tutorial = true; }, "flawless", 2},
    };
    for (const Refusal& r : refusals) {
        tumbra::Run run = cleared_run();
        r.set_up(run);
        // The snapshot is taken after set_up, so the comparison shows only what place_rail
        // changed.
        const std::string before = run.save_text();
        EXPECT_FALSE(run.place_rail(r.id, r.stake)) << r.what;
        EXPECT_EQ(run.save_text(), before) << r.what;
    }
}

// The limit counts the Night of the Point wagered on, not the Night just played. After blind 2 the
// next Point is blind 0 of the following ante, so rail_night is already 2 while railNight still
// holds 1.
TEST(RailPlace, OneWagerPerNightOfTheWageredPoints) {
    tumbra::Run run = cleared_run();
    run.s.blind = 1;  // the Second Point cleared: the wager rides on the Pit Boss Point
    ASSERT_TRUE(run.place_rail("ahead", 2));
    EXPECT_EQ(run.s.rail->ante, 1);
    EXPECT_EQ(run.s.rail->blind, 2);
    run.s.rail.reset();  // settled on the Pit Boss Point
    run.s.blind = 2;
    EXPECT_EQ(run.rail_night(), 2);
    EXPECT_FALSE(run.rail_used_tonight()) << "the next Night's First Point may be wagered on";
    ASSERT_TRUE(run.place_rail("tumbra", 2));
    EXPECT_EQ(run.s.rail->ante, 2);
    EXPECT_EQ(run.s.rail->blind, 0);
    EXPECT_EQ(run.s.railNight, 2);
}

// A placed wager rides only once its own Point is in play, so rail_riding stays false until
// start_blind. Skipping the shop moves on to the same next Point, and the wager still matches it.
TEST(RailRiding, SkippingTheShopKeepsTheWagerRiding) {
    tumbra::Run run = cleared_run();
    ASSERT_TRUE(run.place_rail("straight", 2));
    EXPECT_FALSE(run.rail_riding());
    EXPECT_FALSE(run.skip_shop().empty());
    EXPECT_EQ(run.s.blind, 1);
    ASSERT_TRUE(run.start_blind());
    EXPECT_TRUE(run.rail_riding());
    EXPECT_EQ(run.rail_status(), (tumbra::Run::RailStatus{"open", "NOT YET"}));
}

// The steps of a case build on one tally, so each status depends on the steps before it.
// "flawless" is lost at the first scratch but stays open while clean; the other three are won as
// soon as their goal is met. "upper3" counts only an upper box that scored with at least three
// dice, and a scratched "yatzy" does not win "tumbra".
TEST(RailStatus, FollowsTheTally) {
    struct Step {
        std::string_view box;
        Int total;
        Int dice;
        tumbra::Run::RailStatus status;
    };
    struct Case {
        std::string_view wager;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"flawless", {{"chance", 20, 5, {"open", "CLEAN SO FAR"}}, {"yatzy", 0, 0, {"lost", "SCRATCHED"}}}},
        {"upper3",
         {{"n4", 12, 3, {"open", "1 / 3"}},
          {"n2", 4, 2, {"open", "1 / 3"}},     // only two scoring dice
          {"n5", 0, 0, {"open", "1 / 3"}},     // a scratch
          {"four", 24, 4, {"open", "1 / 3"}},  // a lower box
          {"n6", 18, 3, {"open", "2 / 3"}},
          {"n1", 3, 3, {"won", "HIT!"}}}},
        {"tumbra", {{"yatzy", 0, 0, {"open", "NOT YET"}}, {"yatzy", 50, 5, {"won", "HIT!"}}}},
        {"straight", {{"full", 25, 5, {"open", "NOT YET"}}, {"large", 40, 5, {"won", "HIT!"}}}},
    };
    for (const Case& c : cases) {
        tumbra::Run run = cleared_run();
        ASSERT_TRUE(run.place_rail(c.wager, 2));
        // The Point must be in play before the tally is fed, as there is no status outside it.
        play_next_point(run);
        for (const Step& step : c.steps) {
            run._rail_track(step.box, step.total, step.total == 0, step.dice);
            EXPECT_EQ(run.rail_status(), step.status) << c.wager << " after " << step.box;
        }
    }
}

// Reaching the pace exactly counts as ahead. Either way the status stays open during play, because
// this wager is decided only when the Point ends.
TEST(RailStatus, AheadComparesTheNightWithThePace) {
    tumbra::Run run = cleared_run();
    ASSERT_TRUE(run.place_rail("ahead", 2));
    play_next_point(run);
    run.s.score = run.pace() - 1;
    EXPECT_EQ(run.rail_status(), (tumbra::Run::RailStatus{"open", "BEHIND"}));
    run.s.score = run.pace();
    EXPECT_EQ(run.rail_status(), (tumbra::Run::RailStatus{"open", "AHEAD"}));
    run.s.phase = Phase::Cleared;
    EXPECT_EQ(run.rail_status(), tumbra::Run::RailStatus{}) << "no status once the Point is over";
}

// A box that scored nothing spoils a clean Point even when the scratched flag is false. In the
// tally the first field counts scratches, the third notes a straight, which "small" satisfies too,
// and the last counts upper boxes with three dice.
TEST(RailTally, ZeroTotalIsAScratchAndAMissingTallyStartsFresh) {
    tumbra::Run run = cleared_run();
    run.s.pt.reset();
    run._rail_track("chance", 0, false, 5);  // a charm kept the box open, but it scored nothing
    EXPECT_EQ(run._pt(), (PointTally{1, false, false, 0}));
    run._rail_track("small", 30, false, 4);
    run._rail_track("n3", 9, false, 3);
    EXPECT_EQ(run._pt(), (PointTally{1, false, true, 1}));
}

// 5 × 2.8 = 14 goes into the payout beside the 4 for the Point, making 18. Settling also removes
// the wager and the tally, so neither can reach the next Point.
TEST(RailSettle, AWinPaysStakeTimesOddsIntoThePayout) {
    tumbra::Run run = cleared_run();
    ASSERT_TRUE(run.place_rail("flawless", 5));
    play_next_point(run);
    run._rail_track("chance", 21, false, 5);
    clear_point(run);
    const Payout& pay = *run.s.payout;
    EXPECT_EQ(pay.railId, "flawless");
    EXPECT_EQ(pay.railStake, 5);
    EXPECT_EQ(pay.rail, 14);
    EXPECT_FALSE(pay.railFix);
    EXPECT_EQ(run.s.run.betsWon, 1);
    EXPECT_FALSE(run.s.rail);
    EXPECT_FALSE(run.s.pt);
    EXPECT_EQ(run.payout_total(), 18);
}

TEST(RailSettle, HalvesOfADollarRoundAway) {
    tumbra::Run run = cleared_run();
    ASSERT_TRUE(run.place_rail("straight", 5));  // at 2.1: $10.50
    play_next_point(run);
    run._rail_track("small", 30, false, 4);
    clear_point(run);
    // The product is rounded to whole dollars, with 10.5 going up to 11.
    EXPECT_EQ(run.s.payout->rail, 11);
}

// The history behind the odds grows at every cleared Point, whether or not a wager was placed. The
// scratch on "n2" denies "flawless" its first hit, and a wager without hits gets no entry at all.
TEST(RailSettle, HistoryCountsEveryClearedPoint) {
    tumbra::Run run = cleared_run();
    // The score stays at the pace through both settlings, which is why "ahead" counts twice.
    run.s.score = run.pace();
    run._pt();
    run._rail_track("yatzy", 50, false, 5);
    run._rail_track("n2", 0, true, 0);
    clear_point(run);
    EXPECT_EQ(run.s.run.pts, (IdMap<Int>{{"points", 1}, {"tumbra", 1}, {"ahead", 1}}));
    EXPECT_FALSE(run.s.payout->railId) << "no wager rode";
    EXPECT_FALSE(run.s.run.betsWon);
    clear_point(run);  // an empty Point: only "flawless" and "ahead" hit
    EXPECT_EQ(run.s.run.pts, (IdMap<Int>{{"points", 2}, {"flawless", 1}, {"tumbra", 1}, {"ahead", 2}}));
}

// With this relic a lost wager is paid at its full odds and counted in betsWon as if it had won.
// fixUsed records that the Night's one rescue is spent, so the second loss gets nothing and
// betsWon stays at 1.
TEST(RailSettle, TheFixPaysTheFirstLostWagerOfANight) {
    tumbra::Run run = cleared_run();
    run.s.relics.push_back({"fix", 0});
    ASSERT_TRUE(run.place_rail("tumbra", 2));
    play_next_point(run);
    clear_point(run);
    EXPECT_EQ(run.s.payout->rail, 11);  // 2 × 5.7 = 11.4
    EXPECT_TRUE(run.s.payout->railFix);
    EXPECT_TRUE(run.s.fixUsed);

    // A second lost wager in the same Night pays nothing.
    run.s.railNight.reset();
    // This wager is accepted only because the one-per-Night mark was cleared above; it rides on
    // the Pit Boss Point of the same Night.
    ASSERT_TRUE(run.place_rail("tumbra", 2));
    play_next_point(run);
    clear_point(run);
    EXPECT_EQ(run.s.payout->railId, "tumbra");
    EXPECT_EQ(run.s.payout->rail, 0);
    EXPECT_FALSE(run.s.payout->railFix);
    EXPECT_EQ(run.s.run.betsWon, 1);
}

// Starting from blind 1 makes the wager ride on blind 2. There the score is set to the target of
// the Night, and reaching it exactly is enough to win.
TEST(RailSettle, AheadOnThePitBossPointWinsWhenTheNightIsCleared) {
    tumbra::Run run = cleared_run();
    run.s.blind = 1;
    ASSERT_TRUE(run.place_rail("ahead", 10));
    play_next_point(run);
    ASSERT_EQ(run.s.blind, 2);
    run.s.score = run.target();
    clear_point(run);
    EXPECT_EQ(run.s.payout->rail, 19);  // 10 × 1.9
}

// A wager is compared with the Point being settled by ante first and then blind. Ante 1, blind 1
// lies before ante 1, blind 2, so it is dropped, and the payout names no wager.
TEST(RailSettle, AWagerWhosePointWentByIsClosedWithoutPay) {
    tumbra::Run run = cleared_run();
    run.s.blind = 2;
    run.s.rail = RailWager{"flawless", 5, 2.8, 1, 1};
    clear_point(run);
    EXPECT_FALSE(run.s.rail);
    EXPECT_FALSE(run.s.payout->railId);
    // One for a later Point stays open.
    run.s.rail = RailWager{"flawless", 5, 2.8, 2, 0};
    // Ante 2, blind 0 is still to come although its blind number is lower than the current 2.
    clear_point(run);
    EXPECT_TRUE(run.s.rail);
}

}  // namespace
}  // namespace tumbra
