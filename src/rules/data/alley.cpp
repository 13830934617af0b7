/*
 * Holds the constant rows for the Back Alley's characters and looks one up by id. The amounts in
 * the spoken lines are plain text that nothing here computes.
 */
#include "rules/data/alley.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

constexpr AlleyPerson ALLEY_ROWS[] = {
    {"fence", "The Fence", "Nice trinkets. I'll take one off your hands, double what you paid.", "8a7a5a"},
    {"doctor", "The Dice Doctor", "Hold still. One little adjustment, on the house.", "4a9fd8"},
    {"shark", "The Loan Shark", "Ten bucks now. Fifteen after next Night, or I take your best charm.",
     "c9372b"},
    {"tout", "The Tout", "Psst. I know a sure thing. Your next wager at the Rail pays 5 to 1.", "e0c068"},
    {"sharp", "The Card Sharp", "Swap you. Yours for something rarer. Trust me.", "9b6bd6"},
};

}  // namespace

constinit const std::span<const AlleyPerson> ALLEY{ALLEY_ROWS};

// The result points into the static table; test it for null before use.
const AlleyPerson* alley(std::string_view id) {
    return find_row(ALLEY, id);
}

}  // namespace tumbra::Data
