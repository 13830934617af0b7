// The runs the profile remembers: bounded and newest first, each Point's card followed as the run
// goes (and kept across a restart), a past run's seed dealing the same run, newer keys kept,
// damaged entries dropped alone, and every older profile read with an empty history.
#include <gtest/gtest.h>

#include <fstream>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/json_text.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using nlohmann::json;

// Checks the past runs kept in the profile. Runs are built here and given to save_run, which
// follows the cards of the run being played, and to record_end, which puts a finished run at the
// front of the list. A second Meta on the same storage stands for a restart: it knows only what
// was saved. The HistoryForm tests mostly work on profile text through read_profile_text and
// write_profile, to see what becomes of unknown, damaged and absent keys.
tumbra::Run started(Int seed, std::string_view set = "standard", int level = 1) {
    tumbra::Run run;
    run.start(set, level, seed);
    return run;
}

// A run lost on Night `ante`'s Pit Boss Point.
Run lost_on(Int ante, Int seed) {
    tumbra::Run run = started(seed);
    run.s.ante = ante;
    run.s.blind = 2;
    run.s.phase = Phase::Over;
    return run;
}

class History : public testing::Test {
  protected:
    MemoryStorage storage;
    Meta meta{storage};
    const RunHistory& history() { return meta.profile().history; }
};

TEST_F(History, KeepsTheLastHundredRunsNewestFirst) {
    // One run more than fits, each with its loop number as the seed: seed 1 goes in first and
    // falls off, which leaves 2 at the back. The Nights cycle through 1 to 8.
    for (Int i = 1; i <= static_cast<Int>(HISTORY_SIZE) + 1; ++i)
        meta.record_end(lost_on(1 + i % 8, i), false);
    const auto& runs = history().runs;
    ASSERT_EQ(runs.size(), HISTORY_SIZE);
    EXPECT_EQ(runs.front().deal.seed, static_cast<Int>(HISTORY_SIZE) + 1) << "the newest first";
    EXPECT_EQ(runs.back().deal.seed, 2) << "the oldest run dropped off";
    // Neighbours differ by exactly one, so no run between the two ends is missing, doubled or out
    // of place.
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i - 1].deal.seed, runs[i].deal.seed + 1);
    EXPECT_EQ(meta.profile().totals.runs, static_cast<Int>(HISTORY_SIZE) + 1) << "the totals still count all";
    EXPECT_EQ(Meta(storage).profile().history, history()) << "saved and read back whole";
}

TEST_F(History, ARunRemembersHowItEnded) {
    tumbra::Run run = lost_on(3, 77);
    run.s.score = 900;
    run.s.relics = {{"echo", 0}, {"payday", 2}};
    run.s.run.best = 640;
    run.s.run.bestName = "Full House";
    run.s.run.stars = 5;
    run.s.run.scratches = 2;
    // The day counts from 1970-01-01. 57 years of 365 days and 14 leap days make 2027-01-01 day
    // 20819, so 20821 is January 3rd. It is set before record_end, which puts the date on the
    // entry.
    meta.set_today(20821);
    meta.record_end(run, false);
    const PastRun& past = history().runs.front();
    EXPECT_EQ(past.date, "2027-01-03");
    // The fields are set, level, table and seed. The run was started without naming a table, so
    // the second "standard" is the default one.
    EXPECT_EQ(past.deal, (SeedDeal{"standard", 1, "standard", 77}));
    EXPECT_FALSE(past.won);
    EXPECT_EQ(past.night, 3);
    EXPECT_EQ(past.cleared, 2);
    EXPECT_EQ(past.card, 900);
    EXPECT_EQ(past.target, run.target());
    EXPECT_EQ(past.best, 640);
    EXPECT_EQ(past.bestName, "Full House");
    // Only the names of the relics are kept, in their order. The number beside each, such as
    // payday's 2, is not among the charms.
    EXPECT_EQ(past.charms, (std::vector<std::string>{"echo", "payday"}));
    EXPECT_EQ(past.stars, 5);
    EXPECT_EQ(past.scratches, 2);
}

// The cards are noted as each Point ends (run.json is saved then), so Nights played in an earlier
// session are still there when the run ends in a later one.
TEST_F(History, EachPointsCardIsFollowedAcrossARestart) {
    tumbra::Run run = started(5);
    run.s.phase = Phase::Play;
    // pointScores holds the current Night's cards so far, so each save passes the whole list
    // again. Saving it three times must still leave one Night of three cards, not one of six.
    run.s.pointScores = {120};
    meta.save_run(run);
    run.s.pointScores = {120, 300};
    meta.save_run(run);
    run.s.pointScores = {120, 300, 610};
    meta.save_run(run);
    // Each total is paired with the target it was played against. The first two targets are worked
    // out by target_of for their own Points, the last is the run's current one.
    const std::vector<PointCard> night1 = {
        {120, run.target_of(1, 0, run.s.boss)}, {300, run.target_of(1, 1, run.s.boss)}, {610, run.target()}};

    Meta later(storage);  // the game is closed and opened again
    run.s.ante = 2;
    run.s.pointScores = {};
    // Night 2 has no scores yet, and the run no longer holds those of Night 1. This save must
    // leave the cards already noted alone.
    later.save_run(run);
    run.s.pointScores = {90, 200, 400};
    run.s.phase = Phase::Over;
    // Night 2's three scores were never saved before this call, so record_end has to note the
    // cards itself before it makes the entry.
    later.record_end(run, false);
    const PastRun& past = later.profile().history.runs.front();
    ASSERT_EQ(past.nights.size(), 2u);
    EXPECT_EQ(past.nights[0], (NightCards{1, night1}));
    EXPECT_EQ(past.nights[1].night, 2);
    ASSERT_EQ(past.nights[1].points.size(), 3u);
    EXPECT_EQ(past.nights[1].points[2], (PointCard{400, run.target()}));
}

TEST_F(History, TheSameSeedPlayedAgainStartsItsCardsOver) {
    tumbra::Run first = started(9);
    first.s.ante = 3;
    first.s.pointScores = {50};
    meta.save_run(first);
    // Set, level and seed are the same as in the first run, so the deal can't tell the two apart.
    // What differs is that the Night goes back from 3 to 1.
    tumbra::Run again = started(9);
    again.s.pointScores = {70};
    meta.save_run(again);
    ASSERT_EQ(history().trail.nights.size(), 1u);
    EXPECT_EQ(history().trail.nights[0].night, 1);
    EXPECT_EQ(history().trail.nights[0].points[0].total, 70);
}

TEST_F(History, APastRunsSeedDealsTheSameFirstNight) {
    // The second pair has another set and level. With the first alone, a code that lost them could
    // still pass by falling back on defaults.
    for (const auto& [set, level] : std::vector<std::pair<std::string, int>>{{"standard", 1}, {"glass", 3}}) {
        tumbra::Run run;
        run.start(set, level, 123456789, {}, "crooked");
        // Taken before the phase is changed, because the replay is a fresh run and has to match
        // the deal, not the ending.
        const std::string dealt = run.save_text();
        run.s.phase = Phase::Over;
        meta.record_end(run, false);
        // The deal goes out as text and is read back, so set, level, table and seed must all
        // survive the round trip.
        const auto deal = read_seed_code(history().runs.front().code());
        ASSERT_TRUE(deal) << set;
        tumbra::Run replay;
        replay.start(deal->set, deal->level, deal->seed, {}, deal->table);
        EXPECT_EQ(replay.save_text(), dealt) << set;
    }
}

TEST_F(History, TheTutorialIsNotRemembered) {
    tumbra::Run run;
    run.start_tutorial();
    // Ended like any other lost run, so that being the tutorial is what keeps it out.
    run.s.phase = Phase::Over;
    meta.record_end(run, false);
    EXPECT_TRUE(history().runs.empty());
}

// A newer game's keys, in the history and in its entries, survive this game's reading and saving.
TEST(HistoryForm, KeysOfANewerGameAreKept) {
    // The unknown keys sit at two depths, league beside the runs and mood inside one, since each
    // level has to carry its own extras.
    const std::string text = R"({"history": {"v": 7, "league": {"rank": 3}, "runs": [
        {"d": "2027-01-02", "s": "glass", "l": 2, "t": "standard", "seed": 44, "n": 4, "f": [10, 20],
         "mood": "sunny"}]}})";
    ProfileRead read = read_profile_text(text);
    // An unknown key is not damage, so it must not cause the file to be kept aside.
    EXPECT_FALSE(read.dropped);
    ASSERT_EQ(read.profile.history.runs.size(), 1u);
    EXPECT_EQ(read.profile.history.runs[0].deal, (SeedDeal{"glass", 2, "standard", 44}));
    // The card is the first of the two numbers under f.
    EXPECT_EQ(read.profile.history.runs[0].card, 10);
    const json out = json::parse(write_profile(read.profile));
    EXPECT_EQ(out["history"]["league"], json::parse(R"({"rank": 3})"));
    EXPECT_EQ(out["history"]["runs"][0]["mood"], "sunny");
}

TEST(HistoryForm, ADamagedEntryIsDroppedAlone) {
    // Only the bare 3 is dropped, as it is no object, so the second entry becomes runs[0]. That
    // one loses just its Night. The daily part is mended the same way: February 30th is reset
    // while the streak beside it stays.
    const std::string text = R"({"wins": 2, "history": {"runs": [3, {"s": "standard", "n": "four"},
        {"s": "tumbra", "n": 2}], "daily": {"started": "2027-02-30", "streak": 4}}})";
    ProfileRead read = read_profile_text(text);
    EXPECT_TRUE(read.dropped) << "the file is kept aside before it is rewritten";
    EXPECT_EQ(read.profile.wins, 2);
    ASSERT_EQ(read.profile.history.runs.size(), 2u);
    EXPECT_EQ(read.profile.history.runs[0].night, 1) << "a Night that is not a number takes its default";
    EXPECT_EQ(read.profile.history.runs[1].deal.set, "tumbra");
    EXPECT_EQ(read.profile.history.daily.started, NO_DAY) << "no such day";
    EXPECT_EQ(read.profile.history.daily.streak, 4);
}

// Profiles of every earlier form, the runs of the saved-run corpus among them: an empty history,
// nothing added to the file for it, and a resumed old run remembered when it ends.
TEST(HistoryForm, OlderProfilesReadWithAnEmptyHistory) {
    for (const char* text : {R"({})", R"({"wins": 2, "bestAnte": 5})",
                             R"({"wins": 1, "comps": {"win": true}, "totals": {"runs": 3, "bestName": "Pair"},
                                 "settings": {"music": false}, "tutorialDone": true, "future": [1]})"}) {
        ProfileRead read = read_profile_text(text);
        EXPECT_TRUE(read.profile.history.empty()) << text;
        EXPECT_FALSE(json::parse(write_profile(read.profile)).contains("history")) << text;
    }
    std::ifstream corpus(TUMBRA_SAVED_RUNS);
    ASSERT_TRUE(corpus) << TUMBRA_SAVED_RUNS;
    std::string line;
    int runs = 0;
    // Each line is one saved run and gets a storage of its own, so the list below holds exactly
    // one entry.
    while (std::getline(corpus, line)) {
        MemoryStorage storage;
        storage.files["meta.json"] = R"({"wins": 1, "bestAnte": 3, "comps": {}})";
        storage.files["run.json"] = line;
        Meta meta(storage);
        EXPECT_TRUE(meta.profile().history.empty());
        auto run = meta.load_run();
        // Lines that don't load are passed over, and so are tutorial runs, which are never
        // remembered and would fail the size check.
        if (!run || run->s.tutorial.value_or(false)) continue;
        ++runs;
        run->s.phase = Phase::Over;
        meta.record_end(*run, false);
        ASSERT_EQ(meta.profile().history.runs.size(), 1u);
        EXPECT_EQ(meta.profile().history.runs[0].deal.set, run->s.set);
        EXPECT_EQ(Meta(storage).profile().history, meta.profile().history);
    }
    // Without this the test would pass even if every line had been passed over.
    EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace tumbra
