/*
 * Checks the compiled-in version against the project version, with a commit suffix expected only
 * when the source directory holds .git.
 */
#include "version/build_info.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace tumbra {
namespace {

TEST(BuildInfo, VersionIsTheProjectVersionWithTheCommitOfACheckout) {
    const std::string version(build_version());
    const bool checkout = std::filesystem::exists(std::filesystem::path(TUMBRA_SOURCE_DIR) / ".git");
    const std::string project = TUMBRA_PROJECT_VERSION;
    if (checkout) {
        // Escaped dots match only dots: "0.1.0+6c8fd1b" passes, "0.1.0+6c8" has too few digits.
        EXPECT_TRUE(std::regex_match(
            version, std::regex(std::regex_replace(project, std::regex("\\."), "\\.") + "\\+[0-9a-f]{7,}")))
            << version;
    } else {
        EXPECT_EQ(version, project);
    }
}

}  // namespace
}  // namespace tumbra
