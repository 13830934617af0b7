#pragma once
// Seed codes: a run's deal (set, difficulty, table and the generator's seed) as twelve letters
// and digits a player can copy and type back in to play the same deal again.
//   seed_code({"standard", 2, "standard", 1234})  -> "0000-04XF-J8QM" (for example)
//   read_seed_code("0000 04xf j8qm")               -> the same deal
// A code carries a check, so a mistyped one is refused rather than dealing a different run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

struct SeedDeal {
    std::string set;
    int level = 1;
    std::string table;
    std::int64_t seed = 0;

    bool operator==(const SeedDeal&) const = default;
};

// Seeds from 0 up to this have a code; a run from a larger seed has none to show.
inline constexpr std::int64_t MAX_CODED_SEED = (std::int64_t{1} << 40) - 1;

// "XXXX-XXXX-XXXX"; "" when the deal cannot be coded (unknown set or table, level outside
// 1..6, seed outside 0..MAX_CODED_SEED).
std::string seed_code(const SeedDeal& deal);

// The deal a code names. Case, spaces and dashes do not matter, and O, I and L read as 0, 1
// and 1. None for anything else: the wrong length, other characters, or a failed check.
std::optional<SeedDeal> read_seed_code(std::string_view code);

}  // namespace tumbra
