#pragma once
// Plays a run's recording again, headless, through a session of its own over files in memory,
// and checks the run against each checkpoint on the way.
//   const session::Replay r = session::replay(text);
//   if (!r.error.empty()) std::cerr << r.error << "\n";
#include <cstdint>
#include <string>
#include <string_view>

namespace session {

struct Replay {
    std::string error;         // "" when every action was taken and every checkpoint held
    std::int64_t actions = 0;  // actions played
    std::string save_text;     // the run's saved text at the end
    std::string end_state;     // "Night 3 · Point 2 · play · score 140 · $12 · state 9f0c..."
};

// `version` is the build the recording must come from (empty: any).
Replay replay(std::string_view recording, std::string_view version);

}  // namespace session
