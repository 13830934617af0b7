/*
 * Checks the platform that runs with no GL, audio or network. Tests put taps, keys and window
 * changes in, and poll_event hands them out in the order they came. The clock starts at 0 and
 * stands still until it is moved, so times can be compared exactly. Files live in a folder that
 * the platform makes and removes, in one the test gives, or in none at all. Two tests look at what
 * is not tied to this platform: the form of the version and the names of the keys.
 */
#include "platform/null/null_platform.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

namespace {

TEST(NullPlatform, OwnDataDirIsFreshAndGoesAway) {
    std::filesystem::path dir;
    {
        auto p = platform::make_null_platform();
        // Both are alive at once in one process, so the process id alone is not enough to tell
        // their folders apart.
        auto q = platform::make_null_platform();
        dir = p->data_dir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_NE(dir, q->data_dir());
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
    // A folder given by the test stays.
    const auto given =
        std::filesystem::temp_directory_path() / ("tumbra-given-" + std::to_string(::getpid()));
    { auto p = platform::make_null_platform({.data_dir = given}); }
    EXPECT_TRUE(std::filesystem::is_directory(given));
    std::filesystem::remove_all(given);
}

// What a killed process left is removed by the next platform that makes a folder of its own; a
// platform without a folder makes none.
TEST(NullPlatform, FoldersOfKilledProcessesGoAndNoneIsMadeWithoutADataDir) {
    // SIGKILL ends the child without running destructors, so its folder stays behind. The parent
    // waits for it before counting, and by then the child's id no longer names a process.
    const pid_t child = ::fork();
    if (child == 0) {
        auto p = platform::make_null_platform();
        ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    auto left = [child] {
        int count = 0;
        // The closing dash matters: without it, child 123 would also count the folders of process
        // 1234.
        const std::string mark = "tumbra-null-" + std::to_string(child) + "-";
        // rfind from position 0 can only match at the start of the name, so this is a prefix test
        // that adds 0 or 1.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            count += entry.path().filename().string().rfind(mark, 0) == 0;
        return count;
    };
    ASSERT_EQ(left(), 1);
    { auto p = platform::make_null_platform(); }
    EXPECT_EQ(left(), 0);

    auto p = platform::make_null_platform({.no_data_dir = true});
    EXPECT_TRUE(p->data_dir().empty());
    // With no folder there is still a storage, and it accepts writes.
    ASSERT_TRUE(p->open_storage()->write("meta.json", "{}"));
}

TEST(NullPlatform, ClockStandsStillUntilAdvanced) {
    auto p = platform::make_null_platform();
    EXPECT_EQ(p->now_ms(), 0u);
    p->advance_clock(250);
    EXPECT_EQ(p->now_ms(), 250u);
}

TEST(NullPlatform, InjectedPointerEventsComeOutInOrder) {
    auto p = platform::make_null_platform();
    // A tap queues two events, down and then up, so the move comes out third.
    p->tap({10, 20});
    p->pointer_move({30, 40}, 2);
    platform::Event e;
    ASSERT_TRUE(p->poll_event(e));
    EXPECT_EQ(e.type, platform::EventType::PointerDown);
    EXPECT_EQ(e.pos, glm::vec2(10, 20));
    ASSERT_TRUE(p->poll_event(e));
    EXPECT_EQ(e.type, platform::EventType::PointerUp);
    ASSERT_TRUE(p->poll_event(e));
    EXPECT_EQ(e.type, platform::EventType::PointerMove);
    EXPECT_EQ(e.pointer, 2);
    EXPECT_TRUE(e.touch);
    EXPECT_FALSE(p->poll_event(e));
}

TEST(NullPlatform, VibratesOnlyWhenMobile) {
    auto p = platform::make_null_platform();
    p->vibrate(15);
    EXPECT_TRUE(p->vibrations().empty());
    p->set_mobile(true);
    p->vibrate(20, 0.6f);
    // The first call was ignored, not held back: becoming mobile doesn't bring it out, and only
    // the second is recorded.
    ASSERT_EQ(p->vibrations().size(), 1u);
    EXPECT_EQ(p->vibrations()[0].milliseconds, 20);
    EXPECT_FLOAT_EQ(p->vibrations()[0].amplitude, 0.6f);
}

TEST(NullPlatform, SafeInsetsAreZeroOnADesktopAndFollowTheSafeArea) {
    auto p = platform::make_null_platform({.window_size = {450, 900}, .pixel_scale = 2});
    EXPECT_EQ(p->drawable_size(), glm::ivec2(900, 1800));
    const auto none = p->safe_insets();
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.bottom, 0);
    // A notch of 88 device pixels on top and a home bar of 68 below, at 2 device pixels a unit.
    p->set_safe_area({0, 88, 900, 1800 - 88 - 68});
    // The area starts at 88 and is 1644 high, so it ends at 1732, 68 short of the 1800 drawable
    // pixels. At 2 pixels a unit that makes 88 / 2 = 44 and 68 / 2 = 34.
    const auto insets = p->safe_insets();
    EXPECT_EQ(insets.top, 44);
    EXPECT_EQ(insets.bottom, 34);
    EXPECT_EQ(insets.left, 0);
    p->set_safe_area({0, 3, 900, 1790});  // odd pixels round up to whole units
    // 3 / 2 is 1.5 and becomes 2. Rounding down to 1 would leave half a unit of content outside
    // the safe area.
    EXPECT_EQ(p->safe_insets().top, 2);
}

TEST(NullPlatform, ResizeQueuesAnEvent) {
    auto p = platform::make_null_platform();
    p->set_window_size({500, 800});
    // The new size is in force at once, before the Resize event is taken from the queue.
    EXPECT_EQ(p->window_size(), glm::vec2(500, 800));
    platform::Event e;
    ASSERT_TRUE(p->poll_event(e));
    EXPECT_EQ(e.type, platform::EventType::Resize);
}

TEST(NullPlatform, HasNoGlAndNoAudio) {
    auto p = platform::make_null_platform();
    EXPECT_FALSE(p->has_gl());
    EXPECT_FALSE(p->open_audio([](float*, int) {}));
    EXPECT_FALSE(p->is_mobile());
}

TEST(NullPlatform, KeepsThePlayersFilesInItsDataDirAndReachesNoNetwork) {
    auto p = platform::make_null_platform();
    auto storage = p->open_storage();
    ASSERT_TRUE(storage->write("meta.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_regular_file(p->data_dir() / "meta.json"));
    // A second storage from the same platform reads what the first one wrote, as both work on the
    // same folder.
    EXPECT_EQ(p->open_storage()->read("meta.json", 100), "{}");
    // Having no network shows as a null client, so code that asks for one has to check it before
    // use.
    EXPECT_EQ(p->make_http_client(), nullptr);
}

TEST(Platform, VersionIsTheProjectVersionWithTheCommit) {
    auto p = platform::make_null_platform();
    // The whole text must match and the commit is optional: 1.2.3 and 1.2.3+0a1b2c3 pass, while
    // 1.2.3+abc has too few digits after the plus.
    EXPECT_TRUE(std::regex_match(p->version(), std::regex(R"(\d+\.\d+\.\d+(\+[0-9a-f]{7,})?)")))
        << p->version();
}

}  // namespace

TEST(Platform, TheBrowsersKeyNamesAreTheGamesKeys) {
    using platform::Key;
    // Letters count in either case, and digits end at 6. The space bar is named by the character
    // itself, so the word "Space" gives no key.
    const std::pair<std::string_view, std::optional<Key>> cases[] = {
        {" ", Key::Space},
        {"1", Key::Digit1},
        {"6", Key::Digit6},
        {"7", std::nullopt},
        {"0", std::nullopt},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"b", Key::B},
        {"B", Key::B},
        {"h", Key::H},
        {"H", Key::H},
        {"?", Key::Question},
        {"Enter", std::nullopt},
        {"Escape", std::nullopt},
        {"", std::nullopt},
        {"Space", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(platform::key_from_name(name), key) << "'" << name << "'";
}

TEST(NullPlatform, InjectedKeysComeOutAsKeyEvents) {
    auto p = platform::make_null_platform({.no_data_dir = true});
    p->press(platform::Key::Digit4);
    platform::Event e;
    ASSERT_TRUE(p->poll_event(e));
    EXPECT_EQ(e.type, platform::EventType::Key);
    EXPECT_EQ(e.key, platform::Key::Digit4);
}
