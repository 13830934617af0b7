#pragma once
// The evaluation cache: the results of the boxes evaluated for the current state and
// the key of the state they belong to. Not saved.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rules/score_result.hpp"

namespace tumbra {

class Run;
namespace eval {
struct State;
}

struct EvaluationCache {
    std::vector<std::uint64_t> key;  // the state the results belong to
    std::shared_ptr<const eval::State> state;
    std::array<std::optional<ScoreResult>, 15> results;  // per box of the card, in card order
    ScoreResult other;                                   // the last id asked that is not a box
};

// Brings the key up to the run's state: everything that an evaluation reads, as a flat
// list of words. True when it changed.
bool update_evaluation_key(const Run& run, std::vector<std::uint64_t>& key);

}  // namespace tumbra
