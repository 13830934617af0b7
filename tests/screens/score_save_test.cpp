// The last score of a Point, of a Night and of a run is on disk the moment it is scored, while its
// slam still plays: closing the game then loses nothing.
#include "play_fixture.hpp"

namespace {

struct LastScore {
    const char* name;
    tumbra::Int blind, ante;
    bool short_of_target;
    const char* phase;
    const char* slam;  // "" when the run end follows at once
};

class ScoreSaveTest : public PlayTest, public ::testing::WithParamInterface<LastScore> {};

TEST_P(ScoreSaveTest, TheRunIsOnDiskBeforeTheSlamIsOver) {
    const LastScore& c = GetParam();
    show_play([&](tumbra::Run& r) {
        r.run_id = "last-score";
        r.s.ante = c.ante;
        r.s.blind = c.blind;
        r.s.hands = 1;
        r.s.score = c.short_of_target ? 0 : r.target();
        set_dice(r, {6, 6, 6, 1, 2});
    });
    const std::int64_t wins = meta->profile().wins;
    tap_box("n6");
    tap_box("n6");
    while (game->busy()) driver->advance(0.05f);
    ASSERT_EQ(tumbra::phase_word(run().s.phase), c.phase);
    ASSERT_TRUE(storage.files.contains("run.json"));
    EXPECT_EQ(storage.files.at("run.json"), run().save_text());
    EXPECT_EQ(meta->profile().wins, wins + (run().s.phase == Phase::Won ? 1 : 0));
    // The slam is still playing.
    if (*c.slam) {
        EXPECT_FALSE(driver->find_all_containing(c.slam).empty());
    }
    if (run().s.phase == Phase::Over) {
        // A lost run keeps its end on disk, never to be continued, until its end screen is left.
        EXPECT_FALSE(meta->has_run());
        tap("MAIN MENU");
        EXPECT_FALSE(storage.files.contains("run.json"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ScoreSaveTest,
    ::testing::Values(LastScore{"PointDone", 0, 1, false, "cleared", "POINT DONE!"},
                      LastScore{"NightCleared", 2, 1, false, "cleared", "NIGHT CLEARED!"},
                      LastScore{"HouseBeaten", 2, tumbra::Data::FINAL_ANTE, false, "won",
                                "YOU BEAT THE HOUSE"},
                      LastScore{"RunLost", 2, 1, true, "over", ""}),
    [](const ::testing::TestParamInfo<LastScore>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

using SaveOnChangeTest = PlayTest;

// A tap that changes nothing saved writes nothing; a hold, which is saved, writes the run.
TEST_F(SaveOnChangeTest, OnlyATapThatChangesTheRunWritesIt) {
    show_play();
    const int writes = storage.writes;
    tap_box("chance");  // picked, not scored
    ASSERT_EQ(choices().selected, "chance");
    game->go(screens::View::Build, screens::View::Game);
    game->go(screens::View::Game);
    EXPECT_EQ(storage.writes, writes);

    tap_die(0);
    ASSERT_TRUE(game->run()->s.dice[0].held);
    EXPECT_GT(storage.writes, writes);
    EXPECT_EQ(storage.files.at("run.json"), game->run()->save_text());
}

}  // namespace
