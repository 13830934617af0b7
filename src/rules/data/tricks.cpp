/*
 * Lists the tricks with their price and what each is used on, and finds one by id, with null for
 * an unknown id.
 */
#include "rules/data/tricks.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// The dice count and the box flag say what the player picks: Mirror takes 2 dice, Second Helping a
// box, and Second Wind, with 0 and false, neither.
constexpr Trick TRICK_ROWS[] = {
    {"up", "Nudge Up", 2, 1, false, "Turn one die up by 1"},
    {"down", "Nudge Down", 2, 1, false, "Turn one die down by 1"},
    {"flip", "Flip", 2, 1, false, "Turn one die to its opposite side (1↔6, 2↔5, 3↔4)"},
    {"wind", "Second Wind", 3, 0, false, "+1 roll this turn"},
    {"dust", "Eraser Dust", 4, 0, false, "Reopen the last box you scratched tonight"},
    {"mirror", "Mirror", 5, 2, false, "Tap a die, then another: the second copies the first"},
    {"again", "Second Helping", 5, 0, true, "Reopen one filled box, scratched or not, to fill again tonight"},
};

}  // namespace

constinit const std::span<const Trick> TRICKS{TRICK_ROWS};

const Trick* trick(std::string_view id) {
    return find_row(TRICKS, id);
}

}  // namespace tumbra::Data
