#pragma once
// What an action taken sounds like and what it tells the tutorial coach, one line per kind of
// action: the session gives it the moment the rules take the action (a score's once its slams
// have had the stage). Refused actions make no sound and tell the coach nothing.
//   const Feedback f = feedback_of(session::Buy{2}, out, run);   // "buy" and a buzz; coach "buy" "2"
#include <optional>
#include <string>
#include <vector>

#include "session/actions.hpp"
#include "session/outcome.hpp"
#include "session/sound_table.hpp"

namespace tumbra {
class Run;
}

namespace session {

struct Cue {
    SoundName name;
    float pitch = 1.0f;
    float volume_db = 0.0f;
};

struct Feedback {
    std::vector<Cue> sounds;  // in the order they start
    int buzz_ms = 0;          // 0: no buzz
    float buzz_amplitude = -1.0f;
    std::string coach, coach_arg;  // the coach's report ("" for none)
};

// The action's feedback, from its outcome and the run as the action left it.
Feedback feedback_of(const Action& action, const Outcome& out, const tumbra::Run* run);

}  // namespace session
