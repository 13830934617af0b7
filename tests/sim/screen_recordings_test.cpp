// The screen bot's recordings of whole runs (four sets, a table, losses, a win played on into
// endless Nights through the Back Alley): each plays again through the session to the end it
// was recorded with, checkpoint by checkpoint. A change to the rules or the session that plays
// a run another way fails here, naming the action.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "session/replay.hpp"
#include "version/build_info.hpp"

namespace {

std::vector<std::filesystem::path> screen_recordings() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TUMBRA_RECORDINGS) / "screens"))
        if (entry.path().extension() == ".rec") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ScreenRecordings, EachReplaysToItsRecordedEnd) {
    const auto files = screen_recordings();
    ASSERT_GE(files.size(), 6u);
    bool won = false;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const session::Replay r = session::replay(text, tumbra::build_version());
        EXPECT_EQ(r.error, "");
        EXPECT_GT(r.actions, 100);
        EXPECT_NE(r.end_state.find(" · over · "), std::string::npos) << r.end_state;
        won = won || text.find("\"go_endless\"") != std::string::npos;
    }
    EXPECT_TRUE(won) << "one run was won and played on";
}

}  // namespace
