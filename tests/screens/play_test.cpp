// The play screen driven by taps: rolling, holding, the two-tap scoring, tricks, and a whole
// First Point played to "POINT DONE!".
#include "play_fixture.hpp"
#include "screens/kit/number_text.hpp"
#include "ui/widgets.hpp"

namespace {

// Plays all five turns of a Point through the screen alone: hold a die, roll, then tap the best
// box twice. The run is only read, never set, so the phase must change through the taps.
TEST_F(PlayTest, AFirstPointPlayedByTapsEndsWithPointDone) {
    show_play();
    for (int turn = 0; turn < 5; ++turn) {
        ASSERT_EQ(run().s.phase, Phase::Play) << turn;
        tap_die(0);
        EXPECT_TRUE(run().s.dice[0].held);
        tap("roll");
        EXPECT_EQ(run().s.rerollsUsed, 1);
        // Read after the roll, since new dice can change which box is best, and kept as a copy for
        // the rest of the turn.
        const std::string best = play().model().best;
        tap_box(best);
        EXPECT_EQ(choices().selected, best);
        EXPECT_TRUE(shows_containing("SELECTED · "));
        tap_box(best);
        EXPECT_TRUE(game->busy());
        while (game->busy()) driver->advance(0.1f);
        EXPECT_FALSE(run().s.used[best].empty()) << best;
        // The last turn skips this wait, because the checks below time the closing slam from the
        // end of its replay.
        if (turn < 4) driver->advance(1.0f);
    }
    EXPECT_EQ(run().s.phase, Phase::Cleared);
    // One "POINT DONE!" slam, and the Point cleared screen only once it has gone.
    driver->advance(0.3f);
    EXPECT_EQ(driver->find_all_containing("POINT DONE!").size(), 1u);
    // The slam has an exclamation mark and the cleared screen's title has none. This looks for the
    // whole text, so the slam itself does not match.
    EXPECT_FALSE(shows("POINT DONE"));
    driver->advance(1.2f);
    EXPECT_FALSE(shows("POINT DONE!"));
    EXPECT_TRUE(shows("POINT DONE"));
}

}  // namespace

namespace {

TEST_F(PlayTest, TheFirstTapSelectsTheSecondScoresAnotherBoxMovesTheSelection) {
    show_play([](tumbra::Run& r) { set_dice(r, {3, 3, 3, 5, 6}); });
    tap_box("three");
    EXPECT_EQ(choices().selected, "three");
    EXPECT_TRUE(shows("SELECTED · THREE OF A KIND · tap again"));
    // Asked with contains, as used["three"] would add an empty entry to the run.
    EXPECT_FALSE(run().s.used.contains("three"));
    tap_box("chance");
    EXPECT_EQ(choices().selected, "chance");
    // Worked out before the second tap, while the box is still open and the dice are those to be
    // scored.
    const tumbra::Int chance = run().evaluate("chance").total;
    tap_box("chance");
    EXPECT_TRUE(game->busy());
    EXPECT_TRUE(shows("CHANCE"));  // the pad names the box being replayed
    wait_replay();
    EXPECT_FALSE(game->busy());
    EXPECT_EQ(run().s.used["chance"], std::vector<tumbra::Int>{chance});
    // The run is fresh, so its score is this one box and nothing else.
    EXPECT_EQ(run().s.score, chance);
    EXPECT_TRUE(choices().selected.empty());
    EXPECT_TRUE(shows(screens::short_number(chance, 10000) + " ✓"));
    EXPECT_EQ(run().s.pointTurn, 1);
}

TEST_F(PlayTest, AScratchLeavesItsStampAndNoValue) {
    show_play([](tumbra::Run& r) { set_dice(r, {1, 2, 3, 4, 6}); });
    tap_box("yatzy");
    EXPECT_TRUE(shows("SCRATCH · TUMBRA! · tap again"));
    tap_box("yatzy");
    wait_replay();
    // A scratch is stored as a score of 0, which keeps the box filled; a missing entry would leave
    // it open.
    EXPECT_EQ(run().s.used["yatzy"], std::vector<tumbra::Int>{0});
    ui::Control* cell = game->marked("cell:yatzy");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(shows("✕ SCRATCH"));
    EXPECT_NE(named("stamp"), nullptr);
}

TEST_F(PlayTest, TapsDuringAReplayChangeNothing) {
    show_play([](tumbra::Run& r) {
        set_dice(r, {6, 6, 6, 2, 1});
        r.s.tricks = {"up"};
        r.s.relics = {{"echo", 0}};
    });
    tap_box("three");
    driver->tap(game->marked("cell:three"));  // the second tap: the replay starts
    ASSERT_TRUE(game->busy());
    // Taken after the replay has started, so any difference later comes from the taps below.
    const std::string before = run().save_text();
    // Every control of the screen, tapped while the replay runs.
    std::vector<ui::Control*> targets(game->dice_nodes.begin(), game->dice_nodes.end());
    // The chance box is listed twice because two taps would score it if the replay let them
    // through. A name that finds no control directly is looked up among the marked ones.
    for (const char* n : {"roll", "trick:0", "box:chance", "box:chance", "relic:0"})
        targets.push_back(named(n) ? named(n) : game->marked(n));
    targets.push_back(text("?"));
    targets.push_back(text("BUILD"));
    for (ui::Control* c : targets) {
        ASSERT_NE(c, nullptr);
        driver->tap(c);
        driver->advance(0.05f);
    }
    // The taps take 0.05 s each, and the replay must outlast them all, or the last ones would have
    // tested an idle screen.
    ASSERT_TRUE(game->busy());
    EXPECT_EQ(run().save_text(), before);
    EXPECT_EQ(game->screen_name(), "play");
    // The selection is still the box being replayed, and -1 means that no trick and no charm was
    // picked.
    EXPECT_TRUE(choices().selected == "three" && choices().trick_sel == -1 && choices().sel_relic == -1);
    wait_replay();
    EXPECT_FALSE(game->busy());
    EXPECT_EQ(run().s.used["three"].size(), 1u);
    EXPECT_FALSE(run().s.used.contains("chance"));
}

// Rolled dice tumble before they show their faces: until they land the card and the pad keep
// what they showed, and then they show what was rolled.
TEST_F(PlayTest, TheCardShowsWhatWasRolledOnceTheDiceLand) {
    show_play();
    // Searches inside the chance cell only, as the pad or another box may show the same number.
    auto chance_shows = [&](tumbra::Int v) {
        auto* cell = game->marked("cell:chance");
        for (auto* c : driver->find_all_containing(screens::commas(v)))
            if (cell && cell->is_ancestor_of(c)) return true;
        return false;
    };
    const tumbra::Int before = play().model().preview_of("chance");
    ASSERT_TRUE(chance_shows(before));
    driver->tap(game->marked("roll"));
    driver->advance(0.2f);
    // The model already follows the rolled dice at 0.2 s, while the card still shows the old
    // value. That gap is what the test checks.
    const tumbra::Int after = play().model().preview_of("chance");
    // With equal sums the old and new card could not be told apart, so such a deal stops the test.
    ASSERT_NE(before, after) << "this deal rolls the same sum";
    EXPECT_TRUE(chance_shows(before));
    EXPECT_FALSE(chance_shows(after));
    driver->advance(0.8f);
    EXPECT_TRUE(chance_shows(after));
}

// After the last roll a die cannot be held: the tap changes nothing, and the roll button says
// why for a moment before showing its count again.
TEST_F(PlayTest, ADieTappedAfterTheLastRollSaysNoRollsLeft) {
    show_play([](tumbra::Run& r) {
        // The remaining rolls are moved to the used ones, in this order, so that the total on the
        // button stays the same.
        r.s.rerollsUsed += r.s.rerolls;
        r.s.rerolls = 0;
    });
    const std::string before = run().save_text();
    ASSERT_TRUE(shows_containing("LAST ROLL"));
    tap_die(0);
    EXPECT_EQ(run().save_text(), before);
    EXPECT_TRUE(shows("NO ROLLS LEFT"));
    // tap_die has already let 0.3 s pass, so the message is gone 1.8 s after the tap.
    driver->advance(1.5f);
    EXPECT_FALSE(shows("NO ROLLS LEFT"));
    EXPECT_TRUE(shows_containing("LAST ROLL"));
}

TEST_F(PlayTest, TheMarkedCardRefusesABoxOutOfOrder) {
    show_play([](tumbra::Run& r) { r.s.table = "marked"; });
    tap_box("chance");
    EXPECT_TRUE(shows("Marked Card: fill Ones first"));
    EXPECT_TRUE(choices().selected.empty());
    // A box that may not be filled yet is dimmed as well as refused.
    EXPECT_FLOAT_EQ(game->marked("cell:chance")->modulate.a, 0.7f);
    tap_box("n1");
    EXPECT_EQ(choices().selected, "n1");
}

TEST_F(PlayTest, FogHidesThePreviewsAndTheFiringCharms) {
    show_play([](tumbra::Run& r) {
        r.s.blind = 2;
        r.s.boss = "fog";
        r.s.relics = {{"echo", 0}};
        set_dice(r, {5, 5, 5, 5, 2});
    });
    // Makes sure the boss rule is in force, since the checks below mean nothing without it.
    ASSERT_EQ(run().boss(), "fog");
    // At least the pad's three numbers and the card's fifteen boxes must read "?". The count is a
    // lower bound, as other controls may carry the sign too.
    EXPECT_EQ(driver->find_all_containing("?").size() >= 3 + 15, true);
    EXPECT_EQ(named("best"), nullptr);
    for (bool fires : play().model().firing) EXPECT_FALSE(fires);
    const auto& pad = play().pad();
    EXPECT_EQ(pad.chips->text(), "?");
    EXPECT_EQ(pad.mult->text(), "?");
    EXPECT_EQ(pad.total->text(), "?");
    EXPECT_TRUE(shows("THE FOG · Score previews are hidden"));
}

TEST_F(PlayTest, LargeStraightsLongPressShowsTheDiceItStillWants) {
    show_play([](tumbra::Run& r) { set_dice(r, {2, 3, 3, 5, 6}); });
    ui::Control* cell = game->marked("cell:large");
    driver->press(cell);
    driver->advance(0.6f);  // the pop-up shows while the finger stays down
    ui::Control* info = named("info");
    ASSERT_NE(info, nullptr);
    std::vector<float> faces;
    // Collects the opacity of each die picture in tree order, which is the order of the wanted
    // dice. It is a std::function so that it can call itself.
    std::function<void(ui::Control*)> walk = [&](ui::Control* c) {
        if (dynamic_cast<ui::TextureRect*>(c)) faces.push_back(c->modulate.a);
        for (auto& k : c->children()) walk(k.get());
    };
    walk(info);
    // The dice 2 3 3 5 6 lack only the 4 of the run 2 to 6, so the third picture is faint.
    EXPECT_EQ(faces, (std::vector<float>{1, 1, 0.3f, 1, 1}));
    EXPECT_TRUE(shows("LARGE STRAIGHT"));
    driver->release_at(driver->center_of(cell));
    driver->advance(0.1f);
    EXPECT_EQ(named("info"), nullptr);
    EXPECT_TRUE(choices().selected.empty());  // a peek, not a tap
}

TEST_F(PlayTest, HeatReachingTheCapSlamsOnFireOnce) {
    show_play([](tumbra::Run& r) {
        r.s.relics = {{"kindling", 0}};
        // One below the cap, so that the step to 5 happens while the screen is already showing.
        r.s.streak = 4;
    });
    EXPECT_NE(named("heat"), nullptr);
    run().s.streak = 5;
    game->refresh();
    driver->advance(0.3f);
    EXPECT_EQ(driver->find_all_containing("ON FIRE!").size(), 1u);
    driver->advance(1.5f);
    // A rebuild at an unchanged streak must not slam again; only the standing label without the
    // exclamation mark remains.
    game->refresh();
    driver->advance(0.3f);
    EXPECT_TRUE(driver->find_all_containing("ON FIRE!").empty());
    EXPECT_TRUE(shows("ON FIRE"));
}

}  // namespace

namespace {

TEST_F(PlayTest, TheUpperBonusAndTheTargetSlamOneSecondApart) {
    show_play([](tumbra::Run& r) {
        set_dice(r, {6, 6, 6, 1, 2});
        // Three 6s bring 50 pips to 68 and more than cover the 10 points missing below, so one box
        // earns the bonus and makes the target together.
        r.s.upperPips = 50;
        r.s.score = r.target() - 10;
    });
    tap_box("n6");
    tap_box("n6");
    while (game->busy()) driver->advance(0.05f);
    // The bonus slams first and the target waits its turn: it is absent at 0.2 s and there a
    // second later.
    driver->advance(0.2f);
    ASSERT_TRUE(run().s.upperBonus);
    const std::string bonus = "UPPER BONUS +" + std::to_string(run().upper_bonus_value());
    EXPECT_TRUE(shows(bonus));
    EXPECT_FALSE(shows("TARGET MADE!"));
    EXPECT_TRUE(shows_containing("Upper bonus +"));  // the toast of the notes
    driver->advance(1.0f);
    EXPECT_TRUE(shows("TARGET MADE!"));
}

}  // namespace

namespace {

// The box just filled grows over the boxes beside and below it while it pops, then lies among
// them again.
TEST_F(PlayTest, TheBoxJustFilledPopsAboveItsNeighbours) {
    show_play([](tumbra::Run& r) { set_dice(r, {3, 3, 3, 5, 6}); });
    tap_box("n3");
    // Steps of 0.02 s stop the loop close to the start of the pop; a coarse step could run past
    // it.
    tap_box("n3");
    while (game->busy()) driver->advance(0.02f);
    ui::Control* cell = named("cell:n3");
    ASSERT_NE(cell, nullptr);
    EXPECT_GT(cell->scale.x, 1.0f);
    EXPECT_TRUE(cell->raised);
    // The parent is raised too, so that the cell also draws over what lies beside its parent.
    EXPECT_TRUE(cell->parent()->raised);
    EXPECT_FALSE(named("cell:n2")->raised);
    driver->advance(0.6f);
    // Looked up again, as the screen may have been rebuilt meanwhile and the old pointer with it.
    cell = named("cell:n3");
    EXPECT_EQ(cell->scale, glm::vec2(1.0f));
    EXPECT_FALSE(cell->raised);
    EXPECT_FALSE(cell->parent()->raised);
}

// The warm felt goes with the Heat meter: Heat 3 warms it only where the meter shows.
struct WarmCase {
    const char* why;
    const char* charm;  // "" for none
    int heat;
    bool warm;
};
// The first two rows differ only in Heat, the first and third only in the charm, so a failure
// points to one condition.
const WarmCase WARM_CASES[] = {
    {"a fire charm at Heat 3", "kindling", 3, true},
    {"a fire charm at Heat 2", "kindling", 2, false},
    {"no meter at Heat 3", "", 3, false},
};

TEST_F(PlayTest, TheFeltWarmsAtHeatThreeOnlyWithTheMeter) {
    for (const auto& c : WARM_CASES) {
        // Each case starts a new run, so no charm, streak or lock carries over from the one
        // before.
        show_play([&](tumbra::Run& r) {
            r.s.relics.clear();
            if (*c.charm) r.s.relics = {{c.charm, 0}};
            r.s.locked.push_back("system:bets");  // the Rail, which shows the meter too, is shut
            r.s.streak = c.heat;
        });
        ASSERT_EQ(run().heat(), c.heat) << c.why;
        EXPECT_EQ(named("heat") != nullptr, *c.charm != 0) << c.why;
        // Warmth is a tint on the felt itself: plain white means none.
        EXPECT_EQ(named("felt")->self_modulate != gfx::WHITE, c.warm) << c.why;
    }
}

}  // namespace
