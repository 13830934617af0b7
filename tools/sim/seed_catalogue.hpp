#pragma once
// The seed catalogue: for a few seeds, what the first Night holds (its bosses, tags, the
// First Point's rolls and the first shop), so that a change to the draws shows up as a
// change to a checked-in file, made on purpose.

#include <iosfwd>

namespace tumbra::sim {

void write_seed_catalogue(std::ostream& out);

}  // namespace tumbra::sim
