#pragma once
// The headless driver: one JSON command in, one JSON answer out, against one Run.
// A command is {"op": name, "args": [...], "with_state": bool}; the answer is
// {"ok": true, "result": R} or {"ok": false, "error": text}, with "state" (the saved
// form) when asked. A refused or malformed command leaves the run exactly as it was.

#include <cstddef>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "rules/run.hpp"

namespace tumbra::sim {

// Far more than any command of ours (a saved run is a few KB).
inline constexpr std::size_t MAX_COMMAND_BYTES = 1 << 20;

class Driver {
  public:
    // The answer to one command line, without its line break.
    std::string answer_line(std::string_view line);
    // The answer to one parsed command.
    nlohmann::json answer(const nlohmann::json& command);
    // Answers every line of in on out until in ends; blank lines are skipped. A line
    // longer than MAX_COMMAND_BYTES is refused without being kept whole.
    void serve(std::istream& in, std::ostream& out);

    const Run& run() const { return run_; }
    bool has_run() const { return has_run_; }

  private:
    nlohmann::json dispatch(const nlohmann::json& command);
    void keep_copy();
    void restore_copy();

    Run run_;
    bool has_run_ = false;
    // The run as it was before the operation now being made, restored if it fails
    // halfway. Kept between commands so that taking the copy reuses its storage.
    S before_;
    Rng before_rng_;
    std::vector<int> before_fresh_;
    bool had_run_ = false;
    bool copy_taken_ = false;
};

}  // namespace tumbra::sim
