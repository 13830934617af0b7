#pragma once
// A run's recording (run.rec): JSON lines. The first says which run it is and which build made
// it; then one line per action, and every few actions a checkpoint, the hash of the run's saved
// text at that moment. Every write ends with a checkpoint, so a file cut short is told from one
// that is whole.
//   {"recording": 1, "version": "0.1.0+6c8fd1b", "set": "standard", "level": 1, "seed": 7, ...}
//   {"a": "hold", "die": 2}
//   {"check": "9f0c...", "actions": 8}
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace session {

// The hash of a run's saved text (64-bit FNV-1a, as hex).
std::string state_hash(std::string_view save_text);

struct RecordingHeader {
    std::string version;
    std::string set = "standard";
    int level = 1;
    std::int64_t seed = 0;
    std::string table = "standard";
    std::vector<std::string> locked;
    bool seeded = false;
    std::string run_id;  // the id its saves carry; "" in recordings made before runs had ids
    // A run resumed without its recording starts from its saved form instead of its seed.
    std::optional<nlohmann::json> from_save;
};

// One line after the header: an action, or a checkpoint.
struct RecordingLine {
    nlohmann::json action;  // null for a checkpoint
    std::string check;      // the checkpoint's hash
    std::int64_t actions = 0;
};

class Recording {
  public:
    static constexpr int FORMAT = 1;
    // A checkpoint every this many actions.
    static constexpr std::int64_t CHECK_EVERY = 8;
    // Beyond this many actions a run is no longer recorded (its file stays a few hundred KB).
    static constexpr std::int64_t MAX_ACTIONS = 20000;

    bool active() const { return active_; }
    std::int64_t actions() const { return actions_; }
    void begin(RecordingHeader header, std::string_view save_text);
    void stop() { active_ = false; }
    // Appends the action; a checkpoint of the saved text (asked for only then) follows every
    // CHECK_EVERY actions.
    void add(const nlohmann::json& action, const std::function<std::string()>& save_text);
    // The file's text, ending with a checkpoint of the state now.
    std::string text(std::string_view save_text) const;
    // Continues a recording read back, when its last checkpoint is the run's state now.
    bool resume(std::string_view file_text, std::string_view save_text);

  private:
    bool active_ = false;
    RecordingHeader header_;
    std::string body_;  // the lines after the header, each ending in a newline
    std::int64_t actions_ = 0;
};

// A recording read back, or why it was refused.
struct ReadRecording {
    std::optional<RecordingHeader> header;
    std::vector<RecordingLine> lines;
    std::string error;  // "" when read
};
// Refuses a file that is not a recording, is damaged or cut short, or was made by another release
// than `version`'s (empty: any); builds of one release ("0.1.0+...") play alike.
ReadRecording read_recording(std::string_view text, std::string_view version);

}  // namespace session
