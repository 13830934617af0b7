// The daily run: one deal a day from the date alone, open to a new profile; the streak of days in
// a row; and only the day's first attempt counting for the record.
#include "meta/daily_run.hpp"

#include <gtest/gtest.h>

#include <set>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

// Days are counted from 1970-01-01 as day 0.
constexpr DayNumber JAN_3_2027 = 20821;

TEST(Calendar, DaysAndTheirTexts) {
    EXPECT_EQ(day_text(0), "1970-01-01");
    EXPECT_EQ(day_text(JAN_3_2027), "2027-01-03");
    EXPECT_EQ(short_day_text(JAN_3_2027), "3 JAN");
    EXPECT_EQ(day_text(day_number({2028, 2, 29})), "2028-02-29");
    // Day 59 is 1970-03-01, just past a February of 28 days, and 2932896 is 9999-12-31, the last
    // date with a four digit year.
    for (DayNumber d : {DayNumber{0}, DayNumber{59}, JAN_3_2027, DayNumber{2932896}})
        EXPECT_EQ(read_day(day_text(d)), d);
    // The text "27-01-03xx" has the ten characters of a proper date, so checking the length alone
    // would let it through.
    for (const char* bad : {"2027-02-29", "2027-13-01", "2027-1-03", "27-01-03xx", ""})
        EXPECT_FALSE(read_day(bad)) << bad;
}

// The same code on every machine, in every run of the program: it is written here once for good.
TEST(DailyRun, TheDealOfADateNeverChanges) {
    EXPECT_EQ(seed_code(daily_deal(JAN_3_2027)), "60R2-FZ5S-003T");
    EXPECT_EQ(daily_deal(JAN_3_2027), daily_deal(JAN_3_2027));
}

TEST(DailyRun, EachDayHasItsOwnDealOpenToANewProfile) {
    MemoryStorage nothing;
    const Meta fresh(nothing);
    std::set<Int> seeds;
    // The 366 days run from 2027-01-03 to 2028-01-03. Each deal must be playable with a profile
    // read from empty storage, and the set of seeds reaches 366 only if no two days share one.
    for (DayNumber day = JAN_3_2027; day < JAN_3_2027 + 366; ++day) {
        const SeedDeal deal = daily_deal(day);
        seeds.insert(deal.seed);
        EXPECT_TRUE(fresh.set_ok(deal.set)) << day_text(day);
        EXPECT_LE(deal.level, fresh.profile().maxLevel);
        EXPECT_TRUE(deal.table == "standard" || fresh.unlocked("table:" + deal.table));
        EXPECT_FALSE(seed_code(deal).empty());
        EXPECT_TRUE(is_daily(deal, day));
        EXPECT_FALSE(is_daily(deal, day + 1));
    }
    EXPECT_EQ(seeds.size(), 366u);
    EXPECT_FALSE(is_daily({"standard", 1, "standard", 12345}, JAN_3_2027)) << "a run dealt at random";
}

// Both `played` and `today` are offsets from JAN_3_2027. `streak` is the value stored after the
// last start, `shown` is what that streak is worth on `today`, and `tries` counts the starts on
// the last day played.
struct StreakCase {
    const char* name;
    std::vector<DayNumber> played;  // days a daily run was started, from JAN_3_2027
    DayNumber today;
    Int streak, shown, tries;
};

TEST(DailyRun, TheStreakCountsDaysInARow) {
    // Playing on days 0 and 1 stores a streak of 2. On day 2 it still shows as 2, since that day
    // can yet be played. On day 3 it shows as 0, though the stored value stays 2 until another
    // start. Tries begin again with each new day, so starts on 0, 0, 1, 1 leave 2 and not 4.
    const StreakCase cases[] = {
        {"one day", {0}, 0, 1, 1, 1},
        {"three days", {0, 1, 2}, 2, 3, 3, 1},
        {"twice a day counts once", {0, 0, 1, 1}, 1, 2, 2, 2},
        {"a missed day starts over", {0, 1, 3}, 3, 1, 1, 1},
        {"shown until the next day ends", {0, 1}, 2, 2, 2, 1},
        {"lapsed after a missed day", {0, 1}, 3, 2, 0, 1},
    };
    for (const auto& c : cases) {
        DailyRecord record;
        for (DayNumber d : c.played) note_daily_start(record, JAN_3_2027 + d);
        EXPECT_EQ(record.streak, c.streak) << c.name;
        EXPECT_EQ(current_streak(record, JAN_3_2027 + c.today), c.shown) << c.name;
        EXPECT_EQ(record.tries, c.tries) << c.name;
    }
}

class DailyRecordTest : public testing::Test {
  protected:
    // The storage is declared first because `meta` is built on it. It also lets a test open a
    // second `Meta` on the same files to see what was saved.
    MemoryStorage storage;
    Meta meta{storage};
    // Today's daily run, started as the menu starts it, and played to an end on `night`.
    void play_daily(Int night, bool won = false) {
        // The deal follows the day held by `meta`, so a test calls `set_today` before this.
        const SeedDeal deal = daily_deal(meta.today());
        tumbra::Run run;
        run.start(deal.set, deal.level, deal.seed, {}, deal.table);
        meta.note_start(run);
        run.s.ante = night;
        run.s.phase = won ? Phase::Won : Phase::Over;
        meta.record_end(run, won);
    }
    const DailyRecord& daily() { return meta.profile().history.daily; }
    // The newest run is at the front of the history. At least one run must have been recorded, as
    // `front` on an empty list is undefined.
    DailyMark mark() { return meta.profile().history.runs.front().daily; }
};

TEST_F(DailyRecordTest, OnlyTheFirstAttemptCounts) {
    meta.set_today(JAN_3_2027);
    EXPECT_FALSE(meta.daily_done());
    play_daily(3);
    EXPECT_EQ(mark(), DailyMark::first);
    EXPECT_TRUE(meta.daily_done());
    ASSERT_TRUE(daily().best);
    EXPECT_EQ(daily().best->night, 3);
    play_daily(6);
    EXPECT_EQ(mark(), DailyMark::retry);
    EXPECT_EQ(daily().best->night, 3) << "a better retry is not the record";
    meta.set_today(JAN_3_2027 + 1);
    EXPECT_FALSE(meta.daily_done()) << "a new day, a new daily run";
    play_daily(5);
    EXPECT_EQ(mark(), DailyMark::first);
    // The new day's first attempt replaces the old best of 3. The retry that reached 6 plays no
    // part.
    EXPECT_EQ(daily().best->night, 5);
    EXPECT_EQ(daily().streak, 2);
    // A second `Meta` reads the record back from storage, so this checks that it was saved and not
    // just held in memory.
    EXPECT_EQ(Meta(storage).profile().history.daily, daily());
}

TEST_F(DailyRecordTest, ARunLeftUnfinishedThenStartedAgainIsARetry) {
    meta.set_today(JAN_3_2027);
    const SeedDeal deal = daily_deal(JAN_3_2027);
    tumbra::Run left;
    left.start(deal.set, deal.level, deal.seed, {}, deal.table);
    meta.note_start(left);  // and never finished: a new run was started over it
    // This is the day's second start, so it is a retry although no earlier run was finished.
    // Attempts count from `note_start`, which keeps a player from dropping a bad run and trying
    // again for the record.
    play_daily(7);
    EXPECT_EQ(mark(), DailyMark::retry);
    EXPECT_FALSE(daily().best);
}

TEST_F(DailyRecordTest, ADailyRunFinishedAfterMidnightCountsForItsDay) {
    meta.set_today(JAN_3_2027);
    const SeedDeal deal = daily_deal(JAN_3_2027);
    tumbra::Run run;
    run.start(deal.set, deal.level, deal.seed, {}, deal.table);
    meta.note_start(run);
    // The day changes between the start and the end of the run. The result must go to the day
    // whose deal was played, which is why `done` holds the earlier date.
    meta.set_today(JAN_3_2027 + 1);
    run.s.phase = Phase::Over;
    meta.record_end(run, false);
    EXPECT_EQ(mark(), DailyMark::first);
    EXPECT_EQ(daily().done, JAN_3_2027);
    EXPECT_FALSE(meta.daily_done()) << "the new day's daily run is still to play";
}

TEST_F(DailyRecordTest, ARunThatIsNotTodaysDailyLeavesTheRecordAlone) {
    meta.set_today(JAN_3_2027);
    tumbra::Run run;
    // The seed 99 does not match the day's deal, so neither the start nor the end may touch the
    // daily record, which stays equal to a new one.
    run.start("standard", 1, 99);
    meta.note_start(run);
    run.s.phase = Phase::Over;
    meta.record_end(run, false);
    EXPECT_EQ(mark(), DailyMark::none);
    EXPECT_EQ(daily(), DailyRecord{});
}

}  // namespace
}  // namespace tumbra
