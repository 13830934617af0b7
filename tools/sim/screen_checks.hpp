#pragma once
// What the screen bot checks after every action: the screen has a way on (an enabled button the
// pointer reaches), no layout warning was written, no control lies outside the window, the run
// on disk is the run in memory (outside the tutorial), the profile on disk reads back whole, and
// a file the bot damaged was kept aside once the game wrote over it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/run_state.hpp"
#include "screens/layout_checks.hpp"
#include "sim/headless_game.hpp"

namespace tumbra::sim {

// A check that failed: the seed of the run, what was wrong, and the actions of the run up to it.
struct ScreenFailure {
    Int seed = 0;
    std::string what;
    std::vector<std::string> actions;
};

class ScreenChecks {
  public:
    // The bot reads the layout checks' warnings, so it turns them on.
    explicit ScreenChecks(HeadlessGame& game) : game_(game) { screens::LayoutChecks::enable(true); }

    // Every check of the game's soundness in turn; the first fault found, or "".
    std::string after_action();
    // The layout's faults: the warnings written since the last call, and a control outside the
    // window. Each reads "WHAT on SCREEN: CONTROL '...' ...", its cause before the quote.
    std::vector<std::string> layout_faults();
    // The screen's key and the run in memory: a tap that must change nothing leaves it as it was.
    struct Snapshot {
        std::string screen;
        std::optional<S> run;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot();
    // The bot wrote `text` over `file` before a restart: once the game replaces the file, the
    // damaged text must be kept aside.
    void damaged(const std::string& file, const std::string& text) { damaged_[file] = text; }
    // A new program: its layout warnings start from none.
    void launched() { warnings_seen_ = 0; }

  private:
    std::string way_on();
    std::string inside_window();
    std::string run_on_disk();
    std::string profile_on_disk();
    std::string kept_aside();

    HeadlessGame& game_;
    std::size_t warnings_seen_ = 0;
    std::map<std::string, std::string> damaged_;
};

}  // namespace tumbra::sim
