#pragma once
// Recorded runs: a whole bot run as the driver lines that replay it, one command a line,
// and a last line {"final": the saved run} with the run's saved form at its end. Replaying
// the lines through a fresh driver must end in that very saved form: a change anywhere in
// a run's draws or rules shows, not only on its first Night.

#include <iosfwd>
#include <string>
#include <string_view>

#include "sim/play_runs.hpp"

namespace tumbra::sim {

// Plays one bot run and writes its recording.
void record_run(const PlayOptions& options, std::ostream& out);

// Replays a recording. False, with the reason in error, when a line is refused as
// malformed or the run ends in another saved form than the recorded one.
bool replay(std::istream& in, std::string& error);

}  // namespace tumbra::sim
