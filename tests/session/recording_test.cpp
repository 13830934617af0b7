// The run's recording: every action of a run, replayed to the same saved text; a damaged, cut or
// foreign recording is refused with a message that says which.
#include "session/recording.hpp"

#include <functional>
#include <string>

#include "session/replay.hpp"
#include "session_fixture.hpp"
#include "version/build_info.hpp"

namespace {

using RecordingTest = SessionTest;

// Takes the run's present saved text as the end the replay must reach, so call it while the run
// stands where the test wants the recording to stop.
std::string recording_of(const session::Session& game) {
    return game.recording().text(game.run()->save_text());
}

// No save_run comes before the file check: reaching Phase::Over is enough to write the finished
// recording.
TEST_F(RecordingTest, ARunReplaysToTheSameSavedText) {
    // 5000 is only a ceiling. step returns false once the run is over, which ends the loop early.
    play(21, 5000);
    ASSERT_EQ(game.run()->s.phase, Phase::Over);
    const std::string text = recording_of(game);
    // The run must be longer than CHECK_EVERY actions, or the replay would not be tried over a
    // recording of that length.
    EXPECT_GT(game.recording().actions(), session::Recording::CHECK_EVERY);
    const session::Replay r = session::replay(text, tumbra::build_version());
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.actions, game.recording().actions());
    EXPECT_EQ(r.save_text, game.run()->save_text());
    // The finished run's recording is on disk as written, and stays there through the next run.
    ASSERT_TRUE(storage.exists(session::Session::LAST_RECORDING_FILE));
    EXPECT_EQ(storage.files.at(std::string(session::Session::LAST_RECORDING_FILE)), text);
    // The second run is saved under RECORDING_FILE, so it leaves the finished run's file alone.
    play(22, 20);
    game.save_run();
    EXPECT_EQ(storage.files.at(std::string(session::Session::LAST_RECORDING_FILE)), text);
    EXPECT_NE(storage.files.at(std::string(session::Session::RECORDING_FILE)), text);
}

TEST_F(RecordingTest, AResumedRunGoesOnWithItsRecording) {
    play(8, 9);
    ASSERT_NE(game.run()->s.phase, Phase::Over);
    ASSERT_TRUE(game.save_run());
    // The count is read, not taken as nine: one step can be two actions, a hold and then a reroll.
    const std::int64_t so_far = game.recording().actions();
    // A second Meta and Session over the same storage act as the game started again, with nothing
    // shared but the files.
    tumbra::Meta again(storage);
    session::Session later(again);
    ASSERT_TRUE(later.act(session::Resume{}).done);
    EXPECT_EQ(later.recording().actions(), so_far);
    // Which action fits depends on the phase the nine steps ended in. The || stops at the first
    // one taken, so exactly one action is added after the resume.
    ASSERT_TRUE(later.act(session::Hold{1}).done || later.act(session::PlayPoint{}).done ||
                later.act(session::Collect{}).done || later.act(session::NextPoint{}).done);
    const session::Replay r = session::replay(recording_of(later), tumbra::build_version());
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.save_text, later.run()->save_text());
}

TEST_F(RecordingTest, ARunWhoseRecordingIsLostIsRecordedFromItsSavedForm) {
    play(9, 7);
    ASSERT_TRUE(game.save_run());
    // The saved run stays and only its recording goes, so the resumed session must begin a new one
    // with no actions.
    storage.files.erase(std::string(session::Session::RECORDING_FILE));
    tumbra::Meta again(storage);
    session::Session later(again);
    ASSERT_TRUE(later.act(session::Resume{}).done);
    EXPECT_EQ(later.recording().actions(), 0);
    const session::Replay r = session::replay(recording_of(later), tumbra::build_version());
    EXPECT_EQ(r.error, "");
    // The later session took nothing but Resume, so the first session's run is still the right one
    // to compare with.
    EXPECT_EQ(r.save_text, game.run()->save_text());
}

TEST_F(RecordingTest, ADamagedCutOrForeignRecordingIsRefusedWithAClearMessage) {
    play(3, 60);
    const std::string text = recording_of(game);
    // Each offset is the index just past a newline, so substr(0, second_line) is the whole first
    // line with its ending.
    const std::size_t second_line = text.find('\n') + 1;
    const std::size_t third_line = text.find('\n', second_line) + 1;
    const std::size_t fourth_line = text.find('\n', third_line) + 1;  // after the first action
    const std::string version(tumbra::build_version());
    struct Case {
        const char* name;
        std::function<std::string()> make;
        std::string says;
    };
    // The garbled case resumes at third_line - 1 to keep the newline that ended the second line,
    // so only that line is damaged. The cut at a line's end searches back from size - 2 to skip
    // the final newline: of "a\nb\n" it keeps "a\n".
    const std::vector<Case> cases{
        {"empty", [] { return std::string(); }, "empty recording"},
        {"not a recording", [] { return std::string("{\"S\": {}}\n"); }, "not a recording of a run"},
        {"a line garbled",
         [&] { return text.substr(0, second_line) + "{\"a\": \"hold\", \"di" + text.substr(third_line - 1); },
         "damaged recording: line 2 is not a JSON object"},
        {"cut in the middle of a line", [&] { return text.substr(0, text.size() - 7); }, "damaged recording"},
        {"cut at the end of a line", [&] { return text.substr(0, text.rfind('\n', text.size() - 2) + 1); },
         "truncated recording"},
        {"an action missing", [&] { return text.substr(0, third_line) + text.substr(fourth_line); },
         "does not count the actions before it"},
        {"from another version",
         [&] {
             // The recording must hold the version as plain text; were it not found, replace would
             // throw std::out_of_range and not make the case.
             std::string other = text;
             other.replace(other.find(version), version.size(), "0.0.1+0000000");
             return other;
         },
         "recorded by version 0.0.1+0000000, this is version " + version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // make builds the text anew at each call, so the reader and the replay get equal copies.
        const session::ReadRecording read = session::read_recording(c.make(), version);
        EXPECT_FALSE(read.header.has_value());
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        const session::Replay r = session::replay(c.make(), version);
        // replay must hand on the reader's own message and play no action of a recording that
        // can't be read.
        EXPECT_EQ(r.error, read.error);
        EXPECT_EQ(r.actions, 0);
    }
}

TEST_F(RecordingTest, ARunThatGoesAnotherWayFailsAtTheNextCheckpoint) {
    play(4, 30);
    std::string text = recording_of(game);
    // The first roll's hold moves to another die: the dice held differ from then on.
    const std::size_t at = text.find("{\"a\":\"hold\",\"die\":");
    ASSERT_NE(at, std::string::npos);
    // The index of the die's digit, just past the matched text. One character is enough, since the
    // fixture holds turn % 5, a die from 0 to 4.
    const std::size_t digit = at + std::string("{\"a\":\"hold\",\"die\":").size();
    // A 4 becomes 3 and any other digit becomes 4, so the die always changes but stays in range.
    // The line is still good JSON of the same length, so the recording reads well and only playing
    // it shows the difference.
    text[digit] = text[digit] == '4' ? '3' : '4';
    const session::Replay r = session::replay(text, tumbra::build_version());
    EXPECT_NE(r.error.find("differs from the recording after action"), std::string::npos) << r.error;
}

}  // namespace
