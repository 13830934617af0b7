#include "platform/storage/file_storage.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "temp_dir.hpp"

namespace tumbra {
namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileStorage, CreatesItsDirectoryOnTheFirstWrite) {
    test::TempDir tmp;
    const fs::path root = tmp.path() / "share" / "tumbra";
    FileStorage storage(root);
    EXPECT_FALSE(storage.exists("meta.json"));
    EXPECT_FALSE(storage.read("meta.json", 1000));
    EXPECT_FALSE(fs::exists(root));

    ASSERT_TRUE(storage.write("meta.json", "{\"wins\":1}"));
    EXPECT_TRUE(storage.exists("meta.json"));
    EXPECT_EQ(storage.read("meta.json", 1000), "{\"wins\":1}");
    EXPECT_EQ(names_in(root), std::vector<std::string>{"meta.json"});
}

TEST(FileStorage, WriteReplacesTheWholeFile) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    ASSERT_TRUE(storage.write("run.json", std::string(5000, 'x')));
    ASSERT_TRUE(storage.write("run.json", "short"));
    EXPECT_EQ(file_text(tmp.path() / "run.json"), "short");
    ASSERT_TRUE(storage.write("run.json", ""));
    EXPECT_EQ(storage.read("run.json", 1000), "");
}

TEST(FileStorage, RemoveAndRename) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    EXPECT_TRUE(storage.remove("run.json")) << "a missing file counts as removed";
    ASSERT_TRUE(storage.write("run.json", "a"));
    ASSERT_TRUE(storage.write("run.json.unreadable", "old"));
    EXPECT_TRUE(storage.rename("run.json", "run.json.unreadable"));
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_EQ(storage.read("run.json.unreadable", 1000), "a");
    EXPECT_FALSE(storage.rename("run.json", "other.json"));
    EXPECT_TRUE(storage.remove("run.json.unreadable"));
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

TEST(FileStorage, RefusesNamesOutsideItsDirectory) {
    test::TempDir tmp;
    FileStorage storage(tmp.path() / "inner");
    using namespace std::literals;
    for (std::string_view name : {""sv, "."sv, ".."sv, "../meta.json"sv, "a/b"sv, "a\0b"sv}) {
        EXPECT_FALSE(storage.write(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_FALSE(storage.read(name, 1000)) << name;
        EXPECT_FALSE(storage.remove(name)) << name;
        EXPECT_FALSE(storage.rename("meta.json", name)) << name;
    }
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

TEST(FileStorage, ADirectoryIsNotAFile) {
    test::TempDir tmp;
    fs::create_directory(tmp.path() / "meta.json");
    FileStorage storage(tmp.path());
    EXPECT_FALSE(storage.exists("meta.json"));
    EXPECT_FALSE(storage.read("meta.json", 1000));
    EXPECT_FALSE(storage.write("meta.json", "{}"));
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"meta.json"}) << "no temporary file is left";
}

// A write that fails at any step leaves the old file whole and no temporary file behind.
class FailingWrite : public testing::TestWithParam<WriteStep> {};

TEST_P(FailingWrite, LeavesThePreviousFileWhole) {
    test::TempDir tmp;
    const std::string old_text = "{\"wins\":3,\"bestAnte\":6}";
    ASSERT_TRUE(FileStorage(tmp.path()).write("meta.json", old_text));

    std::vector<WriteStep> steps;
    FileStorage failing(tmp.path(), [&](WriteStep step) {
        steps.push_back(step);
        return step == GetParam();
    });
    EXPECT_FALSE(failing.write("meta.json", std::string(100000, 'n')));
    EXPECT_EQ(steps.back(), GetParam()) << "no step runs after the failing one";
    EXPECT_EQ(file_text(tmp.path() / "meta.json"), old_text);
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"meta.json"});
}

TEST_P(FailingWrite, WithoutAnOldFileLeavesNothing) {
    test::TempDir tmp;
    FileStorage failing(tmp.path(), [](WriteStep step) { return step == GetParam(); });
    EXPECT_FALSE(failing.write("run.json", "{\"S\":{}}"));
    EXPECT_FALSE(failing.exists("run.json"));
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

std::string step_name(const testing::TestParamInfo<WriteStep>& step) {
    constexpr const char* names[] = {"make_dir", "open_temp", "write", "flush", "sync", "close", "rename"};
    return names[static_cast<int>(step.param)];
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailingWrite,
                         testing::Values(WriteStep::make_dir, WriteStep::open_temp, WriteStep::write,
                                         WriteStep::flush, WriteStep::sync, WriteStep::close,
                                         WriteStep::rename),
                         step_name);

TEST(FileStorage, AWriteGoesThroughEveryStepInOrder) {
    test::TempDir tmp;
    std::vector<WriteStep> steps;
    FileStorage storage(tmp.path(), [&](WriteStep step) {
        steps.push_back(step);
        return false;
    });
    ASSERT_TRUE(storage.write("meta.json", "{}"));
    EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::make_dir, WriteStep::open_temp, WriteStep::write,
                                             WriteStep::flush, WriteStep::sync, WriteStep::close,
                                             WriteStep::rename}));
}

TEST(FileStorage, RefusesAFileLargerThanAsked) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    ASSERT_TRUE(storage.write("run.json", std::string(40000, 'x')));
    EXPECT_FALSE(storage.read("run.json", 39999));
    EXPECT_EQ(storage.read("run.json", 40000)->size(), 40000u);
}

// The id of a process that has ended.
pid_t ended_process() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(FileStorage, RemovesTheTemporaryFilesOfInterruptedWrites) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    const std::string dead = std::to_string(ended_process());
    const std::string alive = std::to_string(::getppid());
    for (const std::string& name :
         std::vector<std::string>{"meta.json.tmp." + dead, "run.json.tmp." + dead, "run.json.tmp." + alive,
                                  "run.json", "notes.tmp.x", "notes.tmp.", ".tmp." + dead})
        std::ofstream(tmp.path() / name) << "x";
    storage.remove_stale_temps();
    EXPECT_EQ(names_in(tmp.path()), (std::vector<std::string>{".tmp." + dead, "notes.tmp.", "notes.tmp.x",
                                                              "run.json", "run.json.tmp." + alive}))
        << "a running process may be writing its own";
    FileStorage(tmp.path() / "missing").remove_stale_temps();
}

}  // namespace
}  // namespace tumbra
