#pragma once
// How the boss rule acting reads one die, for a given boss id ("" for none). Run's queries
// ask these with the boss acting now; an evaluation asks them once per state.

#include <string_view>

#include "rules/die_options.hpp"
#include "rules/run_state.hpp"

namespace tumbra::die_rules {

// The upgrade on the die's up face, whatever the boss.
std::string_view mod_of(const Die& die);
// The same, but none under The Blank.
std::string_view mod_at(std::string_view boss, const Die& die);
// The Pit counts a 6 as 1.
int shown(std::string_view boss, int v);
// A die counting v scores nothing.
bool debuffed(std::string_view boss, int v);
// The numbers the die may count as.
DieOptions die_options(std::string_view boss, const Die& die);

}  // namespace tumbra::die_rules
