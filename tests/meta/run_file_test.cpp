// run.json: written after every action, removed when the run is lost, never half-loaded.
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/run.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

// Checks how Meta keeps a single run in run.json, by calling save_run, load_run, has_run and
// clear_run on an in-memory storage whose files and operation counts can be read. Runs come from
// started_run with a fixed seed and are then moved to a phase by writing their state directly. The
// bad-file tests plant their text before Meta is built. The last test works on real files, so that
// a write can be made to fail at a chosen step.
Run started_run(Int seed = 42) {
    tumbra::Run run;
    run.start("standard", 1, seed);
    return run;
}

class RunFile : public testing::Test {
  protected:
    MemoryStorage storage;
    Meta meta{storage};
};

TEST_F(RunFile, ASavedRunReadsBackTheSame) {
    EXPECT_FALSE(meta.has_run());
    EXPECT_EQ(meta.load_run(), nullptr);
    tumbra::Run run = started_run();
    meta.save_run(run);
    ASSERT_TRUE(storage.exists("run.json"));
    auto loaded = meta.load_run();
    ASSERT_NE(loaded, nullptr);
    // Comparing the save texts covers whatever a save holds, so no field has to be named here.
    EXPECT_EQ(loaded->save_text(), run.save_text());
    EXPECT_TRUE(meta.has_run());
}

TEST_F(RunFile, EverySaveRewritesTheFile) {
    tumbra::Run run = started_run();
    meta.save_run(run);
    run.s.money = 77;
    meta.save_run(run);
    EXPECT_EQ(meta.load_run()->s.money, 77);
}

TEST_F(RunFile, ALostRunIsRemoved) {
    tumbra::Run run = started_run();
    meta.save_run(run);
    run.s.phase = Phase::Over;
    // The phase decides what a save does: for a run that is Over, it removes the file written by
    // the save before.
    meta.save_run(run);
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_FALSE(meta.has_run());
}

TEST_F(RunFile, AWonRunIsKeptButNotOfferedUntilItGoesEndless) {
    tumbra::Run run = started_run();
    run.s.phase = Phase::Won;
    meta.save_run(run);
    ASSERT_NE(meta.load_run(), nullptr);
    EXPECT_EQ(meta.load_run()->s.phase, Phase::Won);
    // load_run still gives the won run here while has_run says no, so one can't stand in for the
    // other.
    EXPECT_FALSE(meta.has_run());
    run.s.phase = Phase::Cleared;
    run.s.endless = true;
    meta.save_run(run);
    EXPECT_TRUE(meta.has_run());
}

TEST_F(RunFile, TheTutorialIsNeverSaved) {
    tumbra::Run run;
    run.start_tutorial();
    meta.save_run(run);
    EXPECT_TRUE(storage.files.empty());
}

TEST_F(RunFile, ClearRunRemovesTheFile) {
    meta.clear_run();
    meta.save_run(started_run());
    meta.clear_run();
    EXPECT_FALSE(storage.exists("run.json"));
    // A readable run is deleted outright. Only an unreadable file is renamed, so no second file
    // may be left.
    EXPECT_TRUE(storage.files.empty());
}

// Run files that hold no run: none is loaded, nothing is written until a run is saved, and then
// the bad file is kept aside.
class UnreadableRunFile : public testing::TestWithParam<const char*> {
  protected:
    // Put straight into the map, not through write, so the counters are still at zero when a test
    // starts.
    void SetUp() override { storage.files["run.json"] = GetParam(); }
    MemoryStorage storage;
};

TEST_P(UnreadableRunFile, LoadsNothing) {
    Meta meta(storage);
    EXPECT_EQ(meta.load_run(), nullptr);
    EXPECT_FALSE(meta.has_run());
    EXPECT_EQ(storage.writes + storage.renames + storage.removes, 0);
    EXPECT_EQ(storage.files.at("run.json"), GetParam());
}

TEST_P(UnreadableRunFile, IsKeptAsideByTheFirstSave) {
    Meta meta(storage);
    tumbra::Run run = started_run();
    meta.save_run(run);
    EXPECT_EQ(storage.files.at("run.json.unreadable.1"), GetParam());
    EXPECT_EQ(meta.load_run()->save_text(), run.save_text());
    meta.save_run(run);
    // The second save finds a good file and replaces it. Another rename would mean that a good run
    // had been moved aside.
    EXPECT_EQ(storage.renames, 1);
}

TEST_P(UnreadableRunFile, IsKeptAsideWhenCleared) {
    Meta meta(storage);
    meta.clear_run();
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_EQ(storage.files.at("run.json.unreadable.1"), GetParam());
}

// The values go from text that doesn't parse, through JSON of the wrong shape, to an S whose ante
// is a word.
INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadableRunFile,
                         testing::Values("", "[]", "{", "null", "{}", R"({"rng": 1, "seed": 2})",
                                         R"({"S": 3})", R"({"S": []})", R"({"S": {}})",
                                         R"({"S": {"ante": "one"}})"));

TEST(RunFileOnDisk, AWriteThatFailsMidwayKeepsTheSavedRunOnDisk) {
    test::TempDir tmp;
    tumbra::Run first = started_run(1);
    {
        FileStorage storage(tmp.path());
        Meta(storage).save_run(first);
    }
    for (WriteStep step : {WriteStep::open_temp, WriteStep::write, WriteStep::sync, WriteStep::rename}) {
        // The function answers true for one step only, so each round breaks the write at a
        // different point.
        FileStorage failing(tmp.path(), [step](WriteStep at) { return at == step; });
        Meta meta(failing);
        tumbra::Run second = started_run(2);
        second.s.money = 50;
        EXPECT_FALSE(meta.save_run(second));
        // A storage without the failing step, under a new Meta, reads what is really on disk.
        FileStorage plain(tmp.path());
        auto loaded = Meta(plain).load_run();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->save_text(), first.save_text());
    }
}

}  // namespace
}  // namespace tumbra
