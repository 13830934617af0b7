// Rules that other parts of the game supply. Until they land, each does nothing or
// answers no, so that the turn loop and the Night progression already run whole.

#include "rules/run.hpp"

namespace tumbra {

// Fills the shop with its charms, tricks and packs at their prices (and the draws that takes).
void Run::stock_shop(bool /*initial*/) {}

}  // namespace tumbra
