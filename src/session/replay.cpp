/*
 * Plays a recording again in a session of its own and reports where it first departs from what was
 * recorded. Actions go through the same act call as in play, and at each checkpoint the hash of
 * the run's saved text must match. The first mismatch, unknown action or refusal ends the loop,
 * but the end state is still filled in from the point reached.
 */
#include "session/replay.hpp"

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "session/recording.hpp"
#include "session/session.hpp"

namespace session {

Replay replay(std::string_view recording, std::string_view version) {
    Replay out;
    const ReadRecording read = read_recording(recording, version);
    if (!read.header) {
        out.error = read.error;
        return out;
    }
    // The profile lives in memory storage, apart from the player's own. Each object is built on
    // the one before it, so the order matters.
    tumbra::MemoryStorage storage;
    tumbra::Meta meta(storage);
    Session game(meta);
    if (!game.begin_replay(*read.header)) {
        out.error = "the recording's saved run cannot be read";
        return out;
    }
    for (const RecordingLine& line : read.lines) {
        if (line.action.is_null()) {
            const std::string now = state_hash(game.run()->save_text());
            if (now != line.check) {
                out.error = "the run differs from the recording after action " +
                            std::to_string(line.actions) + ": state " + now + ", recorded " + line.check;
                break;
            }
            continue;
        }
        const auto action = action_from(line.action);
        // Profile actions can be read as well, but they have no place in a run's recording.
        if (!action || !recorded(*action)) {
            out.error = "action " + std::to_string(line.actions) +
                        " is not an action of a run: " + line.action.dump();
            break;
        }
        if (!game.act(*action).done) {
            out.error = "action " + std::to_string(line.actions) + " (" + std::string(name(*action)) +
                        ") was refused where the recording took it";
            break;
        }
        // Set only once the action was taken, so after an error it holds the last one that
        // succeeded.
        out.actions = line.actions;
    }
    const tumbra::Run& r = *game.run();
    out.save_text = r.save_text();
    out.end_state = "Night " + std::to_string(r.s.ante) + " · Point " + std::to_string(r.s.blind + 1) +
                    " · " + std::string(phase_word(r.s.phase)) + " · score " + std::to_string(r.s.score) +
                    " · $" + std::to_string(r.s.money) + " · state " + state_hash(out.save_text);
    return out;
}

}  // namespace session
