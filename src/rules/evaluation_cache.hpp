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
    std::vector<std::uint64_t> key;   // the state the results belong to
    std::vector<std::uint64_t> next;  // the key being built; both keep their storage
    std::shared_ptr<const eval::State> state;
    std::array<std::optional<ScoreResult>, 15> results;  // per box of the card, in card order
    ScoreResult other;                                   // the last id asked that is not a box
};

// Everything of the run that an evaluation reads, as a flat list of words.
void evaluation_key(const Run& run, std::vector<std::uint64_t>& out);

}  // namespace tumbra
