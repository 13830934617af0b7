// Saves that fail: the player is told, and the run in memory is never rolled back to an older file.
// Files that are damaged or far too large are kept aside, a few of them, never destroyed.
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/run.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

// The same seed has to give the same run, since a later call to started_run() stands for what was
// saved earlier.
Run started_run(Int seed = 42) {
    tumbra::Run run;
    run.start("standard", 1, seed);
    return run;
}

// A data folder on disk that can be made to refuse every write, as a full disk does.
struct RefusingDisk {
    test::TempDir tmp;
    bool refuse = false;
    // The hook is asked at each write step, and a true answer makes that step fail. It reads
    // refuse through this, so flipping the flag acts on a storage already handed to a Meta, and
    // the struct must stay where it was built. tmp is declared first because storage takes its
    // path.
    FileStorage storage{tmp.path(), [this](WriteStep) { return refuse; }};
};

TEST(FailedSave, IsReportedAndTheNewerRunIsTheOneToResume) {
    RefusingDisk disk;
    Meta meta(disk.storage);
    tumbra::Run run = started_run();
    EXPECT_TRUE(meta.save_run(run));
    EXPECT_FALSE(meta.write_failed());
    EXPECT_FALSE(meta.take_write_warning());

    disk.refuse = true;
    run.s.money = 77;
    EXPECT_FALSE(meta.save_run(run));
    EXPECT_TRUE(meta.write_failed());
    EXPECT_TRUE(meta.run_unsaved());
    ASSERT_TRUE(meta.has_run());
    // The whole save text is compared, so the older run on disk, with its different money, would
    // not pass.
    EXPECT_EQ(meta.load_run()->save_text(), run.save_text()) << "resuming offers the run in memory";
    // A second storage without the hook opens the same folder, and a new Meta on it knows nothing
    // of the run in memory, so it shows what a restart would find.
    FileStorage plain(disk.tmp.path());
    EXPECT_EQ(Meta(plain).load_run()->s.money, started_run().s.money) << "the disk still holds the old run";

    disk.refuse = false;
    EXPECT_TRUE(meta.save_run(run));
    EXPECT_FALSE(meta.write_failed());
    EXPECT_FALSE(meta.run_unsaved());
    EXPECT_EQ(Meta(plain).load_run()->s.money, 77);
}

// The warning works as a latch: taking it clears it, more failures in the same spell do not set it
// again, and a working write arms it for the next failure.
TEST(FailedSave, WarnsOnceUntilWritesHaveWorkedAgain) {
    MemoryStorage storage;
    Meta meta(storage);
    tumbra::Run run = started_run();
    storage.fail_writes = true;
    EXPECT_FALSE(meta.save_run(run));
    EXPECT_TRUE(meta.take_write_warning());
    EXPECT_FALSE(meta.take_write_warning());
    meta.save_run(run);
    meta.toggle("music");  // the profile's writes fail the same way
    EXPECT_FALSE(meta.take_write_warning()) << "the same spell of failures is told once";

    storage.fail_writes = false;
    meta.save_run(run);
    EXPECT_FALSE(meta.take_write_warning());
    storage.fail_writes = true;
    EXPECT_FALSE(meta.save());
    EXPECT_TRUE(meta.take_write_warning()) << "a new failure after a working write is told again";
}

TEST(FailedSave, ALostRunWhoseFileCannotBeRemovedIsNotOffered) {
    MemoryStorage storage;
    Meta meta(storage);
    tumbra::Run run = started_run();
    meta.save_run(run);
    storage.fail_removes = true;
    run.s.phase = Phase::Over;
    // Saving a run that is over means removing run.json, so a refused removal fails the save. The
    // file left behind still holds the run from before the loss, and offering it would undo that
    // loss.
    EXPECT_FALSE(meta.save_run(run));
    EXPECT_TRUE(storage.exists("run.json"));
    EXPECT_TRUE(meta.run_unsaved());
    EXPECT_FALSE(meta.has_run());
    EXPECT_EQ(meta.load_run(), nullptr);
    EXPECT_TRUE(meta.take_write_warning());
}

TEST(FailedSave, ALostRunWhoseEndCannotBeWrittenIsNotOffered) {
    MemoryStorage storage;
    Meta meta(storage);
    tumbra::Run run = started_run();
    run.run_id = "lost";
    meta.save_run(run);
    storage.fail_writes = true;
    run.s.phase = Phase::Over;
    meta.record_end(run, false);
    EXPECT_TRUE(meta.run_unsaved());
    EXPECT_EQ(meta.load_run(), nullptr) << "the run held in memory is over";
    EXPECT_FALSE(meta.has_run());
}

TEST(FailedSave, TheTutorialNeverCountsAsAFailure) {
    MemoryStorage storage;
    Meta meta(storage);
    storage.fail_writes = true;
    tumbra::Run tutorial;
    tutorial.start_tutorial();
    // True even though the storage refuses writes: a tutorial run leaves nothing to be saved, so
    // nothing can fail.
    EXPECT_TRUE(meta.save_run(tutorial));
    EXPECT_FALSE(meta.write_failed());
    EXPECT_FALSE(meta.take_write_warning());
}

// A profile whose fields have the wrong types is kept whole before anything replaces it, and the
// fields that read cleanly stay.
TEST(DamagedProfile, IsKeptAsideWithItsGoodFieldsKept) {
    // The counts are quoted, so they do not read as numbers and wins falls back to 0. The booleans
    // in tips and settings have the right type and survive.
    const std::string text = R"({"wins":"2","bestAnte":"5","maxLevel":"3","totals":{"runs":"7"},)"
                             R"("tips":{"hold":true},"settings":{"music":false}})";
    MemoryStorage storage;
    storage.files["meta.json"] = text;
    Meta meta(storage);  // a profile without feats is granted them and saved at once
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), text);
    EXPECT_TRUE(meta.tip_seen("hold"));
    EXPECT_FALSE(meta.setting("music"));
    EXPECT_EQ(meta.profile().wins, 0);
    EXPECT_TRUE(Meta(storage).tip_seen("hold"));
}

TEST(DamagedProfile, OneInvalidValueKeepsTheRestAndTheFile) {
    // 1e400 lies beyond the largest double, about 1.8e308, so bestAnte alone is unusable. With
    // comps present no feats are granted at start, so the damaged file stays in place until
    // see_tip causes the first save.
    const std::string text = R"({"wins": 4, "bestAnte": 1e400, "comps": {"win": true}})";
    MemoryStorage storage;
    storage.files["meta.json"] = text;
    Meta meta(storage);
    EXPECT_EQ(meta.profile().wins, 4);
    EXPECT_TRUE(meta.earned("win"));
    EXPECT_EQ(storage.writes, 0) << "nothing is written at start";
    meta.see_tip("shop");
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), text);
    EXPECT_EQ(Meta(storage).profile().wins, 4);
}

TEST(KeptAside, EachDamagedFileIsKeptUpToAFewCopies) {
    MemoryStorage storage;
    const tumbra::Run run = started_run();
    std::vector<std::string> damaged;
    for (int i = 0; i < SavedFile::ASIDE_COPIES + 2; ++i) {
        damaged.push_back("{broken " + std::to_string(i));
        storage.files["run.json"] = damaged.back();
        Meta meta(storage);
        meta.save_run(run);
    }
    // Copy 1 is the newest. With n copies allowed, n + 2 damaged texts were made: copy 1 holds
    // text n + 1, copy n holds text 2, and texts 0 and 1 have dropped off the end.
    for (int copy = 1; copy <= SavedFile::ASIDE_COPIES; ++copy)
        EXPECT_EQ(storage.files.at("run.json.unreadable." + std::to_string(copy)),
                  damaged[damaged.size() - copy]);
    EXPECT_FALSE(storage.exists("run.json.unreadable." + std::to_string(SavedFile::ASIDE_COPIES + 1)));
    EXPECT_EQ(storage.files.size(), static_cast<std::size_t>(SavedFile::ASIDE_COPIES) + 1);
}

TEST(KeptAside, AFileAboveTheSizeCapIsUnreadable) {
    MemoryStorage storage;
    // The filling alone is as long as the cap, so the text around it takes the file over. It is
    // otherwise well-formed, which leaves size as the reason it is refused.
    const std::string big = R"({"S": ")" + std::string(SavedFile::MAX_SIZE, 'x') + R"("})";
    storage.files["run.json"] = big;
    storage.files["meta.json"] =
        R"({"wins": 3, "comps": {}, "pad": ")" + std::string(SavedFile::MAX_SIZE, ' ') + "\"}";
    Meta meta(storage);
    EXPECT_EQ(meta.profile().wins, 0);
    EXPECT_EQ(meta.load_run(), nullptr);
    meta.save_run(started_run());
    meta.save();
    EXPECT_EQ(storage.files.at("run.json.unreadable.1"), big);
    EXPECT_TRUE(storage.exists("meta.json.unreadable.1"));
}

}  // namespace
}  // namespace tumbra
