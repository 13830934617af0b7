// Tricks: the hand and the Sleeve, using tricks on dice, on nothing and on a box, Eraser Dust
// and its scratches, the Pawnbroker, and selling.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "shop_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::expect_refusals_change_nothing;
using test_support::Refusal;
using test_support::run_in_shop;

// Turns the five dice to show 1, 2, 3, 5, 6: no kind, no straight.
void show_nothing(tumbra::Run& run) {
    // The face index fi counts from 0 and v is the number shown, so fi is v - 1 on plain dice.
    // Both must be set together, because the tests read both.
    const int showing[] = {1, 2, 3, 5, 6};
    for (std::size_t d = 0; d < 5; ++d) {
        run.s.dice[d].fi = showing[d] - 1;
        run.s.dice[d].v = showing[d];
    }
}

// Dice showing 1, 2, 3, 5, 6 in a Point in play, with the hand given.
tumbra::Run run_in_play(std::vector<std::string> tricks) {
    tumbra::Run run;
    run.start("standard", 1, 21);
    // Setting the phase by hand skips play() and its roll, so the dice and the hand are exactly
    // what the test wrote.
    run.s.phase = Phase::Play;
    run.s.tricks = std::move(tricks);
    show_nothing(run);
    return run;
}

TEST(TrickHand, TheSleeveMakesRoomForAThirdTrick) {
    tumbra::Run run = run_in_shop();
    run.s.shop = {
        {"trick", "up", 0, 2}, {"trick", "down", 0, 2}, {"trick", "flip", 0, 2}, {"trick", "wind", 0, 3}};
    EXPECT_EQ(run.max_tricks(), 2);
    run.s.relics = {{"sleeve", 0}};
    EXPECT_EQ(run.max_tricks(), 3);
    // Buying leaves the shop's positions as they were: after three purchases the Second Wind is
    // still at index 3, which the later calls rely on.
    for (Int i = 0; i < 3; ++i) ASSERT_TRUE(run.buy(i));
    EXPECT_FALSE(run.buy(3));

    // Without the Sleeve the three stay, and no trick can be bought until fewer than two are held.
    run.sell(0);
    // This sale took the Sleeve, the charm at index 0. The limit drops at once, but the hand isn't
    // trimmed.
    EXPECT_EQ(run.max_tricks(), 2);
    EXPECT_EQ(run.s.tricks.size(), 3U);
    EXPECT_FALSE(run.buy(3));
    EXPECT_EQ(run.sell_trick(0), 1);
    // Two held is already the limit of 2, so one more sale is needed. The sales took "up" and then
    // "down" from the front, which leaves "flip" to stand before "wind".
    EXPECT_FALSE(run.buy(3));
    EXPECT_EQ(run.sell_trick(0), 1);
    EXPECT_TRUE(run.buy(3));
    EXPECT_EQ(run.s.tricks, (std::vector<std::string>{"flip", "wind"}));
}

TEST(DiceTricks, TurnTheTargetDieAndHoldIt) {
    // For the one-die tricks a is the die turned and b is -1. For the mirror a is the source and b
    // the target. The face is an index from 0, so face 2 goes with the text "Nudged to 3"; a flip
    // turns to seven minus the number, 3 to 4 and 6 to 1.
    const struct {
        const char* trick;
        Int a, b, target;
        int face;
        const char* text;
    } cases[] = {
        {"up", 1, -1, 1, 2, "Nudged to 3"},
        {"down", 3, -1, 3, 3, "Nudged to 4"},
        {"flip", 2, -1, 2, 3, "Flipped to 4"},
        {"flip", 4, -1, 4, 0, "Flipped to 1"},
        // The source shows 5, the target 2: the target turns to its 5.
        {"mirror", 3, 1, 1, 4, "Mirrored a 5"},
    };
    for (const auto& c : cases) {
        // The trick under test sits at index 1 behind a "wind", so the last check shows that just
        // the used one leaves the hand.
        tumbra::Run run = run_in_play({"wind", c.trick});
        // The gold is on face index 4, the 5. The mirror case alone lands there, which shows that
        // the die's mod follows the face it was turned to.
        run.s.dice[static_cast<std::size_t>(c.target)].mods = {"", "", "", "", "gold", ""};
        // The argument order differs from use_trick: trick_face takes the target first and then
        // the source, with -1 for no source.
        EXPECT_EQ(run.trick_face(c.trick, c.target, c.b < 0 ? -1 : c.a), c.face) << c.trick;
        EXPECT_EQ(run.use_trick(1, c.a, c.b), c.text) << c.trick;
        const Die& die = run.s.dice[static_cast<std::size_t>(c.target)];
        EXPECT_EQ(die.fi, c.face) << c.trick;
        EXPECT_EQ(die.v, c.face + 1) << c.trick;
        EXPECT_TRUE(die.held) << c.trick;
        EXPECT_EQ(run.mod_of(die), c.face == 4 ? "gold" : "") << c.trick;
        EXPECT_EQ(run.s.tricks, std::vector<std::string>{"wind"}) << c.trick;
    }
}

TEST(DiceTricks, TrickFaceAnswersMinusOneWhereATrickCannotTurn) {
    // The hand is empty and the run is const: trick_face answers for a trick by name, held or not,
    // and changes nothing.
    const tumbra::Run run = run_in_play({});
    EXPECT_EQ(run.trick_face("up", 4, -1), -1);      // a 6
    EXPECT_EQ(run.trick_face("down", 0, -1), -1);    // a 1
    EXPECT_EQ(run.trick_face("mirror", 1, -1), -1);  // no source
    EXPECT_EQ(run.trick_face("mirror", 1, 1), -1);   // itself
    EXPECT_EQ(run.trick_face("mirror", 1, 9), -1);
    EXPECT_EQ(run.trick_face("wind", 1, -1), -1);
    EXPECT_EQ(run.trick_face("up", 5, -1), -1);
    EXPECT_EQ(run.trick_face("flip", -1, -1), -1);
}

TEST(Tricks, SecondWindGivesARollEvenWithNoneLeft) {
    tumbra::Run run = run_in_play({"wind"});
    run.s.table = "oneshot";
    // The roll must be added even from 0 and on the One Shot table, so Second Wind can't depend on
    // a reroll being left.
    run.s.rerolls = 0;
    EXPECT_EQ(run.use_trick(0), "+1 roll");
    EXPECT_EQ(run.s.rerolls, 1);
    EXPECT_TRUE(run.s.tricks.empty());
}

// A Night in which Pair was just scratched: its one entry is 0, lastScratch names it and the count
// of scratches is 1. Chance, filled with 22, is a box the dust must leave alone. Tests change
// single fields from here.
class EraserDust : public ::testing::Test {
  protected:
    void SetUp() override {
        run = run_in_play({"dust"});
        run.s.used = {{"pair", {0}}, {"chance", {22}}};
        run.s.lastScratch = "pair";
        run.s.scratched = 1;
        run.s.hands = 3;
    }
    tumbra::Run run;
};

TEST_F(EraserDust, ReopensTheBoxJustScratched) {
    EXPECT_EQ(run.use_trick(0), "Pair is open again");
    // Pair's entry was its only one, so the box goes out of the map altogether instead of staying
    // with an empty list.
    EXPECT_EQ(run.s.used.count("pair"), 0U);
    EXPECT_EQ(run.uses_left("pair"), 1);
    EXPECT_EQ(run.s.lastScratch, "");
    EXPECT_EQ(run.s.scratched, 0);
    EXPECT_EQ(run.s.hands, 3);  // no extra turn outside the Pit Boss Point
}

TEST_F(EraserDust, GivesATurnBackInThePitBossPoint) {
    run.s.blind = 2;
    // With an encore Pair has two uses, filled with 30 and then 0. The dust takes off just the
    // last entry, the 0, and the 30 stays.
    run.s.used["pair"] = {30, 0};
    run.s.encore["pair"] = 1;
    run.s.scratched = 0;
    EXPECT_EQ(run.use_trick(0), "Pair is open again");
    EXPECT_EQ(run.s.used["pair"], std::vector<Int>{30});
    EXPECT_EQ(run.s.hands, 4);
    // The count was already 0 and must not fall to -1.
    EXPECT_EQ(run.s.scratched, 0);
}

// A scratch kept open by The Cheat writes nothing: the dust still finds the box last
// written with a 0 this Night, or nothing.
class DustAfterTheCheat : public ::testing::Test {
  protected:
    void SetUp() override {
        run.start("standard", 1, 21);
        // This fixture goes through the real play() and score(), so lastScratch is set by the
        // rules themselves and not by the test.
        ASSERT_TRUE(run.play());
    }
    // Scores the box with nothing showing that fills it.
    void scratch(std::string_view box) {
        // A scored box is followed by a new turn with its own roll, so the dice have to be set
        // again before each scratch.
        show_nothing(run);
        ASSERT_TRUE(run.score(box).has_value());
        ASSERT_EQ(run.s.phase, Phase::Play);
    }
    tumbra::Run run;
};

TEST_F(DustAfterTheCheat, ReachesTheBoxScratchedBefore) {
    scratch("four");
    // The Cheat joins after Four of a Kind has been written with its 0 and before the second
    // scratch, so just the second one is kept open.
    run.s.relics = {{"cheat", 0}};
    scratch("yatzy");
    ASSERT_EQ(run.uses_left("yatzy"), 1);  // kept open
    run.s.tricks = {"dust"};
    EXPECT_EQ(run.use_trick(0), "Four of a Kind is open again");
    EXPECT_EQ(run.uses_left("four"), 1);
}

TEST_F(DustAfterTheCheat, IsRefusedWhenNoBoxWasWrittenWithAZero) {
    run.s.relics = {{"cheat", 0}};
    scratch("yatzy");
    run.s.tricks = {"dust"};
    // The dust is already in the hand when the state is saved, so the comparison also proves that
    // a refused trick isn't spent.
    const std::string before = run.save_text();
    EXPECT_EQ(run.use_trick(0), "");
    EXPECT_EQ(run.save_text(), before);
}

TEST_F(EraserDust, RefusedOncePassedByOrInANewNight) {
    // An empty text is how use_trick refuses, so this is true when the dust acted.
    const auto dust = [](tumbra::Run& r) { return !r.use_trick(0).empty(); };
    expect_refusals_change_nothing(
        run,
        {
            {"the box was filled again",
             [](tumbra::Run& r) {
                 // The 0 is still in the list, but 40 came after it. The dust looks at the last
                 // entry alone.
                 r.s.used["pair"] = {0, 40};
             },
             dust},
            {"a new Night",
             [](tumbra::Run& r) {
                 r.s.lastScratch.clear();
                 r.s.used.clear();
             },
             dust},
            {"the Cheat kept the only scratch open", [](tumbra::Run& r) { r.s.lastScratch.clear(); }, dust},
            {"the box has no entry", [](tumbra::Run& r) { r.s.used.erase("pair"); }, dust},
            {"the box has an empty entry", [](tumbra::Run& r) { r.s.used["pair"] = {}; }, dust},
        });
}

TEST(SecondHelping, ReopensAFilledBoxOnceMore) {
    tumbra::Run run = run_in_play({"again"});
    // Uses left are one, plus the encore, plus the reopenings, less the entries written: 1 + 1 - 2
    // = 0. Second Helping raises the reopenings to 1 and so leaves one use.
    run.s.used["pair"] = {30, 0};
    run.s.encore["pair"] = 1;
    ASSERT_EQ(run.uses_left("pair"), 0);
    EXPECT_EQ(run.use_box_trick(0, "pair"), "Pair is open again");
    EXPECT_EQ(run.uses_left("pair"), 1);
    EXPECT_EQ(run.s.reopened["pair"], 1);
    // Outside the Pit Boss Point an open box brings no extra turn; the second half of the test
    // sets blind to 2 and sees 2 turns become 3.
    EXPECT_EQ(run.s.hands, Data::HANDS);
    EXPECT_TRUE(run.s.tricks.empty());

    tumbra::Run pit = run_in_play({"up", "again"});
    pit.s.blind = 2;
    pit.s.hands = 2;
    pit.s.used["yatzy"] = {0};
    EXPECT_EQ(pit.use_box_trick(1, "yatzy"), "TUMBRA! is open again");
    EXPECT_EQ(pit.s.hands, 3);
    EXPECT_EQ(pit.s.tricks, std::vector<std::string>{"up"});
}

// Under The Glutton a box filled past its uses (an extra use from earlier in the Night) stays
// closed when reopened once: the Pit Boss Point gains no turn, or its last turn would have no box.
TEST(ReopeningTricks, UnderTheGluttonATurnComesOnlyWithABoxThatReallyOpened) {
    for (const char* trick : {"again", "dust"}) {
        tumbra::Run pit = run_in_play({trick});
        pit.s.blind = 2;
        pit.s.boss = "glutton";
        pit.s.used["four"] = {10, 0};
        // The Glutton ignores this encore, so uses left are 1 - 2 = -1. "again" adds a reopening
        // and "dust" removes the last 0; either way the box only climbs to 0 and stays closed.
        pit.s.encore["four"] = 1;
        pit.s.lastScratch = "four";
        // Set after the box entries, because open_boxes depends on them. The turns then start
        // equal to the open boxes and must still be equal after the trick.
        pit.s.hands = pit.open_boxes();
        ASSERT_EQ(pit.uses_left("four"), -1);
        EXPECT_EQ(pit.s.hands, pit.open_boxes());
        if (std::string(trick) == "again") {
            EXPECT_EQ(pit.use_box_trick(0, "four"), "Four of a Kind is open again");
        } else {
            EXPECT_EQ(pit.use_trick(0), "Four of a Kind is open again");
        }
        EXPECT_EQ(pit.uses_left("four"), 0) << trick;
        EXPECT_EQ(pit.s.hands, pit.open_boxes()) << trick;
    }
}

TEST(Tricks, PawnbrokerGrowsOnEveryUsedTrickAndNoRefusedOne) {
    // Each used trick leaves the hand and the rest move up, so index 0 is "up", "wind", "again"
    // and "dust" in turn. A refused call leaves the index on the same trick.
    tumbra::Run run = run_in_play({"up", "wind", "again", "dust"});
    run.s.relics = {{"odd", 0}, {"pawnbroker", 2}};
    run.s.used = {{"pair", {0}}};
    run.s.lastScratch = "pair";
    EXPECT_EQ(run.use_trick(0, 4), "");  // up on a 6
    EXPECT_EQ(run.s.relics[1].n, 2);
    EXPECT_NE(run.use_trick(0, 0), "");
    EXPECT_NE(run.use_trick(0), "");
    EXPECT_EQ(run.use_box_trick(0, "chance"), "");  // not filled
    // Second Helping reopens Pair without removing its 0, so the dust on the next line still finds
    // a scratch to take back. In the other order Pair would have no entry and Second Helping would
    // be refused.
    EXPECT_NE(run.use_box_trick(0, "pair"), "");
    EXPECT_NE(run.use_trick(0), "");
    // Four tricks were used and two calls refused: 2 + 4 = 6.
    EXPECT_EQ(run.s.relics[1].n, 6);
    EXPECT_EQ(run.s.relics[0].n, 0);
    EXPECT_TRUE(run.s.tricks.empty());
}

TEST(Tricks, RefusedTricksChangeNothing) {
    constexpr Int big = std::numeric_limits<Int>::max();
    // The cases below count on these positions: 0 up, 1 mirror, 2 again, 3 dust, 4 down, 5 a name
    // the game doesn't know.
    tumbra::Run base = run_in_play({"up", "mirror", "again", "dust", "down", "coin"});
    // Pair is filled, so the ban alone stands in the way of reopening it. Its 12 is no 0, and
    // lastScratch isn't set here, so the dust has nothing to find.
    base.s.used = {{"pair", {12}}};
    base.s.banned = "pair";
    // The default of -1 stands for no die given, which is itself one of the refused cases.
    const auto use = [](Int k, Int a = -1, Int b = -1) {
        return [k, a, b](tumbra::Run& r) { return !r.use_trick(k, a, b).empty(); };
    };
    const auto box = [](Int k, const char* id) {
        return [k, id](tumbra::Run& r) { return !r.use_box_trick(k, id).empty(); };
    };
    const auto in_phase = [](const char* phase) {
        return [phase](tumbra::Run& r) { r.s.phase = tumbra::phase_named(phase).value(); };
    };
    const auto nothing = [](tumbra::Run&) {};
    // Each case should break one rule and leave the others met, or it could pass for the wrong
    // reason. The bogus box is given an entry for this: without one it would be refused as not
    // filled.
    expect_refusals_change_nothing(
        base, {
                  {"in the shop", in_phase("shop"), use(0, 1)},
                  {"on the Night overview", in_phase("select"), box(2, "n1")},
                  {"hand index -1", nothing, use(-1, 1)},
                  {"hand index past the end", nothing, use(6, 1)},
                  {"huge hand index", nothing, box(big, "pair")},
                  {"a trick this game does not know", nothing, use(5, 1)},
                  {"no die", nothing, use(0)},
                  {"die past the end", nothing, use(0, 5)},
                  {"huge die", nothing, use(0, big)},
                  {"up on a 6", nothing, use(0, 4)},
                  {"down on a 1", nothing, use(4, 0)},
                  {"mirror onto the same die", nothing, use(1, 2, 2)},
                  {"mirror with no target", nothing, use(1, 2)},
                  {"mirror onto a die past the end", nothing, use(1, 2, 5)},
                  {"the box trick through use_trick", nothing, use(2)},
                  {"a dice trick on a box", nothing, box(0, "pair")},
                  {"dust with nothing scratched", nothing, use(3)},
                  {"a box not filled tonight", nothing, box(2, "chance")},
                  {"the banned box", nothing, box(2, "pair")},
                  {"not a box", [](tumbra::Run& r) { r.s.used["bogus"] = {1}; }, box(2, "bogus")},
              });
}

TEST(SellingTricks, HalfThePriceRoundedDownButAtLeastADollar) {
    const struct {
        const char* id;
        Int price;
    } cases[] = {{"up", 1}, {"down", 1}, {"flip", 1}, {"wind", 1}, {"dust", 2}, {"mirror", 2}, {"again", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(tumbra::Run::trick_sell_price(c.id), c.price) << c.id;
        tumbra::Run run = run_in_shop();
        run.s.money = 3;
        // In the "up" case the hand holds two of the same trick, and selling by index must still
        // remove just one.
        run.s.tricks = {"up", c.id};
        EXPECT_EQ(run.sell_trick(1), c.price) << c.id;
        EXPECT_EQ(run.s.money, 3 + c.price) << c.id;
        EXPECT_EQ(run.s.tricks, std::vector<std::string>{"up"}) << c.id;
    }
    tumbra::Run run = run_in_shop();
    run.s.tricks = {"up"};
    const std::string before = run.save_text();
    // Here -1 means refused, while a sale returns the dollars gained. The lowest Int checks that
    // the bounds test copes with an extreme negative index.
    for (const Int k : {Int{-1}, Int{1}, std::numeric_limits<Int>::min()}) EXPECT_EQ(run.sell_trick(k), -1);
    EXPECT_EQ(run.save_text(), before);
}

}  // namespace
}  // namespace tumbra
