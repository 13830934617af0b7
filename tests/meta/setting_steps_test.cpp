// Settings with steps (game speed, text size, volumes): their defaults, how they are stored and
// read back, and what a file holding a wrong or in-between number gives.
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"

namespace tumbra {
namespace {

using nlohmann::json;

// Checks how Meta reads and stores settings that take one of a few numbers. The tests either plant
// a meta.json before building Meta, or set values and look at the saved JSON and at a second Meta
// on the same storage. A number from the file or from set_value ends on an allowed step, while a
// value of the wrong kind gives the default.
TEST(SettingSteps, AnOldProfileReadsTheDefaults) {
    MemoryStorage storage;
    storage.files["meta.json"] = R"({"wins": 1, "settings": {"music": false, "fast": true}})";
    Meta meta(storage);
    // The stored "fast" is true and speed is still 1, so the old key does not carry over to the
    // new one.
    EXPECT_EQ(meta.value("speed"), 1);
    EXPECT_EQ(meta.value("text_size"), 100);
    EXPECT_EQ(meta.value("music_volume"), 100);
    EXPECT_EQ(meta.value("sound_volume"), 100);
    EXPECT_FALSE(meta.setting("motion"));
    EXPECT_FALSE(meta.setting("contrast"));
    EXPECT_TRUE(meta.take_notices().empty()) << "an old profile is not a damaged one";
}

TEST(SettingSteps, ASetStepIsSavedAsANumberAndReadBack) {
    MemoryStorage storage;
    {
        Meta meta(storage);
        meta.set_value("speed", 4);
        meta.set_value("music_volume", 70);
        // motion is off by default, so one toggle turns it on.
        meta.toggle("motion");
    }
    const json settings = json::parse(storage.files.at("meta.json"))["settings"];
    EXPECT_EQ(settings["speed"], 4);
    EXPECT_EQ(settings["music_volume"], 70);
    EXPECT_EQ(settings["motion"], true);
    Meta again(storage);
    EXPECT_EQ(again.value("speed"), 4);
    EXPECT_EQ(again.value("music_volume"), 70);
    EXPECT_EQ(again.value("sound_volume"), 100);
    EXPECT_TRUE(again.setting("motion"));
}

TEST(SettingSteps, SettingTheSameStepWritesNothing) {
    MemoryStorage storage;
    Meta meta(storage);
    // 100 is already the value in force, so there is no change to save.
    meta.set_value("text_size", 100);
    EXPECT_EQ(storage.writes, 0);
}

TEST(SettingSteps, StoredNumbersLandOnTheNearestStep) {
    struct Case {
        const char* stored;
        int speed;
    };
    // 3 is as near to 2 as to 4 and goes to the lower one. 9 and -5 lie outside the steps and land
    // on the ends, 4 and 1.
    for (const Case& c : {Case{"2", 2}, Case{"3", 2}, Case{"9", 4}, Case{"-5", 1}, Case{"0", 1}}) {
        SCOPED_TRACE(c.stored);
        MemoryStorage storage;
        storage.files["meta.json"] = std::string(R"({"settings": {"speed": )") + c.stored + "}}";
        EXPECT_EQ(Meta(storage).value("speed"), c.speed);
    }
    MemoryStorage storage;
    Meta meta(storage);
    // set_value rounds as reading does: 120 goes to 115 and 47 to 50.
    meta.set_value("text_size", 120);
    EXPECT_EQ(meta.value("text_size"), 115);
    meta.set_value("sound_volume", 47);
    EXPECT_EQ(meta.value("sound_volume"), 50);
}

TEST(SettingSteps, AWrongTypedStepIsDroppedAndTheRestKept) {
    // 2.5 is not whole and 99999999999 doesn't fit in 32 bits. Neither is moved to a near step, as
    // the 9 above is; speed takes its default.
    for (const char* stored : {R"("fast")", "true", "2.5", "[2]", "99999999999"}) {
        SCOPED_TRACE(stored);
        MemoryStorage storage;
        storage.files["meta.json"] =
            std::string(R"({"settings": {"music": false, "speed": )") + stored + "}}";
        Meta meta(storage);
        EXPECT_EQ(meta.value("speed"), 1);
        EXPECT_FALSE(meta.setting("music"));
    }
}

}  // namespace
}  // namespace tumbra
