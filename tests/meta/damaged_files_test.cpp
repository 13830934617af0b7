// Damaged files met at start: what the player is told on the title, what is kept aside, and what
// the game goes on from. Real files of a played profile and run are cut at every tenth, have bits
// flipped and fields of the wrong type; a file the game may not open is left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/json_text.hpp"
#include "rules/run.hpp"
#include "temp_dir.hpp"

namespace tumbra {
namespace {

namespace fs = std::filesystem;

// The files of a player who has won once and lost once and has a run under way; the previous
// profile copy is the one before the loss.
struct PlayedFiles {
    std::string profile, previous, run;
    Profile previous_profile;
};

PlayedFiles played_files() {
    MemoryStorage storage;
    Meta meta(storage);
    tumbra::Run run;
    run.start("standard", 1, 5);
    run.run_id = "first";
    run.s.phase = Phase::Won;
    run.s.ante = 8;
    run.s.run.stars = 4;
    meta.record_end(run, true);
    meta.leave_end(run);
    meta.discover("charm", "echo");
    Run lost;
    lost.start("standard", 2, 6);
    lost.run_id = "second";
    lost.s.phase = Phase::Over;
    meta.record_end(lost, false);
    Run under_way;
    under_way.start("standard", 1, 7);
    under_way.run_id = "third";
    meta.save_run(under_way);
    PlayedFiles files{
        storage.files.at("meta.json"), storage.files.at("meta.json.prev"), storage.files.at("run.json"), {}};
    files.previous_profile = read_profile_text(files.previous).profile;
    return files;
}

struct Damage {
    std::string name;  // what was done
    std::string file;  // which file
    std::string text;  // the damaged text
};

std::vector<Damage> damages(const PlayedFiles& real) {
    std::vector<Damage> out;
    for (const std::string file : {"meta.json", "run.json"}) {
        const std::string& good = file == "meta.json" ? real.profile : real.run;
        for (int tenth = 1; tenth <= 9; ++tenth)
            out.push_back({"cut at " + std::to_string(tenth * 10) + "%", file,
                           good.substr(0, good.size() * tenth / 10)});
        for (int flip = 1; flip <= 5; ++flip) {
            std::string text = good;
            const std::size_t at = text.size() * flip / 6;
            text[at] = static_cast<char>(text[at] ^ (1 << (flip + 1)));
            out.push_back(
                {"bit " + std::to_string(flip + 1) + " flipped at " + std::to_string(at), file, text});
        }
    }
    out.push_back(
        {"wrong types", "meta.json", R"({"wins": "1", "totals": [], "comps": {"win": 1}, "ended": 3})"});
    out.push_back({"wrong types", "run.json", R"({"S": {"ante": "one"}, "rng": 1, "seed": 2, "id": 3})"});
    out.push_back({"not an object", "meta.json", "[]"});
    out.push_back({"not an object", "run.json", "null"});
    return out;
}

TEST(DamagedFiles, AreToldOnceKeptWholeAndNeverHalfLoaded) {
    const PlayedFiles real = played_files();
    std::cout << "| file | damage | told on the title | kept | goes on with |\n|---|---|---|---|---|\n";
    for (const Damage& d : damages(real)) {
        MemoryStorage storage;
        storage.files = {
            {"meta.json", real.profile}, {"meta.json.prev", real.previous}, {"run.json", real.run}};
        storage.files[d.file] = d.text;
        Meta meta(storage);
        const std::vector<std::string> told = meta.take_notices();
        EXPECT_TRUE(meta.take_notices().empty()) << "told once";
        const std::string aside = d.file + ".unreadable.1";
        const bool kept = storage.exists(aside);
        std::string told_text;
        for (const auto& line : told) told_text += line;
        if (kept) {
            EXPECT_EQ(storage.files.at(aside), d.text) << d.file << " " << d.name;
            EXPECT_NE(told_text.find("It was kept as " + aside + "."), std::string::npos) << d.name;
        } else {
            EXPECT_TRUE(told.empty()) << d.file << " " << d.name;
        }

        std::string goes_on;
        if (d.file == "run.json") {
            auto run = meta.load_run();
            // A flip the reader cannot see (a digit of a count) leaves a run that reads whole.
            if (kept) {
                EXPECT_EQ(told_text,
                          "Your saved run could not be read. It was kept as run.json.unreadable.1.");
                EXPECT_EQ(run, nullptr) << d.name;
            } else {
                EXPECT_NE(run, nullptr) << d.name;
            }
            goes_on = run ? "the run, read whole" : "no run";
        } else {
            const Profile& p = meta.profile();
            // A cut or unparsable profile falls back on the previous copy whole.
            if (!parse_object(d.text)) {
                EXPECT_EQ(p, real.previous_profile) << d.name;
                goes_on = "the previous copy";
            } else {
                goes_on = kept ? "the fields that read" : "the file as read";
            }
            EXPECT_TRUE(parse_object(storage.files.at("meta.json")))
                << "the profile is written again at once";
        }
        std::cout << "| " << d.file << " | " << d.name << " | " << (told.empty() ? "nothing" : told_text)
                  << " | " << (kept ? aside : "-") << " | " << goes_on << " |\n";
    }
}

TEST(DamagedFiles, ACutProfileWithoutAPreviousCopyKeepsItsWholeFields) {
    MemoryStorage storage;
    storage.files["meta.json"] =
        R"({"bestAnte": 6, "comps": {"win": true}, "wins": 2, "totals": {"runs": 9, "nig)";
    Meta meta(storage);
    EXPECT_EQ(meta.profile().bestAnte, 6);
    EXPECT_EQ(meta.profile().wins, 2);
    EXPECT_TRUE(meta.earned("win"));
    EXPECT_EQ(meta.profile().totals.runs, 9);
    EXPECT_EQ(
        meta.take_notices(),
        std::vector<std::string>{"Your profile could not be read whole: what could be read was kept. It was "
                                 "kept as meta.json.unreadable.1."});
    EXPECT_EQ(Meta(storage).profile().wins, 2);
}

TEST(DamagedFiles, AProfileCutBeforeItsFirstWholeFieldLeavesTheDefaults) {
    for (const char* text : {"{", "{\"wins\": 3", "{\"tips\": {\"hold\": tr"}) {
        MemoryStorage storage;
        storage.files["meta.json"] = text;
        Meta meta(storage);
        EXPECT_EQ(meta.profile(), Profile{}) << text;
    }
}

// Older kept-aside copies that cannot shift are never overwritten: nothing moves, nothing is
// written, and the player is told that saving failed.
TEST(DamagedFiles, AKeptCopyThatCannotShiftStopsTheWrite) {
    test::TempDir tmp;
    FileStorage storage(tmp.path());
    ASSERT_TRUE(storage.write("run.json", "{broken"));
    ASSERT_TRUE(storage.write("run.json.unreadable.1", "{older"));
    fs::create_directory(tmp.path() / "run.json.unreadable.2");  // in the way of the shift
    Meta meta(storage);
    tumbra::Run run;
    run.start("standard", 1, 3);
    EXPECT_FALSE(meta.save_run(run));
    EXPECT_TRUE(meta.take_write_warning());
    EXPECT_EQ(storage.read("run.json.unreadable.1", 100), "{older");
    EXPECT_EQ(storage.read("run.json", 100), "{broken");
}

// The exit status of a child that runs the check as a user who may not open the files.
int as_other_user(const fs::path& dir, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            // Root opens anything: the check runs as nobody, in a folder that nobody owns.
            if (::chown(dir.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string text_of(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Either file there but not to be opened: the player is told at once, as for a failed save, and
// the file is never moved or written over.
TEST(DamagedFiles, AFileThatMayNotBeOpenedIsNeverWrittenOver) {
    for (const std::string name : {"meta.json", "run.json"}) {
        SCOPED_TRACE(name);
        test::TempDir tmp;
        const std::string mine = name == "meta.json" ? R"({"wins": 7, "comps": {}})" : R"({"S": {}})";
        std::ofstream(tmp.path() / name) << mine;
        ::chmod((tmp.path() / name).c_str(), ::geteuid() == 0 ? 0600 : 0);
        const int status = as_other_user(tmp.path(), [&] {
            FileStorage storage(tmp.path());
            Meta meta(storage);
            const bool told = meta.write_failed() && meta.take_write_warning();
            tumbra::Run run;
            run.start("standard", 1, 3);
            const bool saved = name == "meta.json" ? meta.save() : meta.save_run(run);
            return told && !saved && meta.write_failed();
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(text_of(tmp.path() / name), mine);
        EXPECT_FALSE(fs::exists(tmp.path() / (name + ".unreadable.1")));
    }
}

}  // namespace
}  // namespace tumbra
