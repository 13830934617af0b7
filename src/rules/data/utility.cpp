/*
 * Holds the utility charms' ids and tests an id against them by a plain walk, since find_row needs
 * rows with an id field and these are bare texts.
 */
#include "rules/data/utility.hpp"

#include <algorithm>

namespace tumbra::Data {
namespace {

constexpr std::string_view UTILITY_ROWS[] = {
    "cup",      "eraser",    "par",      "hunter",    "tightrope",   "spotter",   "fulltable", "tipping",
    "magnet",   "weighted",  "bothways", "encore",    "safetynet",   "ember",     "stoker",    "haggler",
    "compcard", "payroll",   "cheat",    "jokerwild", "doubleentry", "headstart", "vault",     "bookie",
    "fix",      "tumbracup", "bridgeb",  "fullrules", "ledger",      "forger",
};

}  // namespace

constinit const std::span<const std::string_view> UTILITY{UTILITY_ROWS};

// Takes the bare id, "cup" and not the unlock key "charm:cup"; an unknown id gives false, just
// like a charm outside the list.
bool is_utility(std::string_view charm_id) {
    return std::find(UTILITY.begin(), UTILITY.end(), charm_id) != UTILITY.end();
}

}  // namespace tumbra::Data
