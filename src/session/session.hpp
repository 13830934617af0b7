#pragma once
// Session: the game below its screens. It owns the run in play and changes it, and the profile
// (through Meta), only through typed actions; in one place it refuses actions while busy, earns
// feats, marks discoveries, sends the usage events, records each action in the run's recording
// and saves what changed. The screens read the run as `const Run&` and send actions.
//   session::Session game(meta);
//   game.act(session::Start{.set = "standard", .seed = 7});
//   const session::Outcome out = game.act(session::Score{"chance"});
//   game.save_run();                                     // run.json and run.rec, when changed
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/saved_file.hpp"
#include "rules/run.hpp"
#include "session/actions.hpp"
#include "session/feedback.hpp"
#include "session/outcome.hpp"
#include "session/recording.hpp"

namespace tumbra {
class Meta;
}

namespace session {

class Sound;

class Session {
  public:
    explicit Session(tumbra::Meta& meta);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The run in play; none on the title menu before a run is dealt or resumed.
    const tumbra::Run* run() const { return run_.get(); }
    const tumbra::Meta& meta() const { return meta_; }

    // Set while a score is replayed, or a card flies: every action is refused.
    bool busy() const { return busy_; }
    void set_busy(bool busy) { busy_ = busy; }

    // Takes the action unless busy (or without a run, for the run's actions). An action taken
    // then sounds and is reported to the coach (feedback.hpp); a score's feedback waits for
    // give_held_feedback, once its slams are on the stage.
    Outcome act(const Action& action);

    // Where the feedback goes; without a sound nothing sounds (the replay, the tests of the
    // session), without a coach nothing is reported.
    using CoachReport = std::function<void(const std::string& kind, const std::string& arg)>;
    void set_feedback(Sound* sound, CoachReport coach);
    // The held feedback of the last score, once; nothing when there is none.
    void give_held_feedback();

    // Writes the run to run.json, and its recording to run.rec, when either changed since the
    // last write (never the tutorial's); true when something was written.
    bool save_run();
    int saves() const { return saves_; }
    // The saved run, as the title menu offers it.
    std::unique_ptr<tumbra::Run> saved_run() const;
    // Puts back in play a run whose end screen the player had not left when the game stopped;
    // true when there was one.
    bool resume_shown_end();
    // What the title tells once: files that could not be read and were kept aside.
    std::vector<std::string> take_notices();

    // Lines naming the content unlocked at the end of the last run.
    const std::vector<std::string>& last_unlocked() const { return last_unlocked_; }
    // The dice the last roll changed, handed over once (the dice table tumbles them).
    std::vector<int> take_fresh();

    // The run's recording so far.
    const Recording& recording() const { return recording_; }
    static constexpr std::string_view RECORDING_FILE = "run.rec";
    // The recording of the last finished run, kept until the next one ends.
    static constexpr std::string_view LAST_RECORDING_FILE = "last_run.rec";

    // A recording's replay: the run its first line deals, with nothing recorded.
    bool begin_replay(const RecordingHeader& header);

  private:
    friend struct SetUp;
    template <class T>
    Outcome apply(const T& action);
    Outcome score(const Score& action);
    Outcome start_run(const Start& action);
    Outcome end_tutorial(bool finished);
    // The end of a run goes into the profile as soon as it is scored, before its slam, the way
    // the run itself is already on disk then.
    void record_run_end(bool won, const std::vector<const tumbra::Data::Feat*>& feats);
    void write_recording();
    void give(const Feedback& feedback);

    tumbra::Meta& meta_;
    std::unique_ptr<tumbra::Run> run_;
    bool busy_ = false;
    // The run changed since it was last written.
    bool dirty_ = false;
    // The action's outcome holds the rebuild back (a slam), so the run is saved with it.
    bool save_now_ = false;
    int saves_ = 0;
    std::vector<std::string> last_unlocked_;
    Recording recording_;
    tumbra::SavedFile recording_file_;
    tumbra::SavedFile last_file_;
    Sound* sound_ = nullptr;
    CoachReport coach_;
    std::optional<Feedback> held_;
};

}  // namespace session
