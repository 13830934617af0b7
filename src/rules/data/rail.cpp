/*
 * Lists the Rail's side bets with their starting success rates and finds one by id, with null for
 * an unknown id.
 */
#include "rules/data/rail.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// The last field is a share from 0 to 1: 0.15 assumes success in 15 of 100 Points.
constexpr RailBet RAIL_ROWS[] = {
    {"flawless", "Flawless", "No scratches in the next Point", 0.3},
    {"tumbra", "Tumbra Dice", "Score TUMBRA! in the next Point", 0.15},
    {"straight", "Straight Up", "Score a straight in the next Point", 0.4},
    {"upper3", "Top Shelf",
     "Fill three of Ones to Sixes in the next Point with three or more of the number each", 0.2},
    {"ahead", "Ahead of Pace", "End the next Point at or above its pace", 0.45},
};

}  // namespace

constinit const std::span<const RailBet> RAIL{RAIL_ROWS};

const RailBet* rail(std::string_view id) {
    return find_row(RAIL, id);
}

}  // namespace tumbra::Data
