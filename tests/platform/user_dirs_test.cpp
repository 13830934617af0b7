/*
 * Checks where save data goes, that the folder can be made, and how a language code is taken from
 * a locale name. The environment's values are passed in as arguments, so the tests don't have to
 * change the real environment.
 */
#include "platform/user_dirs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(UserDirs, DataDirFollowsXdgThenHome) {
    EXPECT_EQ(platform::default_data_dir("/x/data", "/home/u"), std::filesystem::path("/x/data/tumbra/"));
    EXPECT_EQ(platform::default_data_dir("", "/home/u"),
              std::filesystem::path("/home/u/.local/share/tumbra/"));
    // A relative XDG path counts as unset, as the XDG rules ask, and so falls back to the home
    // folder like an empty or null one.
    EXPECT_EQ(platform::default_data_dir("relative", "/home/u"),
              std::filesystem::path("/home/u/.local/share/tumbra/"));
    EXPECT_EQ(platform::default_data_dir(nullptr, "/home/u"),
              std::filesystem::path("/home/u/.local/share/tumbra/"));
    EXPECT_FALSE(platform::default_data_dir(nullptr, nullptr));
}

TEST(UserDirs, EnsureDirMakesNestedFolders) {
    const auto base = std::filesystem::temp_directory_path() / ("tumbra-dirs-" + std::to_string(::getpid()));
    // This gives base/tumbra/ with neither level there yet, so one call has to make both.
    const auto dir = *platform::default_data_dir(base.c_str(), nullptr);
    EXPECT_TRUE(platform::ensure_dir(dir));
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(platform::ensure_dir(dir));  // again: still fine
    std::ofstream(base / "file") << "x";
    // A plain file in the folder's place is a failure, even though the path exists.
    EXPECT_FALSE(platform::ensure_dir(base / "file"));
    std::filesystem::remove_all(base);
}

TEST(UserDirs, LanguageFromLocaleNames) {
    struct Case {
        const char* name;
        std::optional<std::string> lang;
    };
    // The code ends at "_", "-" or "@", is lowercased and may have three letters. "C" and "POSIX"
    // name no language, and "e1" is refused for its digit.
    const Case cases[] = {{"de_DE.UTF-8", "de"},   {"pt-BR", "pt"},    {"EN", "en"},
                          {"fil_PH", "fil"},       {"sr@latin", "sr"}, {"C", std::nullopt},
                          {"POSIX", std::nullopt}, {"", std::nullopt}, {"e1_X", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(platform::language_from_locale(c.name), c.lang) << c.name;
}

}  // namespace
