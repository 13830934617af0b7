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

// Every operation of Run that writes S marks the cache stale when it returns, and the next
// evaluation starts from the state anew; asking box after box of one state reads S no
// more. Debug and sanitizer builds also keep the key of the state and walk it on every
// evaluation, stopping the program when S changed while the cache was not stale: a writer
// that forgot to say so.
struct EvaluationCache {
    std::vector<std::uint64_t> key;  // the state the results belong to (checked builds)
    std::shared_ptr<eval::State> state;
    std::array<std::optional<ScoreResult>, 15> results;  // per box of the card, in card order
    ScoreResult other;                                   // the last id asked that is not a box
    bool stale = true;                                   // S may have changed since the state was read

    // S was written from outside Run's operations (a test setting up a situation).
    void mark_stale() { stale = true; }
    // Drops the results and reads the run's state again.
    void renew(const Run& run);
};

// Marks the cache stale when the operation that holds it returns, so that an evaluation
// made inside the operation, before its writes, is not kept past them.
class StateWrite {
  public:
    explicit StateWrite(EvaluationCache& cache) : cache_(cache) {}
    ~StateWrite() { cache_.mark_stale(); }
    StateWrite(const StateWrite&) = delete;
    StateWrite& operator=(const StateWrite&) = delete;

  private:
    EvaluationCache& cache_;
};

// Brings the key up to the run's state: everything that an evaluation reads, as a flat
// list of words. True when it changed.
bool update_evaluation_key(const Run& run, std::vector<std::uint64_t>& key);

}  // namespace tumbra
