// Rules that other parts of the game supply. Until they land, each does nothing or
// answers no, so that the turn loop and the Night progression already run whole.

#include "rules/run.hpp"

namespace tumbra {

// Fills the shop with its charms, tricks and packs at their prices (and the draws that takes).
void Run::stock_shop(bool /*initial*/) {}

// Records one filled box in the Point's Rail tally.
void Run::_rail_track(std::string_view /*box*/, Int /*total*/, bool /*scratch*/, Int /*dice*/) {}

// Ends the Point for the Rail: its history, the open wager's result in the payout, the tally.
void Run::_settle_rail() {}

// Settles a due Loan Shark loan after the Pit Boss pay; the note to show, or "".
std::string Run::_settle_loan() {
    return {};
}

// The Back Alley people who can come now, in their fixed order.
std::vector<std::string> Run::alley_people() const {
    return {};
}

}  // namespace tumbra
