#pragma once
// What the Back Room says about its offers: why one can't be bought, the words and colour of each
// offer, the tag in a tile's corner, the buy button's label and the boss strip's line. Plain
// functions of the run, so the tiles, the detail panel and the tests read the same words.
#include <string>

#include "gfx/color.hpp"
#include "rules/run.hpp"

namespace screens {

// The first reason offer i can't be bought, in the order the player should hear them; "" when
// it can be. These are the very conditions under which the run refuses the sale.
std::string _why_not(const tumbra::Run& run, int i);

// An offer's words: its title, one line of kind, its description, and its tile's edge colour.
struct OfferWords {
    std::string title, sub, desc;
    gfx::Color edge;
    bool own_edge = false;  // false: the default green of an offer with no colour of its own
};
OfferWords offer_words(const tumbra::Run& run, const tumbra::ShopItem& item);
// What this run's Face Pack can hold, and how often: only the kinds the profile has opened.
std::string face_pack_text(const tumbra::Run& run);

// The tag in a tile's corner and how the tile looks: "ok" (gold tag), "cash" (dimmed, dark red
// tag) or "off" (faded, grey tag).
struct OfferTag {
    std::string text, state;
};
OfferTag offer_tag(const tumbra::Run& run, int i);

// "BUY $5", "FREE", "SOLD", "BUY $5 NEED $2", "BUY $5 FULL".
std::string buy_label(const tumbra::Run& run, int i);

// The boss strip: which Pit Boss comes next and what its rule does.
struct BossLine {
    std::string boss, text;
    bool pit_next = false;  // the Pit Boss Point is the next Point
};
BossLine next_boss_line(const tumbra::Run& run);

}  // namespace screens
