#pragma once
// The numbers that wild and split faces are tried as: every combination up to 36, a
// list of likely ones above that.

#include <array>
#include <cstdint>

#include "rules/box_scoring.hpp"

namespace tumbra::eval {

// Candidate assignments of the free dice (those with more than one option). Each pick
// holds one option index per free die, three bits each, in die order.
struct Assignments {
    int nfree = 0;
    std::array<int, MAX_EVAL_DICE> free_dice{};  // die indexes, in die order
    int n = 0;
    std::array<std::uint32_t, 160> picks;  // the first n are set

    int option(std::uint32_t pick, int p) const { return static_cast<int>(pick >> (3 * p) & 7u); }
};

// Up to this many combinations are tried one by one (two Wild Faces give exactly 36).
inline constexpr int EXHAUSTIVE_LIMIT = 36;

void candidate_assignments(const State& st, const BoxRef& box, const Values& base, Assignments& out);

// The base values with the free dice set as the pick says.
Values assigned(const State& st, const Assignments& a, std::uint32_t pick, Values vals);

}  // namespace tumbra::eval
