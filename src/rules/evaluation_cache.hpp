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

// Debug and sanitizer builds check the cache against the run it caches.
#if !defined(NDEBUG) || defined(TUMBRA_SANITIZED)
inline constexpr bool CHECKED_BUILD = true;
#else
inline constexpr bool CHECKED_BUILD = false;
#endif

// Every operation of Run that writes S marks the cache stale when it returns, and the next
// evaluation starts from the state anew; asking box after box of one state reads S no
// more. A roll says that it changed only the dice, the rerolls used and the money, and
// then only those are read again. Debug and sanitizer builds also keep the key of the
// state and walk it on every evaluation, stopping the program when S changed while the
// cache was not stale (a writer that forgot to say so), and check a state whose dice were
// read again against one read whole (a roll that wrote more than it said).
struct EvaluationCache {
    // How much of S may have changed since the state was read.
    enum class Stale : std::uint8_t { no, roll, all };

    std::vector<std::uint64_t> key;  // the state the results belong to (checked builds)
    std::shared_ptr<eval::State> state;
    std::array<std::optional<ScoreResult>, 15> results;  // per box of the card, in card order
    ScoreResult other;                                   // the last id asked that is not a box
    Stale stale = Stale::all;

    // S was written from outside Run's operations (a test setting up a situation).
    void mark_stale() { stale = Stale::all; }
    // Only what a roll writes changed.
    void mark_rolled() {
        if (stale == Stale::no) stale = Stale::roll;
    }
    // Drops the results and reads the run's state again, as much of it as may have changed.
    void renew(const Run& run);
};

// Marks the cache stale when the operation that holds it returns, so that an evaluation
// made inside the operation, before its writes, is not kept past them.
class StateWrite {
  public:
    explicit StateWrite(EvaluationCache& cache, EvaluationCache::Stale writes = EvaluationCache::Stale::all)
        : cache_(cache), writes_(writes) {}
    ~StateWrite() {
        if (writes_ == EvaluationCache::Stale::roll)
            cache_.mark_rolled();
        else
            cache_.mark_stale();
    }
    StateWrite(const StateWrite&) = delete;
    StateWrite& operator=(const StateWrite&) = delete;

  private:
    EvaluationCache& cache_;
    EvaluationCache::Stale writes_;
};

// Brings the key up to the run's state: everything that an evaluation reads, as a flat
// list of words. True when it changed.
bool update_evaluation_key(const Run& run, std::vector<std::uint64_t>& key);

}  // namespace tumbra
