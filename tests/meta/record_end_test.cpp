/*
 * Checks what the end of a run leaves in the profile. A test sets up a run that has already ended,
 * hands it to record_end with whether it was won, then looks at the changed profile and at the
 * returned lines, which name what the run opened. The profile starts with defaults unless a test
 * first changes it through the reference that profile() gives.
 */
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using Lines = std::vector<std::string>;

// Sets the state directly instead of playing a run. value() throws on an unknown phase name, so a
// typing error fails the test.
Run ended_run(Int ante, int level, std::string_view phase) {
    tumbra::Run run;
    run.s.ante = ante;
    run.s.blind = 2;
    run.s.level = level;
    run.s.phase = tumbra::phase_named(phase).value();
    return run;
}

class RecordEnd : public testing::Test {
  protected:
    // Must stay above meta: members are built in the order they are declared, and meta reads this
    // storage when it is built.
    MemoryStorage storage;
    Meta meta{storage};
};

TEST_F(RecordEnd, ALossOnNightThreeCountsTheRunAndTheNight) {
    tumbra::Run run = ended_run(3, 1, "over");
    run.s.run.nights = 2;
    run.s.run.tumbra = 1;
    run.s.run.stars = 4;
    run.s.run.perfect = 1;
    run.s.run.best = 2400;
    run.s.run.bestName = "Full House";
    EXPECT_EQ(meta.record_end(run, false), Lines{});
    const Profile& p = meta.profile();
    EXPECT_EQ(p.bestAnte, 3);
    EXPECT_EQ(p.wins, 0);
    EXPECT_EQ(p.maxLevel, 1);
    // Nights stay at 2, as the run counted them: the Night that was lost adds nothing.
    EXPECT_EQ(p.totals, (Totals{1, 2, 1, 4, 1, 2400, "Full House", {}}));
    EXPECT_EQ(Meta(storage).profile(), p) << "the record is saved";
}

TEST_F(RecordEnd, ABestNightOrBoxIsNeverLowered) {
    meta.profile().bestAnte = 6;
    meta.profile().totals.best = 5000;
    meta.profile().totals.bestName = "TUMBRA!";
    tumbra::Run run = ended_run(2, 1, "over");
    run.s.run.best = 4000;
    run.s.run.bestName = "Pair";
    meta.record_end(run, false);
    EXPECT_EQ(meta.profile().bestAnte, 6);
    EXPECT_EQ(meta.profile().totals.best, 5000);
    // The name belongs to the best score, so "Pair" with 4000 must not replace it.
    EXPECT_EQ(meta.profile().totals.bestName, "TUMBRA!");
}

TEST_F(RecordEnd, AFirstWinOpensTheNextLevelAndTheSetsItEarns) {
    tumbra::Run run = ended_run(8, 1, "won");
    run.s.run.nights = 7;
    EXPECT_EQ(meta.record_end(run, true), (Lines{"Difficulty: Bronze", "Glass Set", "Gambler's Set"}));
    EXPECT_EQ(meta.profile().wins, 1);
    EXPECT_EQ(meta.profile().winsAt, IdSet{"1"});
    EXPECT_EQ(meta.profile().maxLevel, 2);
    EXPECT_EQ(meta.profile().totals.nights, 8) << "the won Night counts";
}

TEST_F(RecordEnd, AFirstWinAtLevelTwoOpensSilverAndTheHeavySet) {
    // A reference, so the checks at the end see what record_end changed. The earlier win set up
    // here keeps the first-win sets from being listed again.
    Profile& p = meta.profile();
    p.wins = 1;
    p.bestAnte = 8;
    p.maxLevel = 2;
    p.winsAt = {"1"};
    EXPECT_EQ(meta.record_end(ended_run(8, 2, "won"), true), (Lines{"Difficulty: Silver", "Heavy Set"}));
    EXPECT_EQ(p.maxLevel, 3);
    EXPECT_EQ(p.winsAt, (IdSet{"1", "2"}));
}

TEST_F(RecordEnd, AWinBelowTheHighestLevelOpensNoLevel) {
    meta.profile().maxLevel = 5;
    // With these records the sets are already earned, so an empty result speaks for the level
    // alone.
    meta.profile().bestAnte = 8;
    meta.profile().wins = 3;
    EXPECT_EQ(meta.record_end(ended_run(8, 1, "won"), true), Lines{});
    EXPECT_EQ(meta.profile().maxLevel, 5);
}

TEST_F(RecordEnd, TheLevelsStopAtBlack) {
    meta.profile().maxLevel = 6;
    meta.record_end(ended_run(8, 6, "won"), true);
    EXPECT_EQ(meta.profile().maxLevel, 6);
    MemoryStorage other;
    Meta fresh(other);
    // The level opened follows from the level won: a win at 5 opens 6, even though this profile
    // stood at 1.
    EXPECT_EQ(fresh.record_end(ended_run(8, 5, "won"), true).front(), "Difficulty: Black");
    EXPECT_EQ(fresh.record_end(ended_run(8, 1000000, "won"), true), Lines{})
        << "a strange level opens nothing";
    EXPECT_EQ(fresh.profile().maxLevel, 6);
}

TEST_F(RecordEnd, AWonRunLostLaterInEndlessIsRecordedTwice) {
    tumbra::Run run = ended_run(8, 1, "won");
    run.s.run.nights = 7;
    run.s.run.stars = 10;
    meta.record_end(run, true);
    run.s.ante = 10;
    run.s.phase = Phase::Over;
    run.s.endless = true;
    // The counters run on from the win and are added whole again: stars give 10 + 12 = 22. Nights
    // give 7 + 1 for the win, then 9 with nothing added for the loss.
    run.s.run.nights = 9;
    run.s.run.stars = 12;
    meta.record_end(run, false);
    const Totals& t = meta.profile().totals;
    EXPECT_EQ(t.runs, 2);
    EXPECT_EQ(t.nights, 8 + 9);
    EXPECT_EQ(t.stars, 22);
    EXPECT_EQ(meta.profile().wins, 1);
    EXPECT_EQ(meta.profile().bestAnte, 10);
}

TEST_F(RecordEnd, HugeRunCountersStayWithinTheLargestCount) {
    meta.profile().totals.tumbra = MAX_COUNT - 1;
    tumbra::Run run = ended_run(1, 1, "over");
    // Adding this to a total just below the limit would overflow a plain sum, so the addition has
    // to stop at the limit.
    run.s.run.tumbra = std::numeric_limits<Int>::max();
    run.s.run.best = std::numeric_limits<Int>::max();
    run.s.ante = std::numeric_limits<Int>::max();
    meta.record_end(run, false);
    EXPECT_EQ(meta.profile().totals.tumbra, MAX_COUNT);
    EXPECT_EQ(meta.profile().totals.best, MAX_COUNT);
    EXPECT_EQ(meta.profile().bestAnte, MAX_COUNT);
    // The capped values must also survive being saved and read again.
    EXPECT_EQ(Meta(storage).profile(), meta.profile());
}

}  // namespace
}  // namespace tumbra
