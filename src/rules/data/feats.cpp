/*
 * Lists the feats with the unlock keys each one grants, and finds a feat by id. Every key list is
 * an array of its own and the feat rows hold spans into them, so a list's length follows from its
 * contents. The keys are joined to the other catalogues by spelling alone: key_name splits one at
 * its colon and looks for the id in the table of that kind.
 */
#include "rules/data/feats.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

// The kind before the colon keeps equal ids apart: "ticket:encore" here and "charm:encore" in the
// Night 5 list are two unlocks.
constexpr std::string_view NIGHT1_UNLOCKS[] = {"system:bets", "face:gold",      "ticket:encore",
                                               "trick:wind",  "charm:kindling", "table:shortnight"};
constexpr std::string_view NIGHT3_UNLOCKS[] = {
    "system:alley",     "trick:again",     "split:load",        "split:shave",      "split:bridge",
    "charm:twins",      "charm:tally",     "charm:weighted",    "charm:society",    "charm:climber",
    "charm:magnet",     "charm:fourwalls", "charm:doubleentry", "charm:headstart",  "charm:tempered",
    "charm:pawnbroker", "charm:backdraft", "charm:ember",       "charm:bigspender", "charm:payroll",
    "table:blackjack"};
constexpr std::string_view NIGHT5_UNLOCKS[] = {
    "face:glass",     "charm:blower",   "pack:jumbo",    "boss:fog",         "boss:mirror",
    "charm:whale",    "charm:bothways", "charm:encore",  "charm:bonusround", "charm:mint",
    "charm:wildfire", "charm:vault",    "table:crooked", "table:highstakes"};
constexpr std::string_view WIN_UNLOCKS[] = {"face:wild",    "charm:echo",   "charm:crimson",  "boss:miser",
                                            "boss:auditor", "boss:leveler", "boss:houseedge", "table:marked"};
// "rarity:legendary" and "dice:sixth" match no catalogue row: a Rarity id is a single letter such
// as "l", and key_name answers both by their kind.
constexpr std::string_view BRONZE_UNLOCKS[] = {"charm:cheat",     "rarity:legendary", "ticket:jackpot",
                                               "dice:sixth",      "charm:tumbracup",  "charm:bridgeb",
                                               "charm:fullrules", "charm:ledger",     "charm:forger",
                                               "charm:inferno",   "charm:fix",        "table:oneshot"};
// A single key still needs an array, because Feat::unlocks is a span and has to point at storage
// that outlives the row.
constexpr std::string_view HOT_UNLOCKS[] = {"charm:firestarter"};
constexpr std::string_view BETTOR_UNLOCKS[] = {"charm:bookie"};
constexpr std::string_view BOX10K_UNLOCKS[] = {"charm:crowd"};
constexpr std::string_view BOX100K_UNLOCKS[] = {"charm:closer"};
constexpr std::string_view TUMBRA3_UNLOCKS[] = {"charm:jokerwild"};
constexpr std::string_view FLAWLESS_UNLOCKS[] = {"charm:clean"};
constexpr std::string_view STRAIGHTS_UNLOCKS[] = {"charm:shooter"};
constexpr std::string_view STEADY_UNLOCKS[] = {"charm:steady"};
constexpr std::string_view RICH_UNLOCKS[] = {"charm:lastcall"};
constexpr std::string_view ONES_UNLOCKS[] = {"charm:snake"};
constexpr std::string_view LOWCHANCE_UNLOCKS[] = {"charm:lowball"};
constexpr std::string_view BOSS5_UNLOCKS[] = {
    "trick:dust",   "trick:mirror",      "boss:glutton",    "boss:pit",     "boss:brokenrung",
    "boss:bouncer", "boss:straightener", "boss:wetblanket", "boss:skimmer", "table:housefavourite"};
constexpr std::string_view CHARMS15_UNLOCKS[] = {"charm:cup"};

// The figures in the descriptions are wording: a row holds no threshold, so changing "Reach 5
// Heat" here alters the text and leaves the test as it is.
constexpr Feat FEAT_ROWS[] = {
    {"night1", "milestone", "First Night", "Clear Night 1", NIGHT1_UNLOCKS},
    {"night3", "milestone", "Regular", "Clear Night 3", NIGHT3_UNLOCKS},
    {"night5", "milestone", "High Roller", "Clear Night 5", NIGHT5_UNLOCKS},
    {"win", "milestone", "Beat the House", "Win a run", WIN_UNLOCKS},
    {"bronze", "milestone", "Bronze Card", "Win on Bronze", BRONZE_UNLOCKS},
    {"hot", "skill", "On Fire", "Reach 5 Heat", HOT_UNLOCKS},
    {"bettor", "skill", "Regular at the Rail", "Win 5 Rail wagers in one run", BETTOR_UNLOCKS},
    {"box10k", "skill", "Big Box", "Score 10,000 in one box", BOX10K_UNLOCKS},
    {"box100k", "skill", "Huge Box", "Score 100,000 in one box", BOX100K_UNLOCKS},
    {"tumbra3", "skill", "Triple Tumbra", "Score TUMBRA! 3 times in one run", TUMBRA3_UNLOCKS},
    {"flawless", "skill", "Clean Hands", "Finish a Night with no scratches", FLAWLESS_UNLOCKS},
    {"straights", "skill", "Straight Arrow", "Score 5 straights in one run", STRAIGHTS_UNLOCKS},
    {"steady", "skill", "Cool Head", "Score Four of a Kind or TUMBRA! without rerolling", STEADY_UNLOCKS},
    {"rich", "skill", "Deep Pockets", "Hold $25 at once", RICH_UNLOCKS},
    {"ones", "skill", "Snake Charmer", "Score four 1s in Ones", ONES_UNLOCKS},
    {"lowchance", "skill", "Lowballer", "Score Chance with dice totalling 10 or less", LOWCHANCE_UNLOCKS},
    {"boss5", "collect", "Known Faces", "Beat 5 different Pit Bosses", BOSS5_UNLOCKS},
    {"charms15", "collect", "Collector", "Discover 15 charms", CHARMS15_UNLOCKS},
};

}  // namespace

constinit const std::span<const Feat> FEATS{FEAT_ROWS};

// For these 18 rows the index grows to 64 slots, the first power of two not below 36, so the
// search for an unknown id meets an empty slot and ends with null. Ids over eight bytes, such as
// "lowchance", are also compared in full.
const Feat* feat(std::string_view id) {
    return find_row(FEATS, id);
}

}  // namespace tumbra::Data
