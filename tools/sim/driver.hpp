#pragma once
// The headless driver: one JSON command in, one JSON answer out, against one Run.
// A command is {"op": name, "args": [...], "with_state": bool}; the answer is
// {"ok": true, "result": R} or {"ok": false, "error": text}, with "state" (the saved
// form) when asked. A refused or malformed command leaves the run exactly as it was.

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "rules/run.hpp"

namespace tumbra::sim {

class Driver {
  public:
    // The answer to one command line, without its line break.
    std::string answer_line(std::string_view line);
    // The answer to one parsed command.
    nlohmann::json answer(const nlohmann::json& command);
    // Answers every line of in on out until in ends; blank lines are skipped.
    void serve(std::istream& in, std::ostream& out);

    const Run& run() const { return run_; }
    bool has_run() const { return has_run_; }

  private:
    nlohmann::json dispatch(const nlohmann::json& command);

    Run run_;
    bool has_run_ = false;
};

}  // namespace tumbra::sim
