/*
 * Checks how resource paths are vetted and then looked up across an ordered list of root folders.
 * The path check is tried alone on bare strings, the lookup on a throwaway folder tree, and the
 * standard roots on a shader that must be found from where the tests run.
 */
#include "platform/resources.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(Resources, RefusesPathsThatLeaveTheirRoot) {
    for (const char* bad : {"", "/etc/passwd", "../secret", "assets/../../x", "assets/./a.png", "a\\b"})
        EXPECT_FALSE(platform::is_safe_relative_path(bad)) << bad;
    for (const char* good : {"assets/ui/logo.png", "shaders/foil.frag", "a"})
        EXPECT_TRUE(platform::is_safe_relative_path(good)) << good;
}

TEST(Resources, FindsFilesInTheFirstRootThatHasThem) {
    // The process id keeps test processes running at the same time out of one another's folders.
    const auto base = std::filesystem::temp_directory_path() / ("tumbra-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base / "one" / "assets");
    std::filesystem::create_directories(base / "two" / "assets");
    std::ofstream(base / "one" / "assets" / "a.png") << "1";
    std::ofstream(base / "two" / "assets" / "a.png") << "2";
    std::ofstream(base / "two" / "assets" / "b.png") << "2";
    // This file exists one level above both roots, so "../secret.txt" is refused for its path and
    // not because nothing is there.
    std::ofstream(base / "secret.txt") << "x";
    const platform::Resources r({base / "one", base / "two"});
    EXPECT_EQ(r.find("assets/a.png"), base / "one" / "assets" / "a.png");
    EXPECT_EQ(r.find("assets/b.png"), base / "two" / "assets" / "b.png");
    EXPECT_FALSE(r.exists("assets/c.png"));
    EXPECT_FALSE(r.exists("assets"));  // folders are not resources
    EXPECT_FALSE(r.exists("../secret.txt"));
    std::filesystem::remove_all(base);
}

TEST(Resources, StandardRootsReachTheShaders) {
    EXPECT_TRUE(platform::Resources::standard().exists("shaders/screen.frag"));
}

}  // namespace
