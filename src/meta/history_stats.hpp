#pragma once
// Figures drawn from the remembered runs for the statistics page: runs and wins per level, the
// best final card per set, and the charms most often held at a win.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "meta/run_history.hpp"

namespace tumbra {

struct HistoryStats {
    std::array<std::int64_t, 6> runs{};  // by level - 1
    std::array<std::int64_t, 6> wins{};
    std::vector<std::pair<std::string, std::int64_t>> best_card;   // by set, in SET_ORDER, played sets only
    std::vector<std::pair<std::string, std::int64_t>> win_charms;  // most held first, ties by id
};

// `top` charms at most.
HistoryStats history_stats(const RunHistory& history, std::size_t top = 8);

}  // namespace tumbra
