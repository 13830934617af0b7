// The profile file: when it is read and written, and how a bad one is kept.
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

using nlohmann::json;

// A file that was never written makes at() throw, and text that is not JSON makes parse() throw,
// so a missing or broken save fails the calling test instead of comparing as an empty value.
json file_of(const MemoryStorage& storage, std::string_view name) {
    return json::parse(storage.files.at(std::string(name)));
}

TEST(MetaProfile, AFirstStartHasTheDefaultsAndWritesNothing) {
    MemoryStorage storage;
    Meta meta(storage);
    for (SettingKey key : std::initializer_list<SettingKey>{"music", "sound", "haptics", "stats"})
        EXPECT_TRUE(meta.setting(key));
    // A key the settings table lacks is no setting at all (written in the code, it fails to compile).
    EXPECT_FALSE(SettingKey::find("anything"));
    EXPECT_FALSE(meta.setting("fast"));
    EXPECT_FALSE(meta.setting("retro"));
    EXPECT_EQ(meta.profile().maxLevel, 1);
    EXPECT_FALSE(meta.profile().tutorialDone);
    // One sum covers the three kinds of change: loading and asking for settings must leave the
    // storage untouched until something is worth saving.
    EXPECT_EQ(storage.writes + storage.removes + storage.renames, 0);
    EXPECT_TRUE(storage.files.empty());
}

TEST(MetaProfile, ReadsTheSavedProfile) {
    MemoryStorage storage;
    // The wins are written as a real on purpose, since 4.0 must read as the count 4. "comps" has
    // to be there: without it the wins would earn a feat at load, and that grant is saved, so the
    // check for no writes would fail.
    storage.files["meta.json"] = R"({"wins": 4.0, "comps": {"win": true}, "settings": {"music": false}})";
    Meta meta(storage);
    EXPECT_EQ(meta.profile().wins, 4);
    EXPECT_TRUE(meta.earned("win"));
    EXPECT_FALSE(meta.setting("music"));
    EXPECT_TRUE(meta.setting("sound")) << "a setting the file lacks takes its default";
    EXPECT_EQ(storage.writes, 0);
}

TEST(MetaProfile, SettingsWithoutRetroReadRetroOffAndStatsOn) {
    MemoryStorage storage;
    // Neither "retro" nor "stats" is in this file, yet they read differently: a missing setting
    // takes its own default, not a common false.
    storage.files["meta.json"] = R"({"comps": {}, "settings": {"music": true, "fast": true}})";
    Meta meta(storage);
    EXPECT_FALSE(meta.setting("retro"));
    EXPECT_TRUE(meta.setting("stats"));
    EXPECT_TRUE(meta.setting("fast"));
}

TEST(MetaProfile, TogglingStatsStoresFalseThenTrue) {
    MemoryStorage storage;
    Meta meta(storage);
    // A new profile holds no "stats" entry, so the first toggle must start from the default, which
    // is on. Treating the missing key as off would store true here.
    meta.toggle("stats");
    EXPECT_FALSE(meta.setting("stats"));
    EXPECT_EQ(file_of(storage, "meta.json")["settings"]["stats"], false);
    meta.toggle("stats");
    EXPECT_TRUE(meta.setting("stats"));
    EXPECT_EQ(file_of(storage, "meta.json")["settings"]["stats"], true);
    // A second Meta over the same storage has only the file to go by, so this shows the value was
    // saved and not just held in memory.
    EXPECT_TRUE(Meta(storage).setting("stats"));
}

TEST(MetaProfile, DiscoverSavesOnlyNewContent) {
    MemoryStorage storage;
    Meta meta(storage);
    EXPECT_FALSE(meta.found("charm", "echo"));
    meta.discover("charm", "echo");
    meta.discover("charm", "echo");
    EXPECT_TRUE(meta.found("charm", "echo"));
    EXPECT_FALSE(meta.found("trick", "echo"));
    // Two calls with the same id make one write: the second finds the id already there and skips
    // the save.
    EXPECT_EQ(storage.writes, 1);
    meta.discover("boss", "pit");
    EXPECT_EQ(storage.writes, 2);
    EXPECT_EQ(file_of(storage, "meta.json")["found"], json::parse(R"({"charm": {"echo": true},
        "trick": {}, "boss": {"pit": true}})"));
}

TEST(MetaProfile, TipsAreMarkedAndSaved) {
    MemoryStorage storage;
    Meta meta(storage);
    EXPECT_FALSE(meta.tip_seen("hold"));
    meta.see_tip("hold");
    EXPECT_TRUE(meta.tip_seen("hold"));
    EXPECT_TRUE(Meta(storage).tip_seen("hold"));
}

TEST(MetaProfile, AProfileWithoutFeatsIsGrantedWhatItsRecordsProveAndSaved) {
    MemoryStorage storage;
    storage.files["meta.json"] = R"({"wins": 2, "bestAnte": 5, "future": 1})";
    Meta meta(storage);
    // A best Night of 5 proves "night1" and "night3", and the two wins prove "win".
    EXPECT_EQ(meta.profile().comps, (IdSet{"night1", "night3", "win"}));
    // The grant is saved while Meta is being built, before any other call. The file then holds
    // "comps", which is why the second Meta below writes nothing.
    EXPECT_EQ(storage.writes, 1);
    json file = file_of(storage, "meta.json");
    EXPECT_EQ(file["comps"], json::parse(R"({"night1": true, "night3": true, "win": true})"));
    EXPECT_EQ(file["future"], 1) << "keys of a newer version survive";
    Meta again(storage);
    EXPECT_EQ(storage.writes, 1) << "a profile with feats is not granted again";
}

// Files that cannot be read leave the defaults and are kept aside by the first write.
class UnreadableProfile : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableProfile, IsKeptAsideByTheFirstWrite) {
    MemoryStorage storage;
    storage.files["meta.json"] = GetParam();
    Meta meta(storage);
    EXPECT_EQ(meta.profile(), Profile{});
    EXPECT_EQ(storage.writes + storage.renames, 0) << "nothing is written at start";

    // The first change triggers the first save, which renames the bad file aside before writing
    // the new one. In the other order the old text would be overwritten.
    meta.toggle("music");
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), GetParam());
    EXPECT_EQ(file_of(storage, "meta.json")["settings"]["music"], false);

    meta.toggle("music");
    EXPECT_EQ(storage.renames, 1) << "only the first write keeps the old file";
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), GetParam());
}

// These are an array, an empty file, an object cut short, two valid values that are not objects,
// and an object with text after it. An empty file counts as unreadable, not as a first start.
INSTANTIATE_TEST_SUITE_P(BadFiles, UnreadableProfile,
                         testing::Values("[]", "", "{\"wins\": 3", "null", "\"text\"",
                                         "{\"wins\": 3} trailing"));

TEST(MetaProfile, AnUnreadableFileThatCannotBeKeptIsNotReplaced) {
    MemoryStorage storage;
    storage.files["meta.json"] = "{broken";
    storage.fail_renames = true;
    Meta meta(storage);
    // The save cannot move the old file aside, so it gives up before writing. The toggle still
    // holds in memory.
    meta.toggle("sound");
    EXPECT_EQ(storage.files.at("meta.json"), "{broken");
    EXPECT_EQ(storage.writes, 0);
    storage.fail_renames = false;
    meta.toggle("fast");
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), "{broken");
    // "sound" was switched off while saving was impossible. It reaches the file now because a save
    // writes the whole profile, not only the latest change.
    EXPECT_FALSE(file_of(storage, "meta.json")["settings"]["sound"]);
    EXPECT_TRUE(file_of(storage, "meta.json")["settings"]["fast"]);
}

TEST(MetaProfile, AFileThatCannotBeOpenedCountsAsUnreadable) {
    MemoryStorage storage;
    storage.files["meta.json"] = R"({"wins": 5, "comps": {}})";
    // The text itself is valid, so only the failed read can leave wins at 0. Such a file must be
    // kept like a broken one, or the next save would replace good records with defaults.
    storage.fail_reads = true;
    Meta meta(storage);
    EXPECT_EQ(meta.profile().wins, 0);
    meta.see_tip("shop");
    EXPECT_EQ(storage.files.at("meta.json.unreadable.1"), R"({"wins": 5, "comps": {}})");
}

TEST(MetaProfile, AFailedWriteIsSilentAndTheNextOneSucceeds) {
    MemoryStorage storage;
    Meta meta(storage);
    storage.fail_writes = true;
    meta.discover("charm", "echo");
    EXPECT_TRUE(meta.found("charm", "echo"));
    EXPECT_TRUE(storage.files.empty());
    storage.fail_writes = false;
    // Nothing retries a failed write by itself here; the discovery stays in memory until the next
    // save carries it out.
    meta.save();
    EXPECT_TRUE(Meta(storage).found("charm", "echo"));
}

TEST(MetaProfile, LivesInRealFilesAcrossStarts) {
    test::TempDir tmp;
    FileStorage storage(tmp.path() / "tumbra");
    {
        Meta meta(storage);
        meta.toggle("retro");
        meta.discover("trick", "up");
    }
    // The first Meta is gone by now, so both values can only come from disk.
    Meta meta(storage);
    EXPECT_TRUE(meta.setting("retro"));
    EXPECT_TRUE(meta.found("trick", "up"));
}

TEST(MetaProfile, AWriteThatFailsMidwayKeepsTheSavedProfile) {
    test::TempDir tmp;
    {
        FileStorage storage(tmp.path());
        Meta(storage).toggle("haptics");
    }
    // Returning true from the hook makes that step fail, so the save breaks off at the write
    // itself.
    FileStorage failing(tmp.path(), [](WriteStep step) { return step == WriteStep::write; });
    Meta meta(failing);
    meta.toggle("music");
    FileStorage storage(tmp.path());
    Meta reread(storage);
    // Haptics off is the earlier save and music on is the default. Together they show that the
    // failed save neither damaged the old file nor got its own change into it.
    EXPECT_FALSE(reread.setting("haptics"));
    EXPECT_TRUE(reread.setting("music"));
}

}  // namespace
}  // namespace tumbra
