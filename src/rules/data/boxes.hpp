#pragma once
// The scorecard: one row a box, in card order, with the box help texts.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Box {
    std::string_view id;
    std::string_view name;
    int face = 0;  // 1..6 on the six upper boxes; 0 marks a lower box
    int chips = 0;
    double mult = 0;
    int lc = 0;     // Chips added per level above 1
    double lm = 0;  // Mult added per level above 1

    bool upper() const { return face != 0; }
};

extern const std::span<const Box> CATS;

// The row of a box id, or an empty record (a lower box with no fields) for an unknown id.
const Box& cat(std::string_view id);
// The box's place on the card (its index in CATS), or -1 for an id the card doesn't have.
int card_index(std::string_view id);

// The help text of a box, "" for an unknown id.
std::string_view cat_help(std::string_view id);

}  // namespace tumbra::Data
