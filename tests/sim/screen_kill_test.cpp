// Whole runs played through the screens, and the game stopped after every change to its files:
// each picture of the disk is what a kill at that moment leaves. Started again from each (the
// profile and run files read as at every start), the game has recorded every end that had reached
// the disk exactly once, resumes the run that was under way and shows again the end screen that was
// not left; a second start changes nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "meta/profile.hpp"
#include "sim/screen_bot.hpp"

namespace tumbra::sim {
namespace {

using Files = std::map<std::string, std::string, std::less<>>;

// The ends that a picture of the disk holds: a run file in "won" or "over", and the profile's
// own marks. Each is "<run id>:won" or "<run id>:lost".
void add_ends(const Files& files, std::set<std::string>& ends) {
    if (auto run = files.find("run.json"); run != files.end()) {
        Run r;
        if (r.from_save_text(run->second) && !r.run_id.empty() &&
            (r.s.phase == Phase::Won || r.s.phase == Phase::Over))
            ends.insert(r.run_id + (r.s.phase == Phase::Won ? ":won" : ":lost"));
    }
    if (auto meta = files.find("meta.json"); meta != files.end())
        for (const auto& mark : read_profile_text(meta->second).profile.ended)
            if (!mark.ends_with(":left")) ends.insert(mark);
}

struct Started {
    std::int64_t runs = 0;
    std::int64_t wins = 0;
    bool resumable = false;
    std::string resumed;  // the saved text of the run offered to continue
    std::string shown;    // the id of the run whose end screen comes back
    Files after;          // the files once the start has finished what was half done
};

// The run whose end screen was up in the picture: its end in run.json, its leaving not noted.
std::string end_left_up(const Files& files) {
    Run r;
    const auto run = files.find("run.json");
    if (run == files.end() || !r.from_save_text(run->second) || r.run_id.empty()) return "";
    if (!phase_ended(r.s.phase)) return "";
    const auto meta = files.find("meta.json");
    if (meta != files.end() && read_profile_text(meta->second).profile.ended.contains(r.run_id + ":left"))
        return "";
    return r.run_id;
}

// A start of the game over the picture: what it reads, finishes and offers.
Started start_from(const Files& files) {
    MemoryStorage storage;
    storage.files = files;
    Meta meta(storage);
    Started s{meta.profile().totals.runs, meta.profile().wins, meta.has_run(), {}, {}, {}};
    if (s.resumable) s.resumed = meta.load_run()->save_text();
    if (auto end = meta.take_shown_end()) s.shown = end->run->run_id;
    s.after = storage.files;
    return s;
}

TEST(KilledThroughTheScreens, EveryEndIsRecordedOnceAndTheRunResumes) {
    HeadlessGame game;
    game.launch();
    std::vector<Files> pictures;
    game.storage.changed = [&] { pictures.push_back(game.storage.files); };
    ScreenOptions options;
    options.tutorial = false;
    options.restart_chance = 0;
    ScreenBot bot(game, options);
    int won = 0;
    for (Int seed : {3, 11}) {
        const ScreenRunRecord r = bot.play(seed);
        ASSERT_FALSE(r.failure.has_value()) << r.failure->what;
        won += r.won;
    }
    game.storage.changed = nullptr;
    ASSERT_GE(pictures.size(), 200u);

    std::set<std::string> ends;
    int shown_again = 0;
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        SCOPED_TRACE("stopped after change " + std::to_string(at + 1) + " of " +
                     std::to_string(pictures.size()));
        const Files& files = pictures[at];
        add_ends(files, ends);
        const Started first = start_from(files);
        EXPECT_EQ(first.runs, static_cast<std::int64_t>(ends.size())) << "every end on disk, once";
        const Started second = start_from(first.after);
        EXPECT_EQ(second.runs, first.runs) << "a second start counts nothing again";
        EXPECT_EQ(second.wins, first.wins);
        EXPECT_EQ(first.shown, end_left_up(files)) << "the end screen not left comes back";
        EXPECT_EQ(second.shown, first.shown) << "and again at a second start";
        shown_again += !first.shown.empty();

        tumbra::Run saved;
        const auto run = files.find("run.json");
        const bool under_way = run != files.end() && saved.from_save_text(run->second) &&
                               saved.s.phase != Phase::Won && saved.s.phase != Phase::Over &&
                               !ends.contains(saved.run_id + ":lost");
        if (under_way) {
            EXPECT_TRUE(first.resumable) << "the run under way resumes";
            EXPECT_EQ(first.resumed, run->second);
        }
    }
    EXPECT_GE(ends.size(), 2u) << "both runs ended";
    std::cout << pictures.size() << " stops through the screens over two runs (" << won << " won), "
              << ends.size() << " ends recorded once each, " << shown_again << " with the end screen back\n";
}

}  // namespace
}  // namespace tumbra::sim
