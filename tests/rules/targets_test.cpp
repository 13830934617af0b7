// Night targets, Point pay, boss texts and interest, from hand-worked figures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

// Set, seed and the fourth argument stay fixed, so two runs from here differ just in level and
// table. Tests that care about the Night, Point or boss pass them to target_of or write them into
// run.s afterwards.
tumbra::Run run_at(int level, std::string_view table = "standard") {
    tumbra::Run run;
    run.start("standard", level, 1, {}, table);
    return run;
}

TEST(Targets, AnteBaseThroughEndless) {
    // Night a sits at index a - 1. From Night 9 the base is 85000 × 2.5^(a - 8), rounded: Night 12
    // gives 3320312.5, and the half goes up to 3320313.
    const Int expected[] = {300,   800,   2000,   6000,   15000,   28000,
                            52000, 85000, 212500, 531250, 1328125, 3320313};
    for (Int a = 1; a <= 12; ++a) EXPECT_EQ(tumbra::Run::ante_base(a), expected[a - 1]) << "Night " << a;
}

TEST(Targets, EndlessBasesAreTheSameInEveryBuild) {
    const struct {
        Int night;
        Int base;
    } cases[] = {
        {20, 5066394806},          {33, 754951656745107}, {38, 73725747729014304},
        {43, 7199780051661552640}, {44, INT_HIGH},
    };
    // Night 43's base times 2.5 is about 1.8e19, more than a signed 64-bit integer holds, so Night
    // 44 is the first to expect INT_HIGH.
    for (const auto& c : cases) EXPECT_EQ(tumbra::Run::ante_base(c.night), c.base) << "Night " << c.night;
    // The bases were once the library's power of 2.5: the exact one gives each of them.
    for (Int a = 9; a <= 2000; ++a) {
        // From 2.5^775 on, a double overflows to infinity, well before Night 2000. The loop
        // therefore also needs sat_from_double to take an infinity and still agree with ante_base.
        const double library = 85000.0 * std::pow(2.5, static_cast<double>(a - 8));
        EXPECT_EQ(tumbra::Run::ante_base(a), tumbra::sat_from_double(std::round(library))) << "Night " << a;
    }
}

TEST(Targets, AbsurdNightsPinAtTheLimit) {
    EXPECT_EQ(tumbra::Run::ante_base(200), INT_HIGH);
    // A base multiplied up Night by Night without an early stop would never finish here.
    EXPECT_EQ(tumbra::Run::ante_base(INT_HIGH), INT_HIGH);
    const tumbra::Run run = run_at(6, "highstakes");
    // By Night 60 the base is already at INT_HIGH, so the table's and the boss's increases must
    // saturate as well; a plain multiplication would overflow.
    EXPECT_EQ(run.target_of(60, 2, "wall"), INT_HIGH);
    EXPECT_EQ(run.target_of(INT_HIGH, 2, ""), INT_HIGH);
    // A Night below 1 reads as Night 1 rather than walking off the table.
    EXPECT_EQ(run.target_of(0, 0, ""), run.target_of(1, 0, ""));
}

// One call of target_of and its answer. Points count from 0, so point 2 is the Pit Boss Point, the
// one where the boss can change the figure.
struct PaceCase {
    int level;
    std::string_view table;
    Int night;
    int point;
    std::string_view boss;
    Int pace;
};

TEST(Targets, Paces) {
    // The Wall's 1691 can be checked from its neighbours: the Pit Boss part on Night 1 is 1492 -
    // 829 = 663, and 829 + 1.3 × 663 = 1690.9, rounded to 1691. The highstakes row is twice the
    // standard one, 2 × 1492 = 2984.
    const PaceCase cases[] = {
        {1, "standard", 1, 0, "snake", 332},    {1, "standard", 1, 1, "snake", 829},
        {1, "standard", 1, 2, "snake", 1492},   {1, "standard", 1, 2, "wall", 1691},
        {1, "standard", 1, 1, "wall", 829},  // only the Pit Boss part is raised
        {3, "standard", 1, 2, "snake", 1658},   {5, "standard", 1, 0, "snake", 414},
        {5, "standard", 1, 1, "snake", 1036},   {5, "standard", 1, 2, "snake", 2072},
        {1, "highstakes", 1, 2, "snake", 2984}, {2, "standard", 1, 2, "snake", 1492},
        {1, "standard", 2, 2, "snake", 3744},   {1, "standard", 3, 2, "snake", 8424},
        {1, "standard", 4, 2, "snake", 18252},  {1, "standard", 5, 2, "snake", 36855},
        {1, "standard", 6, 2, "snake", 60606},  {1, "standard", 7, 2, "snake", 94302},
        {1, "standard", 8, 2, "snake", 149175}, {1, "standard", 9, 2, "snake", 372938},
        {3, "standard", 5, 2, "snake", 61425},  {3, "standard", 6, 2, "snake", 134680},
        {3, "standard", 7, 2, "snake", 261950}, {3, "standard", 8, 2, "snake", 497250},
        {4, "standard", 5, 2, "snake", 61425},  // level 4 keeps the level-3 rules
    };
    for (const PaceCase& c : cases) {
        // Level and table are fixed when a run starts, so each row needs its own run. Night, Point
        // and boss come from the arguments, which is why a run still on Night 1 can answer for
        // Night 9.
        const tumbra::Run run = run_at(c.level, c.table);
        EXPECT_EQ(run.target_of(c.night, c.point, c.boss), c.pace)
            << "level " << c.level << " " << c.table << " Night " << c.night << " Point " << c.point << " "
            << c.boss;
    }
}

TEST(Targets, TargetAndPaceReadTheStoredBossInAnyPhase) {
    tumbra::Run run = run_at(1);
    run.s.boss = "wall";
    // With the run on its second Point the two readings part: target() still gives the Pit Boss
    // Point's 1691, while pace() follows s.blind and gives 829.
    run.s.blind = 1;
    ASSERT_EQ(run.s.phase, Phase::Select);  // the boss rule isn't acting, but its target shows ahead
    EXPECT_EQ(run.target(), 1691);
    EXPECT_EQ(run.pace(), 829);
}

TEST(Pay, PointNamesAndPay) {
    tumbra::Run run = run_at(1);
    run.s.boss = "wall";
    EXPECT_EQ(run.blind_name(0), "First Point");
    EXPECT_EQ(run.blind_name(1), "Second Point");
    EXPECT_EQ(run.blind_name(2), "The Wall");
    // Without an argument blind_name reads s.blind, and for Point 2 it takes the name from the
    // stored boss.
    run.s.blind = 2;
    EXPECT_EQ(run.blind_name(), "The Wall");
    EXPECT_EQ(run.blind_pay(0), 5);
    EXPECT_EQ(run.blind_pay(1), 6);
    EXPECT_EQ(run.blind_pay(2), 7);
    // Level 2 pays one dollar less at each of the three Points.
    const tumbra::Run bronze = run_at(2);
    EXPECT_EQ(bronze.blind_pay(0), 4);
    EXPECT_EQ(bronze.blind_pay(1), 5);
    EXPECT_EQ(bronze.blind_pay(2), 6);
}

TEST(Pay, BossTexts) {
    tumbra::Run run = run_at(1);
    run.s.boss = "ban";
    // The text names the box only when the boss asked about is also the stored boss and banPick is
    // set. The steps below take away one condition at a time and expect the general wording.
    run.s.banPick = "full";
    EXPECT_EQ(run.boss_desc("ban"), "Full House is closed for the final stretch. Fill it early to dodge");
    EXPECT_EQ(run.boss_desc("wall"), "Target is 30% higher");
    run.s.banPick.clear();
    EXPECT_EQ(run.boss_desc("ban"),
              "One box, shown from the start of the Night, is closed for the final stretch. Fill it early to "
              "dodge");
    run.s.boss = "snake";  // The Ban shown ahead as the next boss has no box yet
    run.s.banPick = "full";
    EXPECT_EQ(run.boss_desc("ban").substr(0, 8), "One box,");
    EXPECT_EQ(run.boss_desc("nosuchboss"), "");
}

// Interest is one dollar for each full 5 held, never below 0 and never above the cap: $24 gives 4,
// $37 would give 7 but stops at 5, and -$12 gives 0.
struct InterestCase {
    std::string_view set;
    std::vector<std::string> charms;
    Int money;
    Int cap;
    Int interest;
};

TEST(Pay, InterestCapAndInterest) {
    // The caps show the order of the bonuses: golden and savings add 3 each to the base of 5, then
    // the vault doubles the sum, (5 + 3 + 3) × 2 = 22. With $63 the cap isn't reached, and 63 / 5
    // gives 12.
    const InterestCase cases[] = {
        {"standard", {}, 37, 5, 5},
        {"standard", {}, 24, 5, 4},
        {"standard", {}, 4, 5, 0},
        {"standard", {}, -12, 5, 0},
        {"golden", {}, 100, 8, 8},
        {"standard", {"savings"}, 100, 8, 8},
        {"standard", {"vault"}, 100, 10, 10},
        {"golden", {"savings", "vault"}, 200, 22, 22},
        {"golden", {"savings", "vault"}, 63, 22, 12},
    };
    for (const InterestCase& c : cases) {
        tumbra::Run run;
        run.start(c.set, 1, 1);
        for (const std::string& id : c.charms) run.s.relics.push_back({id, 0});
        run.s.money = c.money;
        EXPECT_EQ(run.interest_cap(), c.cap) << c.set << " $" << c.money;
        EXPECT_EQ(run.interest(), c.interest) << c.set << " $" << c.money;
    }
}

TEST(Pay, PayoutTotalCountsMissingPartsAsZero) {
    tumbra::Run run = run_at(1);
    EXPECT_EQ(run.payout_total(), 0);
    Payout pay;
    pay.blind = 7;
    pay.stars = 3;
    pay.interest = 5;
    run.s.payout = pay;
    EXPECT_EQ(run.payout_total(), 15);
    pay.railId = "flawless";
    // The stake must stay out of the total: 15 + 14 = 29, where counting the 5 as well would give
    // 34.
    pay.railStake = 5;
    pay.rail = 14;
    run.s.payout = pay;
    EXPECT_EQ(run.payout_total(), 29);
    // The other parts still add 15 on top of INT_HIGH, so the sum has to pin at the limit rather
    // than wrap.
    pay.rail = INT_HIGH;
    run.s.payout = pay;
    EXPECT_EQ(run.payout_total(), INT_HIGH);
}

}  // namespace
}  // namespace tumbra
