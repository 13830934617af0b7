#pragma once
// Helpers shared by the rules tests.

#include <cstdint>

#include "rules/rng.hpp"
#include "rules/run.hpp"

namespace tumbra::test_support {

// How many steps take `from` to `to` (small draws take one step each); -1 beyond `limit`.
inline int steps_between(Rng from, const Rng& to, int limit = 10000) {
    for (int n = 0; n <= limit; ++n) {
        if (from.state() == to.state()) return n;
        from.next();
    }
    return -1;
}

// Runs `op` on the run and returns how many draws it made.
template <class Op>
int draws_of(tumbra::Run& run, Op op) {
    const Rng before = run.rng;
    op();
    return steps_between(before, run.rng);
}

}  // namespace tumbra::test_support
