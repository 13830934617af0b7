#pragma once
// The driver's operations: every public operation and query of Run, by name.

#include <cstddef>
#include <string_view>

#include "sim/op_call.hpp"

namespace tumbra::sim {

// The operation of that name taking that many arguments; nullptr when there is none.
// known tells whether the name exists at all (for another argument count).
const Op* find_op(std::string_view name, std::size_t arg_count, bool& known);

// Operations that make a run rather than need one.
bool makes_run(std::string_view name);

}  // namespace tumbra::sim
