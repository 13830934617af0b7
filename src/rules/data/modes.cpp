/*
 * Holds the difficulty levels, starting sets and variant tables as constant rows, with separate id
 * lists for the order of sets and tables. Levels have no id and are reached by position, while
 * set() and table() search by id and return null for an unknown one. The rows carry text, so the
 * effects they describe are not applied from here.
 */
#include "rules/data/modes.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// Position is the level number: Felt is level 1 at index 0 and Black is level 6 at index 5, so a
// row put in between renumbers those after it.
constexpr Level LEVEL_ROWS[] = {
    {"Felt", "The standard game"},
    {"Bronze", "Every Point pays $1 less"},
    {"Silver", "Night targets are 10% higher and climb faster from Night 5"},
    {"Gold", "Everything in the shop costs $1 more"},
    {"Platinum", "All targets are 25% higher"},
    {"Black", "1 fewer roll every turn"},
};

constexpr DiceSet SET_ROWS[] = {
    {"standard", "Standard Set", "Five plain dice. No surprises.", ""},
    {"tumbra", "Tumbra Set", "Two dice start with a Tumbra 1: it also counts as 6.", ""},
    {"glass", "Glass Set", "Three dice start with a Glass 6.", "Reach Night 4"},
    {"gambler", "Gambler's Set", "+1 roll every turn, but Chance starts scratched each Night.", "Win a run"},
    {"heavy", "Heavy Set", "Start with 6 dice but no cash.", "Win on Bronze"},
    {"golden", "Golden Set", "Start with $15. Interest caps at $8 instead of $5.", "Win on Silver"},
};

// Repeats the ids of the rows above by hand, so a new set has to be entered in both places.
constexpr std::string_view SET_ORDER_ROWS[] = {"standard", "tumbra", "glass", "gambler", "heavy", "golden"};

constexpr Table TABLE_ROWS[] = {
    {"standard", "The Main Floor", "The standard game."},
    {"shortnight", "The Short Night", "3 turns per Point instead of 5. Every box scores double."},
    {"blackjack", "Blackjack Table", "Scoring dice that total more than 21 bust: the box scores nothing."},
    {"crooked", "Crooked Table", "Every die starts with a random split face."},
    {"highstakes", "High Stakes", "Night targets are doubled. Everything in the shop costs half."},
    {"marked", "Marked Card", "Boxes must be filled top to bottom, in the card's order."},
    {"oneshot", "One Shot", "One roll a turn, no rerolls. Every scoring die gives +2 Mult."},
    {"housefavourite", "House Favourite", "The Pit Boss rule is on all Night, from the first turn."},
};

constexpr std::string_view TABLE_ORDER_ROWS[] = {"standard",   "shortnight", "blackjack", "crooked",
                                                 "highstakes", "marked",     "oneshot",   "housefavourite"};

}  // namespace

constinit const std::span<const Level> LEVELS{LEVEL_ROWS};
constinit const std::span<const DiceSet> SETS{SET_ROWS};
constinit const std::span<const std::string_view> SET_ORDER{SET_ORDER_ROWS};
constinit const std::span<const Table> TABLES{TABLE_ROWS};
constinit const std::span<const std::string_view> TABLE_ORDER{TABLE_ORDER_ROWS};

const DiceSet* set(std::string_view id) {
    return find_row(SETS, id);
}
// "standard" is an id in both catalogues: set() finds the Standard Set and table() The Main Floor,
// since find_row keeps one index per row type.
const Table* table(std::string_view id) {
    return find_row(TABLES, id);
}

}  // namespace tumbra::Data
