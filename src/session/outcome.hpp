#pragma once
// What an action did, for the screens to show: whether it was taken, the toast's text, the
// score's typed events and the feats it earned.
#include <optional>
#include <string>
#include <vector>

#include "rules/score_outcome.hpp"

namespace tumbra::Data {
struct Feat;
}

namespace session {

struct Outcome {
    // False when the action was refused: while busy, without a run, or by the rules.
    bool done = false;
    // The toast's text ("" for none).
    std::string message;
    // A score's notes and events.
    std::optional<tumbra::ScoreOutcome> score;
    // The feats the action earned, in feat order.
    std::vector<const tumbra::Data::Feat*> feats;
    // A trick sold: its price.
    tumbra::Int money = 0;

    // Whether the score set off an event of this kind.
    bool has(tumbra::ScoreEvent::Kind kind) const;
};

}  // namespace session

namespace session {
// "High Roller · unlocked Echo, Tumbra Dice": a feat and what it opened.
std::string feat_line(const tumbra::Data::Feat& feat);
}  // namespace session
