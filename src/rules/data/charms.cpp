/*
 * Keeps the charm catalogue together with the rarities and families its rows refer to, as constant
 * tables exposed through spans, and finds a row of each by id. A charm row names its family and
 * rarity by string id, so a caller that starts from relic() passes those fields on to family() and
 * rarity(). The descriptions are text only: where a charm has a row in the hook tables, that row
 * of the same id does the scoring. An id or a number changed here has to be changed there too, or
 * the text and the effect drift apart.
 */
#include "rules/data/charms.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// The one-letter ids are what the charm rows carry in their fourth field, so boxcars with "c"
// leads to Common and echo with "r" to Rare. The numbers in the last column add up to 102 (62 + 30
// + 8 + 2), so they can't be read as percentages of a whole; code that uses them as shares has to
// divide by their real sum.
constexpr Rarity RARITY_ROWS[] = {
    {"c", "Common", 62},
    {"u", "Uncommon", 30},
    {"r", "Rare", 8},
    {"l", "Legendary", 2},
};

// The third field of a charm row holds one of these ids. Family ids and charm ids are separate
// sets that may share a spelling: "tally" is a family here and also the id of the Tally Sheet
// charm, which belongs to that family. An id therefore means nothing without its table:
// family("tally") gives the Tally family and relic("tally") gives Tally Sheet. The last field is a
// colour in six hex digits, without a leading sign.
constexpr Family FAMILY_ROWS[] = {
    {"high", "High Rollers", "d9a53a"}, {"ladder", "Ladder", "4a9fd8"},     {"kinds", "Kinds", "c9372b"},
    {"tally", "Tally", "7fc79a"},       {"doctored", "Doctored", "9b6bd6"}, {"streak", "Streak", "ff8a2a"},
    {"hustle", "Hustle", "e0c068"},
};

// The shop builds its candidate pools in this order, so the order is part of the rules.
constexpr Charm CHARM_ROWS[] = {
    {"boxcars", "Boxcars", "high", "c", 5, false, false, "Each scored 6 gives +5 Mult"},
    {"odd", "Odd Job", "tally", "c", 4, false, false, "Each scored odd die gives +3 Mult"},
    {"even", "Even Keel", "high", "c", 4, false, true, "Each scored even die gives +3 Mult"},
    {"gambler", "Gambler", "doctored", "c", 5, false, false,
     "Each scoring die you rerolled this turn gives +2 Mult"},
    {"edge", "Straight Edge", "ladder", "c", 5, false, false, "+80 Chips and +6 Mult on either straight"},
    {"long", "Long Shot", "hustle", "c", 4, true, false, "×2 Mult on Chance"},
    {"piggy", "Piggy Bank", "hustle", "c", 5, false, false, "+1 Mult for every $3 you hold (max +15)"},
    {"snow", "Snowball", "kinds", "c", 5, false, false,
     "Gains +2 Mult each time you score Three of a Kind or better"},
    {"snake", "Snake Eyes", "tally", "u", 6, true, false, "Each scored 1 gives ×1.2 Mult"},
    {"steady", "Steady Hand", "streak", "u", 6, true, false, "×3 Mult if you score without rerolling"},
    {"house", "Housewarming", "kinds", "u", 6, true, false, "×2 Mult on Full House"},
    {"lowball", "Lowball", "tally", "u", 6, true, false, "×2 Mult if the scoring dice total 10 or less"},
    {"lastcall", "Last Call", "hustle", "u", 6, true, false, "×2 Mult on the last turn of each Point"},
    {"cup", "Spare Cup", "doctored", "u", 6, false, false, "+1 reroll every turn"},
    {"shooter", "Straight Shooter", "ladder", "u", 7, true, false,
     "Gains ×0.25 Mult each time you score a straight"},
    {"twins", "Twin Engine", "kinds", "u", 6, true, false,
     "Gains ×0.4 Mult each time you score Pair or Two Pair"},
    {"tally", "Tally Sheet", "tally", "u", 6, true, false,
     "Gains ×0.4 Mult each time you score 3 or more of a number in Ones through Sixes"},
    {"crowd", "Crowd Pleaser", "kinds", "u", 7, true, false,
     "Gains ×0.2 Mult each time you score Three of a Kind, Four of a Kind or Full House"},
    {"crimson", "Crimson Seal", "doctored", "r", 8, true, false, "×1.3 Mult for each Red Face that scores"},
    {"blower", "Glassblower", "doctored", "r", 8, true, false,
     "Glass Faces give ×3 instead of ×2. Gains ×0.25 Mult each time a Glass Face scores"},
    {"echo", "Echo Chamber", "high", "r", 8, false, false, "Each scored 5 or 6 triggers twice"},
    {"cheat", "The Cheat", "streak", "r", 8, false, false, "Once per Point, a scratch doesn't close the box"},
    {"eraser", "Eraser", "hustle", "c", 4, false, false, "Each box you scratch gives $2"},
    {"clean", "Clean Sheet", "streak", "u", 6, true, false,
     "×1.5 Mult while you have no scratched boxes tonight"},
    {"closer", "The Closer", "hustle", "u", 6, true, false, "×3 Mult on the last box of each Night's card"},
    {"early", "Early Bird", "hustle", "u", 5, true, true, "×2 Mult on the first turn of each Point"},
    {"par", "Par Golfer", "tally", "c", 4, false, false,
     "Scoring 3 or more of a number in Ones through Sixes gives $2"},
    {"hunter", "Bonus Hunter", "tally", "c", 5, false, false, "The upper bonus is worth double and pays $4"},
    {"jokerwild", "Joker's Wild", "kinds", "u", 6, false, false,
     "Five of a kind can fill Full House or a Straight even before TUMBRA! is scored"},
    {"chain", "Chain", "streak", "c", 5, false, false,
     "+2 Mult for each box in a row filled without a scratch. A scratch resets it"},
    {"kindling", "Kindling", "streak", "c", 5, false, false, "+4 Mult for each level of Heat"},
    {"firestarter", "Firestarter", "streak", "u", 7, true, false, "×2 Mult while you're ON FIRE"},
    {"bookie", "The Bookie", "hustle", "u", 6, false, false, "Rail wagers pay ×1 more"},
    {"tumbracup", "Tumbra Cup", "high", "l", 12, false, false,
     "On each turn's first roll, 1s and 2s are rerolled once for free"},
    {"bridgeb", "Bridge Builder", "ladder", "l", 12, false, false, "Straights may skip one number"},
    {"fullrules", "House Rules", "kinds", "l", 12, false, false, "A Full House also counts as TUMBRA!"},
    {"ledger", "The Ledger", "tally", "l", 12, false, false, "The upper bonus pays at 21, 42 and 63 pips"},
    {"forger", "Master Forger", "doctored", "l", 12, false, false, "Split faces score both their numbers"},
    {"inferno", "Inferno", "streak", "l", 12, false, false,
     "Heat goes up to 10, and every level gives +2 Mult"},
    {"fix", "The Fix", "hustle", "l", 12, false, false, "Once per Night, a lost Rail wager pays anyway"},
    {"pockets", "Tumbra Pockets", "high", "c", 5, false, false, "+30 Chips for each scored 5 or 6"},
    {"topheavy", "Top Heavy", "high", "c", 5, false, false, "The right-most die's number is added to Mult"},
    {"tipping", "Tipping Point", "high", "c", 4, false, false, "Scoring three or more 6s pays $3"},
    {"weighted", "Weighted", "high", "u", 6, false, false, "Each turn, the first 1 you roll turns into a 6"},
    {"society", "High Society", "high", "u", 7, true, false, "×1.5 Mult when every scoring die is 4 or more"},
    {"whale", "The Whale", "high", "r", 8, true, false, "×2 Mult when the scoring dice total 24 or more"},
    {"rungs", "Rungs", "ladder", "c", 5, false, false,
     "+15 Chips for each die in the longest run of consecutive numbers you score"},
    {"tightrope", "Tightrope", "ladder", "c", 4, false, false, "Scoring a straight pays $2"},
    {"spotter", "Spotter", "ladder", "c", 5, false, false,
     "+1 roll the first time each turn you hold four dice in a row"},
    {"climber", "Climber", "ladder", "u", 7, true, false,
     "Gains ×0.1 Mult for each die in a run of three or more you score"},
    {"bothways", "Both Ways", "ladder", "r", 8, false, false,
     "A Large Straight also fills Small Straight for half its score"},
    {"stack", "Stack", "kinds", "c", 5, false, false,
     "+20 Chips for each scoring die in Three of a Kind, Four of a Kind or TUMBRA!"},
    {"doubles", "Doubles", "kinds", "c", 4, false, false, "+6 Mult on Pair and Two Pair"},
    {"fulltable", "Full Table", "kinds", "c", 4, false, false, "Scoring Full House pays $3"},
    {"magnet", "Magnet", "kinds", "u", 7, false, false,
     "On each turn's first roll, one die is turned to match your most common number"},
    {"fourwalls", "Four Walls", "kinds", "u", 6, true, false, "×2 Mult on Four of a Kind"},
    {"encore", "Encore", "kinds", "r", 8, false, false,
     "Each TUMBRA! you score opens another TUMBRA! box tonight"},
    {"bookkeeper", "Bookkeeper", "tally", "c", 5, false, false, "+25 Chips on Ones to Sixes"},
    {"shortcount", "Short Count", "tally", "c", 4, false, false,
     "+5 Mult when an upper box scores exactly three of its number"},
    {"collector", "Collector", "tally", "c", 5, false, false,
     "+1 Mult for each of Ones to Sixes filled tonight"},
    {"doubleentry", "Double Entry", "tally", "u", 6, false, false,
     "Upper boxes count their pips twice toward the upper bonus"},
    {"headstart", "Head Start", "tally", "u", 6, false, false,
     "Every Night starts with 12 pips toward the upper bonus"},
    {"bonusround", "Bonus Round", "tally", "r", 8, true, false,
     "After the upper bonus, Ones to Sixes score ×2 Mult for the rest of the Night"},
    {"tinker", "Tinker", "doctored", "c", 5, false, false,
     "+20 Chips for each scoring die with a face upgrade"},
    {"twofaced", "Two-Faced", "doctored", "c", 5, false, false, "Each scoring split face gives +2 Mult"},
    {"sleeve", "Sleeve", "doctored", "c", 4, false, false,
     "Room for a third Trick. +1 Mult for each Trick you hold"},
    {"tempered", "Tempered", "doctored", "u", 6, false, false,
     "Glass Faces never shatter, and each one that scores gives +1 Mult"},
    {"pawnbroker", "Pawnbroker", "doctored", "u", 6, false, false, "Gains +3 Mult each time you use a Trick"},
    {"mint", "The Mint", "doctored", "r", 8, false, false, "Gold Faces also give +4 Mult when they score"},
    {"slowburn", "Slow Burn", "streak", "c", 5, false, false, "+10 Chips for each level of Heat"},
    {"safetynet", "Safety Net", "streak", "c", 5, false, false,
     "The first scratch each Night doesn't put the fire out"},
    {"stoker", "Stoker", "streak", "c", 4, false, false,
     "Three of a Kind or better adds an extra level of Heat"},
    {"backdraft", "Backdraft", "streak", "u", 6, true, false, "×1.5 Mult on the box right after a scratch"},
    {"ember", "Ember", "streak", "u", 6, false, false, "A scratch drops Heat to 2 instead of 0"},
    {"wildfire", "Wildfire", "streak", "r", 8, true, false,
     "Gains ×0.25 Mult each time Heat reaches its cap"},
    {"savings", "Savings Account", "hustle", "c", 5, false, false,
     "Interest pays up to $3 more. +1 Mult for every $5 you hold (max +5)"},
    {"haggler", "Haggler", "hustle", "c", 3, false, false, "Everything in the shop costs $1 less"},
    {"compcard", "Comp Card", "hustle", "c", 3, false, false, "The first restock in every shop is free"},
    {"bigspender", "Big Spender", "hustle", "u", 6, true, false,
     "×1.5 Mult in the Point after you spend $8 or more in a shop"},
    {"payroll", "Payroll", "hustle", "u", 7, false, false, "Every box you fill pays $1"},
    {"vault", "The Vault", "hustle", "r", 8, false, false, "Your interest cap is doubled"},
};

}  // namespace

// The spans only point at the arrays above, which have static storage, so the rows stay valid for
// the whole program. constinit makes the compiler reject a span that would need work at start-up,
// so static objects in other files can read the tables whatever order they are initialised in.
constinit const std::span<const Rarity> RARITY{RARITY_ROWS};
// The span takes its length from the array, so a new family needs only a new row. Charm rows refer
// to it by id, not by position.
constinit const std::span<const Family> FAMILIES{FAMILY_ROWS};
// Numbers in a description are repeated in the hook of the same id and must agree with it. For
// snow the text says +2 Mult each time and the hook adds 2 × the counter, so after three
// qualifying boxes the next one gets +6. For piggy the text says +1 for every $3 up to +15, which
// the hook reaches at $45. Rows such as cup, echo and vault have no hook row.
constinit const std::span<const Charm> RELICS{CHARM_ROWS};

// Takes the id a charm row carries, such as "u", not the display name Uncommon. The result points
// into the table itself, so there is nothing to free, but it has to be tested for null before use
// in case the id has no row.
const Rarity* rarity(std::string_view id) {
    return find_row(RARITY, id);
}
// Serves the third field of a charm row: relic("edge") carries "ladder", which leads to the family
// named Ladder and its colour.
const Family* family(std::string_view id) {
    return find_row(FAMILIES, id);
}
// Null here means the catalogue has no such charm. That differs from charm_hooks(), where null is
// also the normal answer for a real charm without hooks: for cup this finds a row while
// charm_hooks() finds none. Use this lookup to ask whether a charm exists, and test the hooks
// separately before calling them.
const Charm* relic(std::string_view id) {
    return find_row(RELICS, id);
}

}  // namespace tumbra::Data
