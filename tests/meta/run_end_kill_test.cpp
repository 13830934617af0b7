// The game killed at any moment of two whole runs, one won and one lost: at the next start the run
// resumes, or its end is recorded exactly once; no file is torn, nothing counts twice. Each kill is
// a child process that dies (_exit, as a kill -9 leaves it: no destructor, no flush) at a chosen
// moment: right after an fsync, after a file is renamed into place or removed, or, for the random
// kills, just before any step of a write, half-written ones included. A run whose end had reached
// the disk and whose end screen was not yet left shows that screen again, won or lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "rules/json_text.hpp"
#include "rules/run.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

namespace fs = std::filesystem;

constexpr const char* WON_ID = "aaaa0000won";
constexpr const char* LOST_ID = "bbbb0000lost";

// A disk under the game that dies at a moment: a count of the moments passed so far, the one to
// die at, and whether moments inside a write count (every step) or only its fsync.
struct DyingDisk : Storage {
    DyingDisk(const fs::path& root, int die_at, bool every_step)
        : die_at_(die_at), files_(root, [this, every_step](WriteStep step) {
              if (every_step || step == WriteStep::close) pass();  // close comes right after the fsync
              return false;
          }) {}

    bool exists(std::string_view name) const override { return files_.exists(name); }
    std::optional<std::string> read(std::string_view name, std::size_t max) const override {
        return files_.read(name, max);
    }
    bool write(std::string_view name, std::string_view text) override {
        const bool done = files_.write(name, text);
        if (done) note_landed(name, text);
        return passed(done);
    }
    bool remove(std::string_view name) override { return passed(files_.remove(name)); }
    bool rename(std::string_view from, std::string_view to) override {
        return passed(files_.rename(from, to));
    }
    bool write_keeping(std::string_view name, std::string_view text, std::string_view previous) override {
        const bool done = files_.write_keeping(name, text, previous);
        if (done) note_landed(name, text);
        return passed(done);
    }

    int moments = 0;
    // By run id, the first moment after which run.json held the run's end, and the first after
    // which the profile noted its end screen left.
    std::map<std::string, int> end_at, left_at;

  private:
    void note_landed(std::string_view name, std::string_view text) {
        const int moment = moments + 1;  // the one this write is about to pass
        Run run;
        if (name == "run.json" && run.from_save_text(text) && phase_ended(run.s.phase))
            end_at.try_emplace(run.run_id, moment);
        for (const char* id : {WON_ID, LOST_ID})
            if (name == "meta.json" && text.find(std::string(id) + ":left") != std::string_view::npos)
                left_at.try_emplace(id, moment);
    }
    void pass() {
        if (++moments == die_at_) ::_exit(9);
    }
    bool passed(bool done) {
        pass();
        return done;
    }

    int die_at_;
    FileStorage files_;
};

constexpr Int WON_STARS = 3, LOST_STARS = 5;
constexpr int ACTIONS = 50;  // saves of each run before its end

Run fresh_run(const char* id, Int seed) {
    Run run;
    run.start("standard", 1, seed);
    run.run_id = id;
    return run;
}

// Plays the rest of one run the way the screens drive Meta: a save after every action, the end
// recorded by the score that ends it, then the end screen left. `first_saved` is called once the
// run is on disk.
void finish_run(Meta& meta, Run run, bool won, const std::function<void()>& first_saved) {
    for (int action = 0; action < ACTIONS; ++action) {
        run.s.money += 1;
        meta.save_run(run);
        if (action == 0) first_saved();
    }
    run.s.run.stars = won ? WON_STARS : LOST_STARS;
    run.s.phase = won ? Phase::Won : Phase::Over;
    if (won) meta.save_run(run);  // the slam holds the rebuild back, so the score saves at once
    meta.record_end(run, won);
    meta.save_run(run);  // the end screen's rebuild
    meta.leave_end(run);
}

// Which of the two runs a start had to deal again from nothing.
struct DealtAgain {
    bool won_run = false;
    bool lost_run = false;
};

// A start of the game: a half-done end is finished, a shown end screen is left, a saved run is
// resumed; then whatever of the two runs is not yet recorded is played out.
DealtAgain play_on(
    Storage& disk, const std::function<void(int)>& first_saved = [](int) {}) {
    Meta meta(disk);
    if (auto end = meta.take_shown_end()) meta.leave_end(*end->run);
    auto saved = meta.has_run() ? meta.load_run() : nullptr;
    DealtAgain dealt;
    if (meta.profile().wins == 0) {
        dealt.won_run = !(saved && saved->run_id == WON_ID);
        finish_run(meta, dealt.won_run ? fresh_run(WON_ID, 11) : *saved, true, [&] { first_saved(0); });
    }
    if (meta.profile().totals.runs < 2) {
        dealt.lost_run = !(saved && saved->run_id == LOST_ID);
        finish_run(meta, dealt.lost_run ? fresh_run(LOST_ID, 12) : *saved, false, [&] { first_saved(1); });
    }
    return dealt;
}

// The moments at which each run is first on disk, its end lands and its end screen is left, in a
// whole session without a kill.
struct Session {
    int moments = 0;
    int on_disk[2] = {0, 0};
    std::map<std::string, int> end_at, left_at;

    // The run whose end screen a kill at the moment leaves up: its end had landed, its leaving not.
    std::string end_shown_at(int moment) const {
        const auto at = [](const std::map<std::string, int>& landed, const char* id) {
            const auto found = landed.find(id);
            return found == landed.end() ? INT_MAX : found->second;
        };
        for (const char* id : {WON_ID, LOST_ID})
            if (at(end_at, id) <= moment && moment < at(left_at, id)) return id;
        return "";
    }
};

// The names in the folder that are neither the game's files nor temporary ones.
std::vector<std::string> torn_or_stray(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "meta.json" && name != "meta.json.prev" && name != "run.json") names.push_back(name);
    }
    return names;
}

struct Outcome {
    bool died = false;
    std::string what;   // empty when the next start found everything sound
    std::string shown;  // the run whose end screen the next start showed again
};

// Runs the game in a child that dies at a moment, then starts it again over what is left.
Outcome kill_at(int moment, bool every_step, const Session& session) {
    test::TempDir tmp;
    const pid_t child = ::fork();
    if (child == 0) {
        DyingDisk disk(tmp.path(), moment, every_step);
        play_on(disk);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome out;
    out.died = WIFEXITED(status) && WEXITSTATUS(status) == 9;

    // The next start: what a kill left is tidied, and no file may be torn.
    auto disk = open_file_storage(tmp.path());
    if (!torn_or_stray(tmp.path()).empty()) out.what = "left " + torn_or_stray(tmp.path()).front();
    {
        Meta meta(*disk);
        if (auto end = meta.take_shown_end()) out.shown = end->run->run_id;
        if (out.shown != session.end_shown_at(moment))
            out.what = "the end screen of \"" + out.shown + "\" came back, of \"" +
                       session.end_shown_at(moment) + "\" expected";
        if (disk->exists("meta.json") && !parse_object(*disk->read("meta.json", 1 << 20)))
            out.what = "meta.json torn";
        if (disk->exists("run.json") && !Run().from_save_text(*disk->read("run.json", 1 << 20)))
            out.what = "run.json torn";
    }
    // A run that was on disk is never lost: it resumes, or its end is already recorded.
    const DealtAgain dealt = play_on(*disk);
    if (dealt.won_run && moment >= session.on_disk[0]) out.what = "the won run was lost";
    if (dealt.lost_run && moment >= session.on_disk[1]) out.what = "the lost run was lost";
    Meta meta(*disk);
    const Profile& p = meta.profile();
    if (p.wins != 1 || p.totals.runs != 2 || p.totals.stars != WON_STARS + LOST_STARS)
        out.what = "recorded " + std::to_string(p.wins) + " wins, " + std::to_string(p.totals.runs) +
                   " runs, " + std::to_string(p.totals.stars) + " stars";
    if (meta.has_run()) out.what = "a finished run is offered again";
    if (!torn_or_stray(tmp.path()).empty()) out.what = "left " + torn_or_stray(tmp.path()).front();
    return out;
}

Session whole_session(bool every_step) {
    test::TempDir tmp;
    DyingDisk disk(tmp.path(), -1, every_step);
    Session session;
    play_on(disk, [&](int run) { session.on_disk[run] = disk.moments; });
    session.moments = disk.moments;
    session.end_at = disk.end_at;
    session.left_at = disk.left_at;
    return session;
}

TEST(KilledAtAnyMoment, EveryFsyncRenameAndRemoval) {
    const Session session = whole_session(false);
    const int moments = session.moments;
    ASSERT_GE(moments, 200);
    std::map<std::string, int> shown;
    for (int moment = 1; moment <= moments; ++moment) {
        const Outcome out = kill_at(moment, false, session);
        ASSERT_TRUE(out.died) << "moment " << moment;
        EXPECT_EQ(out.what, "") << "killed at moment " << moment << " of " << moments;
        if (!out.shown.empty()) ++shown[out.shown];
    }
    EXPECT_GT(shown[WON_ID], 0);
    EXPECT_GT(shown[LOST_ID], 0);
    std::cout << moments << " kills, one after each fsync, rename and removal of two runs; the end "
              << "screen came back " << shown[WON_ID] << " times won, " << shown[LOST_ID] << " lost\n";
}

TEST(KilledAtAnyMoment, AtRandomStepsOfWrites) {
    const Session session = whole_session(true);
    const int moments = session.moments;
    std::mt19937 draw(35);
    int shown = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const int moment = std::uniform_int_distribution<int>(1, moments)(draw);
        const Outcome out = kill_at(moment, true, session);
        ASSERT_TRUE(out.died) << "moment " << moment;
        EXPECT_EQ(out.what, "") << "killed at step " << moment << " of " << moments;
        shown += !out.shown.empty();
    }
    std::cout << "100 random kills of " << moments << " steps; the end screen came back " << shown
              << " times\n";
}

}  // namespace
}  // namespace tumbra
