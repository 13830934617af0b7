// A game stopped at any moment of a run's end: the next start finishes the record, shows the end
// screen again while the player had not left it, and never offers a finished run; files kept
// aside are told on the title, once.
#include "screen_fixture.hpp"

namespace {

class RunEndAgainTest : public ScreenTest {
  protected:
    // run.json as the score that ended the run left it, before anything else was written.
    void leave_ended_run(Phase phase) {
        tumbra::Run run;
        run.start("standard", 1, 42);
        run.run_id = "stopped";
        run.s.phase = phase;
        run.s.ante = phase == Phase::Won ? 8 : 3;
        run.s.blind = 2;
        run.s.run.stars = 6;
        storage.files["run.json"] = run.save_text();
    }
    screens::ScreenId screen() const { return game->screen_id(); }
};

TEST_F(RunEndAgainTest, AWinStoppedBeforeItsRecordIsRecordedAtTheNextStartAndShownAgain) {
    leave_ended_run(Phase::Won);
    restart();
    EXPECT_EQ(meta->profile().wins, 1);
    EXPECT_EQ(meta->profile().totals.stars, 6);
    EXPECT_EQ(screen(), screens::ScreenId::End);
    EXPECT_TRUE(shows("YOU BEAT THE HOUSE"));
    EXPECT_TRUE(shows("Difficulty: Bronze")) << "what the win opened, recorded only now";

    restart();  // stopped again on the end screen: shown again, counted once
    EXPECT_EQ(screen(), screens::ScreenId::End);
    EXPECT_EQ(meta->profile().wins, 1);
    tap("MAIN MENU");
    restart();
    EXPECT_EQ(screen(), screens::ScreenId::Menu);
    EXPECT_EQ(meta->profile().wins, 1);
    EXPECT_EQ(meta->profile().totals.runs, 1);
}

TEST_F(RunEndAgainTest, ALossStoppedBeforeItsFileWentIsNeverOfferedAgain) {
    leave_ended_run(Phase::Over);
    restart();
    EXPECT_EQ(meta->profile().totals.runs, 1);
    EXPECT_EQ(screen(), screens::ScreenId::End);
    EXPECT_TRUE(shows("THE HOUSE WINS"));
    restart();  // stopped again on the end screen, the loss now in the profile: shown again, once
    EXPECT_EQ(screen(), screens::ScreenId::End);
    EXPECT_TRUE(shows("THE HOUSE WINS"));
    EXPECT_EQ(meta->profile().totals.runs, 1);
    tap("MAIN MENU");
    EXPECT_FALSE(storage.exists("run.json"));

    // The profile holds the loss, but the file still has the run's last moves.
    tumbra::Run last_moves;
    last_moves.start("standard", 1, 42);
    last_moves.run_id = "stopped";
    storage.files["run.json"] = last_moves.save_text();
    restart();
    EXPECT_EQ(screen(), screens::ScreenId::Menu);
    EXPECT_FALSE(shows_containing("CONTINUE"));
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_EQ(meta->profile().totals.runs, 1);
}

TEST_F(RunEndAgainTest, ADamagedRunFileIsToldOnceOnTheTitle) {
    storage.files["run.json"] = R"({"S": {"ante": "one"}})";
    restart();
    const std::string told = "Your saved run could not be read. It was kept as run.json.unreadable.1.";
    EXPECT_TRUE(shows(told));
    EXPECT_EQ(storage.files.at("run.json.unreadable.1"), R"({"S": {"ante": "one"}})");
    EXPECT_FALSE(storage.exists("run.json"));
    restart();
    EXPECT_FALSE(shows(told));
}

}  // namespace
