/*
 * Holds the boss catalogue as constant rows, plus two short lists of ids that limit which bosses
 * can turn up early. The three tables are exposed as spans over static arrays, and boss() finds a
 * row by id. The lists refer to bosses by id alone, so an id in them has to be spelled exactly as
 * in its row.
 */
#include "rules/data/bosses.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// Only dealer and houseedge set the last field, final. The descriptions are display text and apply
// no rule themselves.
constexpr Boss BOSS_ROWS[] = {
    {"snake", "The Snake", "1s and 2s score nothing", false},
    {"taxman", "The Taxman", "6s score nothing", false},
    {"crooked", "The Crooked", "Odd dice score nothing", false},
    {"clamp", "The Clamp", "1 fewer roll every turn", false},
    {"ban", "The Ban",
     "One box, shown from the start of the Night, is closed for the final stretch. Fill it early to dodge",
     false},
    {"blank", "The Blank", "Face enhancements do nothing", false},
    {"wall", "The Wall", "Target is 30% higher", false},
    {"tithe", "The Tithe", "Every reroll costs $1", false},
    {"fog", "The Fog", "Score previews are hidden", false},
    {"mirror", "The Mirror", "Relics trigger right to left", false},
    {"glutton", "The Glutton", "Extra boxes are closed: every box once", false},
    {"miser", "The Miser", "Chance, Pair and Two Pair score nothing. Fill them early", false},
    {"auditor", "The Auditor", "Ones through Sixes score half. Fill them early", false},
    {"leveler", "The Leveler", "Box levels don't count", false},
    {"dealer", "The Dealer", "Charms do nothing for your first 2 turns", true},
    {"houseedge", "The House Edge", "Mult is halved on every hand", true},
    {"pit", "The Pit", "6s count as 1s", false},
    {"brokenrung", "The Broken Rung", "Straights score half", false},
    {"bouncer", "The Bouncer", "Three of a Kind, Four of a Kind and Full House score half", false},
    {"straightener", "The Straightener", "Split faces and Wild Faces show only their own number", false},
    {"wetblanket", "The Wet Blanket", "Heat can't rise, and Chain doesn't grow", false},
    {"skimmer", "The Skimmer", "Tonight's payout is halved and interest pays nothing", false},
};

// No id is in both lists, so by the header's limits six bosses are out on Night 1 and three on
// Night 2.
constexpr std::string_view HARSH_ROWS[] = {"clamp", "wall", "pit"};
// These rules act on relics, extra boxes and box levels, so they change little while a player has
// few of them.
constexpr std::string_view EMPTY_ROWS[] = {"mirror", "glutton", "leveler"};

}  // namespace

constinit const std::span<const Boss> BOSSES{BOSS_ROWS};
constinit const std::span<const std::string_view> HARSH_EARLY{HARSH_ROWS};
constinit const std::span<const std::string_view> EMPTY_EARLY{EMPTY_ROWS};

const Boss* boss(std::string_view id) {
    return find_row(BOSSES, id);
}

}  // namespace tumbra::Data
