#pragma once
// Deals a new run and shows it: from the title menu, a seed code, or the end of the last run.
#include <cstdint>
#include <string>

namespace screens {

class Main;

// seed -1: a fresh deal; seeded: the run plays a seed code chosen by the player.
void deal_run(Main& main, const std::string& set, int level, const std::string& table, std::int64_t seed,
              bool seeded);

}  // namespace screens
