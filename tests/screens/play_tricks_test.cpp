// Tricks on the play screen: picked with a tap, used on a die, on two dice, on a filled box or
// at once; their refusals; the charm pop-over; and saved runs that hold what no run could.
#include "play_fixture.hpp"
#include "session/set_up.hpp"

namespace {

// A tap on the trick picks it and a tap on a die spends it. The 6 is tried before the 2, so one
// run shows both the refusal and the use.
TEST_F(PlayTest, NudgeUpShowsWhereTheDieGoesAndTurnsIt) {
    show_play([](tumbra::Run& r) {
        set_dice(r, {2, 4, 4, 1, 6});
        r.s.tricks = {"up"};
    });
    tap("trick:0");
    EXPECT_EQ(choices().trick_sel, 0);
    EXPECT_TRUE(shows("Nudge Up · Turn one die up by 1 · tap a die"));
    const auto& preview = play().table()->preview();
    // Preview values count faces from 0, so a die showing 2 that would turn to 3 is stored as 2.
    EXPECT_EQ(preview.at(0), 2);        // the 2 would show its 3
    EXPECT_FALSE(preview.contains(4));  // a 6 goes no higher
    tap_die(4);
    EXPECT_TRUE(shows("That trick can't be used on that die"));
    EXPECT_EQ(run().s.tricks.size(), 1u);
    // The refusal kept the trick but dropped the pick. Were it still picked, this tap would cancel
    // it and the next would reach the die as an ordinary tap.
    tap("trick:0");
    tap_die(0);
    EXPECT_EQ(run().s.dice[0].v, 3);
    EXPECT_TRUE(run().s.dice[0].held);
    EXPECT_TRUE(run().s.tricks.empty());
    EXPECT_TRUE(shows("Nudged to 3"));
}

TEST_F(PlayTest, MirrorTakesTwoDice) {
    show_play([](tumbra::Run& r) {
        set_dice(r, {5, 2, 3, 1, 1});
        r.s.tricks = {"mirror"};
    });
    tap("trick:0");
    EXPECT_EQ(play().table()->preview().size(), 5u);  // every die may be the one copied
    tap_die(0);
    EXPECT_EQ(choices().trick_first, 0);
    EXPECT_TRUE(shows("Mirror · now tap the die that should copy it"));
    // Die 1 shows 2 and would copy the 5 of die 0, which is 4 when faces count from 0.
    EXPECT_EQ(play().table()->preview().at(1), 4);
    tap_die(1);
    EXPECT_EQ(run().s.dice[1].v, 5);
    EXPECT_TRUE(shows("Mirrored a 5"));
    EXPECT_EQ(choices().trick_sel, -1);
}

// Flip needs a die, so a second tap on it can only cancel. Second Wind needs no target, so its
// second tap is the confirmation.
TEST_F(PlayTest, ASecondTapCancelsADiceTrickAndUsesSecondWind) {
    show_play([](tumbra::Run& r) { r.s.tricks = {"flip", "wind"}; });
    tap("trick:0");
    tap("trick:0");
    EXPECT_EQ(choices().trick_sel, -1);
    EXPECT_EQ(run().s.tricks.size(), 2u);
    const auto rerolls = run().s.rerolls;
    // The cancelled flip was not spent, so Second Wind is still at index 1.
    tap("trick:1");
    EXPECT_TRUE(shows("Second Wind · +1 roll this turn · tap again to use"));
    tap("trick:1");
    EXPECT_EQ(run().s.rerolls, rerolls + 1);
    EXPECT_TRUE(shows("+1 roll"));
}

TEST_F(PlayTest, SecondHelpingReopensAFilledBoxAndRefusesAClosedOne) {
    show_play([](tumbra::Run& r) {
        // Two copies: the first is spent reopening Pair, the second is left for the open box at
        // the end.
        r.s.tricks = {"again", "again"};
        r.s.used["pair"] = {12};
        // The ban closes Chance without a score in it, so there is nothing for the trick to
        // reopen.
        r.s.banned = "chance";
    });
    tap("trick:0");
    EXPECT_TRUE(shows_containing("tap a filled box"));
    EXPECT_EQ(game->marked("cell:pair")->children().back()->name, "ring");
    EXPECT_FALSE(static_cast<ui::Button*>(named("box:pair"))->disabled());
    tap_box("chance");
    EXPECT_TRUE(shows("Tap a box you've already filled"));
    EXPECT_EQ(run().s.tricks.size(), 2u);
    tap("trick:0");
    tap_box("pair");
    EXPECT_TRUE(shows("Pair is open again"));
    EXPECT_EQ(run().s.tricks.size(), 1u);
    EXPECT_GT(run().uses_left("pair"), 0);
    // With the trick picked, an open box is selected and the trick dropped.
    tap("trick:0");
    tap_box("three");
    EXPECT_EQ(choices().trick_sel, -1);
    EXPECT_EQ(choices().selected, "three");
}

TEST_F(PlayTest, TheCharmPopOverMovesAndSells) {
    show_play([](tumbra::Run& r) { r.s.relics = {{"echo", 0}, {"kindling", 0}}; });
    driver->tap(game->marked("relic:1"));
    driver->advance(0.3f);
    EXPECT_EQ(choices().sel_relic, 1);
    // Kindling moves from place 1 to 0 and the selection follows it, so the sale below still
    // concerns the same charm.
    tap("◀ Move");
    EXPECT_EQ(run().s.relics[0].id, "kindling");
    EXPECT_EQ(choices().sel_relic, 0);
    const auto money = run().s.money;
    // The amount is part of the label looked up, so the tap also checks that the price offered is
    // half the charm's price.
    tap(std::string("Sell $") + std::to_string(tumbra::Data::relic("kindling")->price / 2));
    EXPECT_EQ(run().s.relics.size(), 1u);
    EXPECT_EQ(run().s.money, money + tumbra::Data::relic("kindling")->price / 2);
    EXPECT_EQ(choices().sel_relic, -1);
}

TEST_F(PlayTest, ASavedRunOfUnknownThingsStillPlays) {
    tumbra::Run odd;
    odd.start("standard", 1, 7);
    odd.play();
    odd.s.relics = {{"no_such_charm", 3}, {"echo", 0}};
    odd.s.tricks = {"no_such_trick", "up", "again", "mirror", "wind"};
    odd.s.dice[0].mods = {"bogus", "bogus", "bogus", "bogus", "bogus", "bogus"};
    odd.s.dice[1].split = {"odd", "odd", "odd", "odd", "odd", "odd"};
    auto loaded = std::make_unique<tumbra::Run>();
    // Unknown charm, trick and die names must pass through the save text and be accepted.
    ASSERT_TRUE(loaded->from_save_text(odd.save_text()));
    session::SetUp::put(game->session(), std::move(loaded));
    game->set_view(screens::View::Game);
    game->refresh();
    driver->advance(0.5f);
    EXPECT_TRUE(shows_containing("ROLL · "));
    EXPECT_NE(game->marked("relic:0"), nullptr);
    // The first tap picks the unknown trick, the second tries to use it and must end in a refusal.
    tap("trick:0");
    tap("trick:0");
    EXPECT_TRUE(shows("That trick can't be used on that die"));
    tap_box("chance");
    // The first tap selects the box and this one scores it.
    tap_box("chance");
    wait_replay();
    EXPECT_TRUE(run().s.used.contains("chance"));
    // Seven dice are more than any run holds: the reader refuses the save whole.
    odd.s.dice.resize(7);
    // Only the number of dice differs from the text accepted above, so the refusal comes from that
    // alone.
    EXPECT_FALSE(tumbra::Run().from_save_text(odd.save_text()));
}

}  // namespace
