#pragma once
// The Rail: side bets on the next Point, and the constants of their odds.

#include <array>
#include <span>
#include <string_view>

namespace tumbra::Data {

struct RailBet {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    double prior = 0;  // assumed success rate before the run has any history
};

inline constexpr double RAIL_EDGE = 0.85;
inline constexpr double RAIL_PRIOR_N = 4.0;
inline constexpr double RAIL_WORTH = 1.7;
inline constexpr double RAIL_MIN = 1.2;
inline constexpr double RAIL_MAX = 12.0;
inline constexpr std::array<int, 3> RAIL_CHIPS{2, 5, 10};
inline constexpr double RAIL_FIRE = 1.5;

extern const std::span<const RailBet> RAIL;  // the order of the offers and of the history update

const RailBet* rail(std::string_view id);

}  // namespace tumbra::Data
