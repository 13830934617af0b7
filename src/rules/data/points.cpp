/*
 * Holds the Points of a Night, read by index, and the skip tags, which tag() finds by id, with
 * null for an unknown one.
 */
#include "rules/data/points.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// Rows have no id, so their places matter: index 2 must stay the Pit Boss, whose weight of 2.0 is
// twice the First Point's.
constexpr Blind BLIND_ROWS[] = {
    {"First Point", 1.0, 5},
    {"Second Point", 1.5, 6},
    {"Pit Boss", 2.0, 7},
};

constexpr Tag TAG_ROWS[] = {
    {"payday", "Payday", "Gain $4 now"},
    {"voucher", "Half Price", "Everything in the next shop costs half"},
    {"rare", "Rare Find", "The next shop offers a free rare relic"},
    {"study", "Study", "Your most-scored box gains 2 levels"},
    {"restock", "Free Restocks", "Your first 3 restocks in the next shop are free"},
    {"breath", "Deep Breath", "+1 roll every turn in the next Point"},
};

}  // namespace

constinit const std::span<const Blind> BLINDS{BLIND_ROWS};
constinit const std::span<const Tag> TAGS{TAG_ROWS};

const Tag* tag(std::string_view id) {
    return find_row(TAGS, id);
}

}  // namespace tumbra::Data
