// Moving between Points and Nights: starting a Point, collecting, skipping the shop for a
// tag, leaving the shop, the Night's turn-over and going endless.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"
#include "run_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::draws_of;

// Sets the four fields these tests care about. The rest of Payout keeps its defaults, also where a
// whole payout is compared.
Payout pay_of(Int blind, Int stars, bool perfect, Int interest) {
    Payout pay;
    pay.blind = blind;
    pay.stars = stars;
    pay.perfect = perfect;
    pay.interest = interest;
    return pay;
}

// Every test starts from the same seeded run and then writes the state it needs straight into
// run.s, without playing up to it.
class Progression : public ::testing::Test {
  protected:
    void SetUp() override { run.start("standard", 1, 21); }

    // The Point just cleared, its pay waiting.
    void cleared(int point, Payout pay, Int money = 10) {
        // Points count from 0, so 2 is the Pit Boss Point. The same number indexes blindState.
        // Money starts at 10 unless a test says otherwise, and the sums below build on that.
        run.s.blind = point;
        run.s.phase = Phase::Cleared;
        run.s.blindState[static_cast<std::size_t>(point)] = "done";
        run.s.payout = pay;
        run.s.money = money;
    }

    tumbra::Run run;
};

// Each row names a phase, a Point and an operation, and where the run must stand afterwards.
// Leaving the shop goes on to the next Point of the Night, except after Point 2, where the run
// wraps round to Point 0 of Night 2.
TEST_F(Progression, PhaseMoves) {
    struct Move {
        std::string_view phase;
        int point;
        std::string_view op;
        std::string_view to;
        int to_point;
        Int to_night;
    };
    const Move moves[] = {
        {"select", 0, "play", "play", 0, 1},         {"select", 2, "play", "play", 2, 1},
        {"cleared", 0, "collect", "shop", 0, 1},     {"cleared", 2, "collect", "shop", 2, 1},
        {"cleared", 0, "skip_shop", "select", 1, 1}, {"cleared", 1, "skip_shop", "select", 2, 1},
        {"shop", 0, "next_blind", "select", 1, 1},   {"shop", 1, "next_blind", "select", 2, 1},
        {"shop", 2, "next_blind", "select", 0, 2},   {"alley", 2, "advance_blind", "select", 0, 2},
        {"won", 2, "go_endless", "cleared", 2, 1},
    };
    for (const Move& m : moves) {
        // Starting over for each row puts the run back on Night 1, so a row that turns the Night
        // cannot shift the rows after it.
        run.start("standard", 1, 21, {"system:alley"});  // the Back Alley has its own tests
        run.s.phase = tumbra::phase_named(m.phase).value();
        run.s.blind = m.point;
        run.s.payout = pay_of(5, 0, false, 0);
        // An operation name that matches none of the lines below leaves this false, so a typing
        // slip in the table fails the row.
        bool acted = false;
        if (m.op == "play") acted = run.play();
        if (m.op == "collect") acted = run.collect();
        if (m.op == "skip_shop") acted = !run.skip_shop().empty();
        if (m.op == "next_blind") acted = run.next_blind();
        if (m.op == "advance_blind") acted = run.advance_blind();
        if (m.op == "go_endless") acted = run.go_endless();
        const std::string what = std::string(m.op) + " from " + std::string(m.phase);
        EXPECT_TRUE(acted) << what;
        EXPECT_EQ(tumbra::phase_word(run.s.phase), m.to) << what;
        EXPECT_EQ(run.s.blind, m.to_point) << what;
        EXPECT_EQ(run.s.ante, m.to_night) << what;
    }
}

// Fills the state with leftovers of an earlier Point, so that a field play() forgot to reset would
// show.
TEST_F(Progression, StartingAPointSetsItUpAndRollsItsFirstTurn) {
    run.s.spent = 7;
    // One Deep Breath is waiting. Starting the Point uses it up, moves the promise into
    // breathPoint and gives 2 + 1 = 3 rolls.
    run.s.fx["breath"] = 1;
    run.s.cheatUsed = true;
    run.s.last = LastScore{};
    run.s.last->id = "pair";
    run.s.pt = PointTally{.scratch = 2, .tumbra = true, .straight = false, .upper = 1};
    run.s.pointTurn = 3;
    ASSERT_TRUE(run.play());
    EXPECT_EQ(run.s.phase, Phase::Play);
    EXPECT_FALSE(run.s.last.has_value());
    EXPECT_EQ(run.s.pt, PointTally{});
    EXPECT_EQ(run.s.pointTurn, 0);
    // The shop spending moves into spentLast, where the Point that is starting can read it.
    EXPECT_EQ(run.s.spentLast, 7);
    EXPECT_FALSE(run.s.cheatUsed);
    EXPECT_TRUE(run.s.breathPoint);
    EXPECT_EQ(run.s.fx["breath"], 0);
    EXPECT_EQ(run.s.hands, 5);
    EXPECT_EQ(run.s.rerolls, 3);  // the Deep Breath's extra roll
    EXPECT_EQ(run.fresh.size(), 5u);
}

TEST_F(Progression, TurnsPerPoint) {
    struct Case {
        std::string_view table;
        std::string_view set;
        int point;
        Int hands;
    };
    const Case cases[] = {
        {"standard", "standard", 0, 5},   {"standard", "standard", 1, 5}, {"standard", "standard", 2, 15},
        {"shortnight", "standard", 1, 3}, {"standard", "gambler", 2, 14},  // Chance starts scratched
    };
    for (const Case& c : cases) {
        tumbra::Run r;
        r.start(c.set, 1, 21, {}, c.table);
        r.s.blind = c.point;
        // Pins the Pit Boss, because the rule of the one drawn could change the number of turns:
        // The Ban alone takes it from 15 to 14.
        r.s.boss = "snake";
        ASSERT_TRUE(r.play());
        EXPECT_EQ(r.s.hands, c.hands) << c.table << " " << c.set << " Point " << c.point;
    }
}

// banPick holds the box chosen beforehand, and play() turns it into the ban in force. A closed box
// has no uses left, so the Point has 15 - 1 = 14 turns.
TEST_F(Progression, TheBanClosesItsBoxForThePitBossPoint) {
    run.s.blind = 2;
    run.s.boss = "ban";
    run.s.banPick = "full";
    ASSERT_TRUE(run.play());
    EXPECT_EQ(run.s.banned, "full");
    EXPECT_EQ(run.uses_left("full"), 0);
    EXPECT_EQ(run.s.hands, 14);

    tumbra::Run filled;  // a box filled early dodges the rule
    filled.start("standard", 1, 21);
    filled.s.blind = 2;
    filled.s.boss = "ban";
    filled.s.banPick = "full";
    // The box is already used, so there is nothing to ban, yet the turns are 14 again: this time
    // the box is missing because it was filled.
    filled.s.used["full"] = {70};
    ASSERT_TRUE(filled.play());
    EXPECT_EQ(filled.s.banned, "");
    EXPECT_EQ(filled.s.hands, 14);
}

// Money goes from 10 to 10 + 5 + 2 = 17. The spending and restock counters start again from zero
// for the new shop, and the Night is not counted, since Point 0 does not end it.
TEST_F(Progression, CollectTakesThePayAndOpensTheShop) {
    cleared(0, pay_of(5, 0, false, 2));
    run.s.spent = 9;
    run.s.restocks = 2;
    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.phase, Phase::Shop);
    EXPECT_EQ(run.s.money, 17);
    EXPECT_EQ(run.s.spent, 0);
    EXPECT_EQ(run.s.restocks, 0);
    EXPECT_EQ(run.s.freeRestocks, 0);
    EXPECT_EQ(run.s.loanNote, "");
    EXPECT_EQ(run.s.run.nights, 0);
    EXPECT_EQ(run.s.run.stars, 0);
    // Uses count so that a missing entry is told apart from one that stands at zero: without a
    // perfect card no promise may be written at all.
    EXPECT_EQ(run.s.fx.count("rare"), 0u);
}

// The pay is 7 for the Point, 5 for the stars and 4 interest, so 10 becomes 26. The perfect card
// adds no money of its own. The run's star total grows from 3 to 8.
TEST_F(Progression, CollectingAPerfectCardCountsTheNightAndPromisesARareCharm) {
    cleared(2, pay_of(7, 5, true, 4));
    run.s.run.stars = 3;
    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.money, 26);
    EXPECT_EQ(run.s.run.stars, 8);
    EXPECT_EQ(run.s.run.perfect, 1);
    EXPECT_EQ(run.s.run.nights, 1);
    // The shop opened now keeps the promise: its first offer is a free rare charm.
    EXPECT_EQ(run.s.fx["rare"], 0);
    ASSERT_FALSE(run.s.shop.empty());
    EXPECT_TRUE(run.s.shop.front().free);
    EXPECT_EQ(run.s.loanNote, "");  // nothing owed
}

// Each tag is worth three restocks, so two tags give 2 * 3 = 6, and opening the shop uses both up.
// The card gives one without a tag.
TEST_F(Progression, FreeRestocksFromTagsAndTheCompCard) {
    cleared(1, pay_of(6, 0, false, 0));
    run.s.fx["restock"] = 2;
    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.freeRestocks, 6);
    EXPECT_EQ(run.s.fx["restock"], 0);

    tumbra::Run comp;
    comp.start("standard", 1, 21);
    comp.s.relics.push_back({"compcard", 0});
    comp.s.phase = Phase::Cleared;
    comp.s.payout = pay_of(5, 0, false, 0);
    ASSERT_TRUE(comp.collect());
    EXPECT_EQ(comp.s.freeRestocks, 1);
}

// Compares the whole list, so the order of the items is fixed along with their contents.
TEST_F(Progression, TheTutorialsFirstShopIsFixed) {
    tumbra::Run tutorial;
    tutorial.start_tutorial();
    tutorial.s.phase = Phase::Cleared;
    tutorial.s.payout = pay_of(5, 0, false, 0);
    ASSERT_TRUE(tutorial.collect());
    const std::vector<ShopItem> expected{
        {"relic", "boxcars", 0, 5}, {"relic", "odd", 0, 4}, {"relic", "chain", 0, 5}, {"trick", "up", 0, 2},
        {"trick", "flip", 0, 2},    {"facepack", "", 3, 4}, {"pack", "", 3, 4},       {"pack", "", 5, 6},
    };
    EXPECT_EQ(tutorial.s.shop, expected);

    tumbra::Run second;  // after the Second Point the tutorial's shop is stocked as any other
    second.start_tutorial();
    second.s.blind = 1;
    second.s.phase = Phase::Cleared;
    second.s.payout = pay_of(6, 0, false, 0);
    ASSERT_TRUE(second.collect());
    EXPECT_NE(second.s.shop, expected);
}

// Money is 10 + 5 + 2 from the pay and 4 from the tag, 21 in all. The Point picks its tag by
// index, payday for Point 0 and study for Point 1, and its state changes from "done" to "bonus".
TEST_F(Progression, SkippingTheShopTakesThePayAndTheTag) {
    cleared(0, pay_of(5, 0, false, 2));
    run.s.skipTags = {"payday", "study"};
    run.s.spent = 6;
    EXPECT_EQ(run.skip_shop(), "Payday: Gain $4 now");
    EXPECT_EQ(run.s.money, 21);
    EXPECT_EQ(run.s.blindState[0], "bonus");
    EXPECT_EQ(run.s.blind, 1);
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.s.spent, 6);  // the next Point reads the last shop's spending again

    // Sets up the second skip on the same run, with money back at 10. The tags set above are still
    // there, so this Point takes study.
    cleared(1, pay_of(6, 0, false, 1));
    run.s.stats = {{"pair", 2}};
    EXPECT_EQ(run.skip_shop(), "Pair is now level 3");
    EXPECT_EQ(run.s.blind, 2);
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.s.blindState[1], "bonus");
}

// A refusal here must leave the pay waiting as well, so that collect can still take it.
TEST_F(Progression, ThePitBossShopCannotBeSkipped) {
    cleared(2, pay_of(7, 2, false, 2));
    const std::string before = run.save_text();
    EXPECT_EQ(run.skip_shop(), "");
    EXPECT_EQ(run.save_text(), before);
    EXPECT_EQ(run.s.phase, Phase::Cleared);
}

// Payday pays at once, 10 + 4 = 14. The other tags leave money alone and raise a counter that a
// later shop or Point uses up.
TEST_F(Progression, TagsAndTheirTexts) {
    struct Case {
        std::string_view tag;
        std::string_view text;
        std::string_view fx;  // the pending effect it leaves, or ""
        Int money;
    };
    const Case cases[] = {
        {"payday", "Payday: Gain $4 now", "", 14},
        {"voucher", "Half Price: Everything in the next shop costs half", "voucher", 10},
        {"rare", "Rare Find: The next shop offers a free rare relic", "rare", 10},
        {"restock", "Free Restocks: Your first 3 restocks in the next shop are free", "restock", 10},
        {"breath", "Deep Breath: +1 roll every turn in the next Point", "breath", 10},
    };
    for (const Case& c : cases) {
        cleared(0, pay_of(5, 0, false, 0));
        // cleared() does not touch the pending effects, so without this a counter left by the last
        // case would carry over.
        run.s.fx.clear();
        EXPECT_EQ(run.apply_tag(c.tag), c.text);
        EXPECT_EQ(run.s.money, c.money) << c.tag;
        // Payday leaves no counter behind, so the adding-up check does not apply to it.
        if (c.fx.empty()) continue;
        EXPECT_EQ(run.s.fx[std::string(c.fx)], 1) << c.tag;
        EXPECT_EQ(run.apply_tag(c.tag), c.text);
        EXPECT_EQ(run.s.fx[std::string(c.fx)], 2) << c.tag;  // tags add up
    }
    cleared(0, pay_of(5, 0, false, 0));
    const std::string before = run.save_text();
    EXPECT_EQ(run.apply_tag("nosuchtag"), "");
    EXPECT_EQ(run.save_text(), before);
}

// Ties between boxes filled equally often go to the box filled first, also after the run
// was saved and resumed in between.
TEST_F(Progression, StudyRaisesTheMostFilledBoxTheFirstFilledOnATie) {
    const struct {
        std::vector<std::pair<std::string, Int>> fills;  // in the order the boxes were first filled
        const char* text;
    } cases[] = {
        {{{"pair", 3}, {"chance", 3}, {"n6", 2}}, "Pair is now level 3"},
        {{{"chance", 3}, {"pair", 3}, {"n6", 2}}, "Chance is now level 4"},
        {{{"yatzy", 1}, {"n1", 1}}, "TUMBRA! is now level 3"},
        {{{"n1", 1}, {"yatzy", 1}}, "Ones is now level 3"},
        {{{"n6", 2}, {"three", 4}, {"four", 4}}, "Three of a Kind is now level 3"},
    };
    // Kept from before the loop, because each pass raises a level and the next pass has to start
    // from the same ones.
    const BoxMap<Int> start_levels = run.s.levels;
    for (const auto& c : cases) {
        for (const bool resumed : {false, true}) {
            cleared(0, pay_of(5, 0, false, 0));
            run.s.levels = start_levels;
            run.s.stats.clear();
            // The order of these insertions is the thing under test: stats has to remember it. A
            // map sorted by key would pick the same box whichever of pair and chance was filled
            // first.
            for (const auto& [box, count] : c.fills) run.s.stats[box] = count;
            // Study adds two levels. Chance, set to 2 here, ends at 4, while the boxes at level 1
            // end at 3.
            run.s.levels["chance"] = 2;
            // Sends the run through its save text and back, which fails the tie cases if saving
            // loses the order of the fills.
            if (resumed) {
                ASSERT_TRUE(run.from_save_text(run.save_text()));
            }
            // No draws may be made, which shows that a tie is settled by order and not by chance.
            EXPECT_EQ(draws_of(run, [&] { EXPECT_EQ(run.apply_tag("study"), c.text) << resumed; }), 0);
        }
    }
}

// With no fills to go by, the box is drawn evenly from all 15. The copy of the generator makes
// that draw first and so predicts the box; equal states afterwards prove that study made this one
// draw and no other.
TEST_F(Progression, StudyWithNothingFilledDrawsABox) {
    cleared(0, pay_of(5, 0, false, 0));
    Rng expected = run.rng;
    const Data::Box& box = Data::CATS[static_cast<std::size_t>(expected.below(15))];
    EXPECT_EQ(run.apply_tag("study"), std::string(box.name) + " is now level 3");
    EXPECT_EQ(run.s.levels[std::string(box.id)], 3);
    EXPECT_EQ(run.rng.state(), expected.state());
}

// The face is cleared before the pack is opened, so each of the two is shown to hold the run back
// by itself. The call that succeeds makes no draw, since the Night goes on.
TEST_F(Progression, LeavingTheShopWaitsForAFaceOrAPack) {
    run.s.phase = Phase::Shop;
    run.s.pending = "glass";
    EXPECT_FALSE(run.next_blind());
    run.s.pending.clear();
    run.s.pack = {Ticket{"level", "pair", ""}};
    EXPECT_FALSE(run.next_blind());
    EXPECT_EQ(run.s.phase, Phase::Shop);
    run.s.pack.clear();
    EXPECT_EQ(draws_of(run, [&] { EXPECT_TRUE(run.next_blind()); }), 0);
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.s.blind, 1);
}

// Checks a hidden draw by replaying it. The copy makes the expected number of alley draws by hand
// and then calls advance_blind directly; next_blind on the other run must end with the same save
// text.
TEST_F(Progression, TheBackAlleyDrawIsMadeOnlyAfterAPitBossPoint) {
    struct Case {
        bool tutorial;
        std::vector<std::string> locked;
        int point;
        int draws;  // before the Night's own turn-over draws
    };
    const Case cases[] = {
        {false, {}, 2, 1},  // drawn, and with nobody to meet the run goes on
        {true, {}, 2, 0},
        {false, {"system:alley"}, 2, 0},
        {false, {}, 1, 0},
    };
    for (const Case& c : cases) {
        tumbra::Run r;
        r.start("standard", 1, 21, c.locked);
        if (c.tutorial) r.s.tutorial = true;
        // Nobody can come: no face can be split, no Rail, a loan outstanding and no charm.
        r.s.locked.insert(r.s.locked.end(), {"split:load", "split:shave", "split:bridge", "system:bets"});
        r.s.loan = 15;
        r.s.blind = c.point;
        r.s.phase = Phase::Shop;
        tumbra::Run by_hand = r;
        // The value is thrown away: the call is there to move the generator on by the one draw
        // next_blind makes.
        for (int i = 0; i < c.draws; ++i) by_hand.rnd(2);
        by_hand.advance_blind();
        ASSERT_TRUE(r.next_blind());
        EXPECT_EQ(r.save_text(), by_hand.save_text()) << "Point " << c.point << " tutorial " << c.tutorial;
    }
}

// The boss announced as next takes over for Night 2, and a new one is drawn for Night 3. Score,
// used boxes, Point scores and Point states all start empty.
TEST_F(Progression, ANightEndsIntoTheNextNight) {
    run.s.phase = Phase::Shop;
    run.s.blind = 2;
    run.s.blindState = {"done", "bonus", "done"};
    run.s.boss = "snake";
    run.s.nextBoss = "taxman";
    run.s.pastBosses = {"blank", "tithe", "fog", "auditor"};
    run.s.score = 4000;
    run.s.used["pair"] = {30};
    run.s.pointScores = {500, 1500, 4000};

    tumbra::Run by_hand = run;  // the draws in their order: the boss after next, the tags, The Ban's box
    // The excluded bosses are the incoming one and the last three past ones, counting snake, which
    // has just finished. Blank and tithe lie further back and may come again.
    const std::string next = by_hand.boss_for(3, {"taxman", "fog", "auditor", "snake"});
    const std::vector<std::string> tags = by_hand._pick_tags();

    ASSERT_TRUE(run.advance_blind());
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.s.ante, 2);
    EXPECT_EQ(run.s.blind, 0);
    EXPECT_EQ(run.s.boss, "taxman");
    EXPECT_EQ(run.s.nextBoss, next);
    EXPECT_EQ(run.s.pastBosses, (std::vector<std::string>{"blank", "tithe", "fog", "auditor", "snake"}));
    EXPECT_EQ(run.s.blindState, (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(run.s.skipTags[0], tags[0]);
    EXPECT_EQ(run.s.skipTags[1], tags[1]);
    EXPECT_EQ(run.s.score, 0);
    EXPECT_TRUE(run.s.used.empty());
    EXPECT_TRUE(run.s.pointScores.empty());
    EXPECT_EQ(run.rng.state(), by_hand.rng.state());
}

// Winning on Night 8 skips the usual pay, so go_endless works out a new payout and steps back to
// the cleared phase. From there collect and next_blind run as on any other Night.
TEST_F(Progression, GoingEndlessPaysNightEightAndCarriesOnToNightNine) {
    run.s.ante = 8;
    run.s.blind = 2;
    run.s.phase = Phase::Won;
    run.s.locked.push_back("system:alley");  // straight on to Night 9
    run.s.blindState = {"done", "done", "done"};
    run.s.money = 37;
    run.s.payout = pay_of(6, 0, false, 1);  // the Second Point's, left over
    ASSERT_TRUE(run.go_endless());
    EXPECT_TRUE(run.s.endless);
    EXPECT_EQ(run.s.phase, Phase::Cleared);
    EXPECT_EQ(run.s.ante, 8);
    EXPECT_EQ(run.s.blind, 2);
    // The leftover 6 and 1 must be replaced and not added to. Collecting then gives 37 + 7 + 5 =
    // 49.
    EXPECT_EQ(run.s.payout, pay_of(7, 0, false, 5));
    // The phase is no longer Won, so a second call is refused and cannot pay twice.
    EXPECT_FALSE(run.go_endless());

    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.money, 49);
    EXPECT_EQ(run.s.run.nights, 1);
    ASSERT_TRUE(run.next_blind());
    EXPECT_EQ(run.s.ante, 9);
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.target(), run.target_of(9, 2, run.s.boss));
}

}  // namespace
}  // namespace tumbra
