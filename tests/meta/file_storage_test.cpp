/*
 * Runs the file storage against real temporary folders, along with the lock that keeps a second
 * copy of the game out. A write fills a temporary file beside its target and renames it over the
 * target as the last step, so the tests look both at the text that remains and at the exact names
 * in the folder, where a leftover would show. Failures come from a hook that is asked at each
 * step, and the temporary names can be fixed through draw_temp. Where another process matters, a
 * test forks one, to get the id of an ended process or to have the lock held until a kill.
 */
#include "platform/storage/file_storage.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/storage/folder_lock.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

namespace fs = std::filesystem;

// Reads around the storage, so a test sees the bytes on disk and not what the storage reports. A
// missing file gives the same empty text as an empty one.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code makes a missing folder give an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    // The order of a directory listing is not specified, so the names are sorted before a test
    // compares them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileStorage, CreatesItsDirectoryOnTheFirstWrite) {
    test::TempDir tmp;
    const fs::path root = tmp.path() / "share" / "tumbra";
    FileStorage storage(root);
    EXPECT_FALSE(storage.exists("meta.json"));
    EXPECT_FALSE(storage.read("meta.json", 1000));
    // Building the storage, asking and reading leave the disk untouched; both missing levels of
    // the path appear with the first write.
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
    // An empty file reads as an empty text, which differs from the empty optional given for a
    // missing one.
    EXPECT_EQ(storage.read("run.json", 1000), "");
}

TEST(FileStorage, RemoveAndRename) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    EXPECT_TRUE(storage.remove("run.json")) << "a missing file counts as removed";
    ASSERT_TRUE(storage.write("run.json", "a"));
    ASSERT_TRUE(storage.write("run.json.unreadable", "old"));
    // The target exists already, and its old text is replaced.
    EXPECT_TRUE(storage.rename("run.json", "run.json.unreadable"));
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_EQ(storage.read("run.json.unreadable", 1000), "a");
    // The source has been moved away by now. Unlike remove, rename reports a missing file as a
    // failure.
    EXPECT_FALSE(storage.rename("run.json", "other.json"));
    EXPECT_TRUE(storage.remove("run.json.unreadable"));
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

TEST(FileStorage, RefusesNamesOutsideItsDirectory) {
    test::TempDir tmp;
    FileStorage storage(tmp.path() / "inner");
    using namespace std::literals;
    // The sv suffix keeps the zero byte inside the last name; as a plain C string it would end
    // after the a and be a valid name.
    for (std::string_view name : {""sv, "."sv, ".."sv, "../meta.json"sv, "a/b"sv, "a\0b"sv}) {
        EXPECT_FALSE(storage.write(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_FALSE(storage.read(name, 1000)) << name;
        EXPECT_FALSE(storage.remove(name)) << name;
        EXPECT_FALSE(storage.rename("meta.json", name)) << name;
    }
    // Looks at the parent folder: no meta.json slipped out through the dots, and not even the
    // inner folder was created.
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

TEST(FileStorage, ADirectoryIsNotAFile) {
    test::TempDir tmp;
    fs::create_directory(tmp.path() / "meta.json");
    FileStorage storage(tmp.path());
    EXPECT_FALSE(storage.exists("meta.json"));
    EXPECT_FALSE(storage.read("meta.json", 1000));
    // The rename cannot put a file over a directory, so this failure comes from the system itself
    // and not from the hook, and the temporary file still has to be cleared away.
    EXPECT_FALSE(storage.write("meta.json", "{}"));
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"meta.json"}) << "no temporary file is left";
}

// A write that fails at any step leaves the old file whole and no temporary file behind.
class FailingWrite : public testing::TestWithParam<WriteStep> {};

// Runs once for each write step, with GetParam() as the step that fails.
TEST_P(FailingWrite, LeavesThePreviousFileWhole) {
    test::TempDir tmp;
    const std::string old_text = "{\"wins\":3,\"bestAnte\":6}";
    ASSERT_TRUE(FileStorage(tmp.path()).write("meta.json", old_text));

    std::vector<WriteStep> steps;
    // Returning true fails the step. The steps are recorded as well, so the test can tell that the
    // write stopped there and did not go on to the rename.
    FileStorage failing(tmp.path(), [&](WriteStep step) {
        steps.push_back(step);
        return step == GetParam();
    });
    // Much longer than the old text, so a target that was partly written over could not be
    // mistaken for the old file.
    EXPECT_FALSE(failing.write("meta.json", std::string(100000, 'n')));
    EXPECT_EQ(steps.back(), GetParam()) << "no step runs after the failing one";
    EXPECT_EQ(file_text(tmp.path() / "meta.json"), old_text);
    EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"meta.json"});
}

TEST_P(FailingWrite, WithoutAnOldFileLeavesNothing) {
    test::TempDir tmp;
    // GetParam is static, so this lambda can call it without capturing the test.
    FileStorage failing(tmp.path(), [](WriteStep step) { return step == GetParam(); });
    EXPECT_FALSE(failing.write("run.json", "{\"S\":{}}"));
    EXPECT_FALSE(failing.exists("run.json"));
    EXPECT_TRUE(names_in(tmp.path()).empty());
}

std::string step_name(const testing::TestParamInfo<WriteStep>& step) {
    // Indexed by the value of the step, so the names must stand in the order of the enum, and a
    // new step needs a name here and an entry in the list below. Test names may hold only letters,
    // digits and underscores.
    constexpr const char* names[] = {"make_dir", "open_temp", "write", "flush", "sync", "close", "rename"};
    return names[static_cast<int>(step.param)];
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailingWrite,
                         testing::Values(WriteStep::make_dir, WriteStep::open_temp, WriteStep::write,
                                         WriteStep::flush, WriteStep::sync, WriteStep::close,
                                         WriteStep::rename),
                         step_name);

// The order is what protects the old file: the text is flushed and synced before the rename makes
// it visible, so a stop halfway leaves the old file or the new one, not a part. make_dir is asked
// even though the folder exists.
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
    // The limit is inclusive, and a longer file is refused whole rather than cut: 40000 bytes do
    // not read with a limit of 39999 but do with 40000.
    EXPECT_FALSE(storage.read("run.json", 39999));
    EXPECT_EQ(storage.read("run.json", 40000)->size(), 40000u);
}

// The id of a process that has ended.
pid_t ended_process() {
    const pid_t pid = ::fork();
    // _exit leaves without running the exit handlers or flushing the output the child inherited
    // from the test program.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    // The child has been waited for, so it is no longer a zombie, whose id would still count as in
    // use.
    return pid;
}

TEST(FileStorage, RemovesTheTemporaryFilesOfInterruptedWrites) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    const std::string dead = std::to_string(ended_process());
    // The parent of the test is still running, so its id stands for a living writer.
    const std::string alive = std::to_string(::getppid());
    // Only the first two may go. The others belong to a living process, are no temporary file,
    // have no process id after the marker, or have no file name before it.
    for (const std::string& name :
         std::vector<std::string>{"meta.json.tmp." + dead, "run.json.tmp." + dead, "run.json.tmp." + alive,
                                  "run.json", "notes.tmp.x", "notes.tmp.", ".tmp." + dead})
        std::ofstream(tmp.path() / name) << "x";
    storage.remove_stale_temps();
    EXPECT_EQ(names_in(tmp.path()), (std::vector<std::string>{".tmp." + dead, "notes.tmp.", "notes.tmp.x",
                                                              "run.json", "run.json.tmp." + alive}))
        << "a running process may be writing its own";
    // A folder that does not exist yet is no error; there is nothing to clear.
    FileStorage(tmp.path() / "missing").remove_stale_temps();
}

// Another user's link planted where a temporary file would go is never written through, and is
// left where it is.
TEST(FileStorage, NeverWritesThroughALinkAtTheTemporaryName) {
    test::TempDir tmp;
    const fs::path outside = tmp.path() / "outside.txt";
    std::ofstream(outside) << "theirs";
    const fs::path root = tmp.path() / "tumbra";
    FileStorage storage(root);
    // This first write creates the folder, so that the links can be planted in it.
    ASSERT_TRUE(storage.write("meta.json", "{}"));
    std::uint64_t draw = 7;
    // Draws 7, then 8, and so on. The first name is taken by the link, so the write has to pass
    // over it and succeed with the next.
    storage.draw_temp = [&] { return draw++; };
    fs::create_symlink(outside, root / FileStorage::temp_name("run.json", 7));
    fs::create_symlink(outside, root / ("run.json.tmp." + std::to_string(::getpid())));  // the old name

    ASSERT_TRUE(storage.write("run.json", "{\"S\":{}}"));
    EXPECT_EQ(file_text(outside), "theirs");
    EXPECT_EQ(file_text(root / "run.json"), "{\"S\":{}}");
    // Had the link itself been used and renamed, run.json would now be a link to the outside file.
    EXPECT_FALSE(fs::is_symlink(root / "run.json"));
    EXPECT_TRUE(fs::is_symlink(root / FileStorage::temp_name("run.json", 7)));

    // Every name taken: nothing is written, and nothing through a link.
    storage.draw_temp = [] { return 7; };
    // Each draw gives 7 again, so the write has to give up after some tries instead of looking for
    // a free name forever.
    EXPECT_FALSE(storage.write("run.json", "changed"));
    EXPECT_EQ(file_text(outside), "theirs");
    EXPECT_EQ(file_text(root / "run.json"), "{\"S\":{}}");
}

// The player's files and folder are theirs alone, whatever the umask.
TEST(FileStorage, FilesAndFolderAreTheOwnersAloneUnderAnyUmask) {
    test::TempDir tmp;
    // 0 takes no permission away and 0777 takes all of them, so the modes cannot be left to the
    // umask in either direction.
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        // The umask belongs to the whole process. It is put back before the assertion, which would
        // leave the test early and pass the mask on to later ones.
        const mode_t old = ::umask(mask);
        const fs::path root = tmp.path() / ("share" + std::to_string(mask)) / "tumbra";
        FileStorage storage(root);
        // The second write is there to create the kept copy, whose mode is checked too.
        const bool written =
            storage.write("meta.json", "{}") && storage.write_keeping("meta.json", "[]", "meta.json.prev");
        ::umask(old);
        ASSERT_TRUE(written) << mask;
        // Masked to the permission bits, so a set-group or sticky bit taken over from the parent
        // folder does not matter.
        auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
        EXPECT_EQ(mode(root), fs::perms::owner_all) << mask;
        EXPECT_EQ(mode(root / "meta.json"), fs::perms::owner_read | fs::perms::owner_write) << mask;
        EXPECT_EQ(mode(root / "meta.json.prev"), fs::perms::owner_read | fs::perms::owner_write) << mask;
    }
}

TEST(FileStorage, WriteKeepingKeepsTheReplacedFileWhole) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    ASSERT_TRUE(storage.write_keeping("meta.json", "first", "meta.json.prev"));
    EXPECT_FALSE(storage.exists("meta.json.prev")) << "nothing was replaced";
    ASSERT_TRUE(storage.write_keeping("meta.json", "second", "meta.json.prev"));
    ASSERT_TRUE(storage.write_keeping("meta.json", "third", "meta.json.prev"));
    EXPECT_EQ(storage.read("meta.json", 100), "third");
    EXPECT_EQ(storage.read("meta.json.prev", 100), "second");
    // A start after a stop between keeping and replacing: both names are one file.
    ASSERT_EQ(::link((tmp.path() / "meta.json").c_str(), (tmp.path() / "both").c_str()), 0);
    // The old kept copy is replaced by a second link to meta.json, so both names now lead to the
    // text third. Renaming one link over another of the same file does nothing on POSIX systems,
    // so the next write must cope with that and still leave third as the kept copy and no extra
    // name.
    ASSERT_TRUE(storage.rename("both", "meta.json.prev"));
    ASSERT_TRUE(storage.write_keeping("meta.json", "fourth", "meta.json.prev"));
    EXPECT_EQ(storage.read("meta.json.prev", 100), "third");
    EXPECT_EQ(names_in(tmp.path()), (std::vector<std::string>{"meta.json", "meta.json.prev"}));
}

TEST(FileStorage, RemovesTheRandomlyNamedTemporaryFilesOfEndedProcesses) {
    test::TempDir tmp;
    const std::string dead = "2147480000";  // above any process id, so no process has it
    const std::string alive = std::to_string(::getppid());
    // The part after the process id must be hexadecimal to count as a temporary file of the game.
    // The name ending in notours stays although its process is gone.
    for (const std::string& name :
         std::vector<std::string>{"meta.json.tmp." + dead + ".00ff", "run.json.tmp." + alive + ".00ff",
                                  "run.json.tmp." + dead + ".notours"})
        std::ofstream(tmp.path() / name) << "x";
    FileStorage(tmp.path()).remove_stale_temps();
    std::vector<std::string> kept{"run.json.tmp." + alive + ".00ff", "run.json.tmp." + dead + ".notours"};
    // The parent's id differs from run to run, so which of the two names comes first is not fixed.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names_in(tmp.path()), kept);
}

// A second copy of the game finds the folder taken; the lock goes with the process that held it,
// however it ended.
TEST(FolderLock, OneCopyAtATime) {
    test::TempDir tmp;
    const fs::path dir = tmp.path() / "tumbra";
    // The child reports through this pipe once it has tried to take the lock. Without waiting for
    // that byte, the parent could get there first and take the lock itself.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        FolderLock::Outcome outcome{};
        // Held in a local variable while the child pauses, so the lock lives as long as the
        // process.
        auto lock = FolderLock::take(dir, outcome);
        const char held = outcome == FolderLock::Outcome::held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();  // until killed
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    FolderLock::Outcome second{};
    // A refusal gives no lock object, and the outcome tells why.
    EXPECT_EQ(FolderLock::take(dir, second), nullptr);
    EXPECT_EQ(second, FolderLock::Outcome::taken_by_another);

    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    FolderLock::Outcome after{};
    // The kill left the child no chance to clean up, so the system must have released the lock.
    // The child was waited for first, so it has surely ended. This lock stays in scope for the
    // check below.
    auto lock = FolderLock::take(dir, after);
    EXPECT_NE(lock, nullptr);
    EXPECT_EQ(after, FolderLock::Outcome::held);
    FolderLock::Outcome again{};
    EXPECT_EQ(FolderLock::take(dir, again), nullptr) << "held by this process too, through another opening";
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace tumbra
