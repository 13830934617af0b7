#pragma once
// The texts of the card summary: one entry text a box, and the upper bonus line.
//   summary_entry(run, "n4")     -> "12" (filled), "✕" (scratched), "—" (open), "CLOSED"
//   summary_bonus_line(run)      -> "Upper bonus 21/63  ·  9 boxes open"
#include <string>
#include <string_view>

namespace tumbra {
class Run;
}

namespace screens {

// "CLOSED" for the box the boss closed; else its entries ("✕" for a scratch), then "—" while
// it is still open, joined by spaces.
std::string summary_entry(const tumbra::Run& run, std::string_view box);
std::string summary_bonus_line(const tumbra::Run& run);

}  // namespace screens
