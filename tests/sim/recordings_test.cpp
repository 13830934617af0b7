// Whole bot runs recorded as driver lines replay to the very saved form they ended in.
// After a change that is meant to change runs, scripts/record-runs.sh records them anew.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/recording.hpp"

namespace tumbra::sim {
namespace {

TEST(Recordings, EveryRecordedRunReplaysToItsSavedForm) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TUMBRA_RECORDINGS))
        if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
    ASSERT_GE(files.size(), 6u);
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string error;
        EXPECT_TRUE(replay(in, error)) << file.filename() << ": " << error;
    }
}

TEST(Recordings, ADifferentRunIsCaught) {
    std::ifstream in(std::filesystem::path(TUMBRA_RECORDINGS) / "gambler_marked.jsonl");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Another seed: the same commands no longer end where the recording did.
    const std::string seed = ",5,[],\"marked\"]";
    ASSERT_NE(text.find(seed), std::string::npos);
    text.replace(text.find(seed), seed.size(), ",6,[],\"marked\"]");
    std::istringstream changed(text);
    std::string error;
    EXPECT_FALSE(replay(changed, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tumbra::sim
