#pragma once
// The run state S and its records, held as typed fields under the saved form's names.
//
// Keys that a later rule creates are std::optional: they stay out of run.json until
// their writer sets them, and readers take the default noted beside each one.
// Every integer that can grow in endless play is 64-bit.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/box_map.hpp"
#include "rules/data/constants.hpp"
#include "rules/id_less.hpp"
#include "rules/insertion_map.hpp"
#include "rules/phase.hpp"

namespace tumbra {

using Int = std::int64_t;

// Maps keyed by id (box id, fx name, wager id). Sorted by key, the same order run.json
// keeps, so a run and its reloaded copy walk them alike.
template <class V>
using IdMap = std::map<std::string, V, IdLess>;

struct Die {
    std::array<int, 6> faces{1, 2, 3, 4, 5, 6};  // face index f shows f + 1
    std::array<std::string, 6> mods;             // face upgrade per face, "" for none
    std::array<std::string, 6> split;            // split kind per face, "" for none
    int fi = 0;                                  // the face that is up
    int v = 1;                                   // the number showing, faces[fi]
    bool held = false;
    bool rr = false;  // rerolled at least once this turn

    bool operator==(const Die&) const = default;
};

struct CharmSlot {
    std::string id;
    Int n = 0;  // growth counter

    bool operator==(const CharmSlot&) const = default;
};

struct RunStats {
    Int best = 0;  // highest total of one box
    std::string bestName;
    Int tumbra = 0;
    Int stars = 0;
    Int perfect = 0;
    Int scratches = 0;
    Int nights = 0;
    std::optional<Int> straights;   // created at the first straight [0]
    std::optional<Int> betsWon;     // created at the first won wager [0]
    std::optional<IdMap<Int>> pts;  // the Rail's history: "points" and hits per wager id [empty]

    bool operator==(const RunStats&) const = default;
};

// The box filled last in this Point.
struct LastScore {
    std::string name;
    std::string id;
    Int chips = 0;
    double mult = 0;
    Int total = 0;
    bool scratch = false;
    std::optional<Int> rerolls;  // rerolls used that turn [1 when missing]
    std::vector<Int> vals;       // the numbers the scoring dice counted as

    bool operator==(const LastScore&) const = default;
};

// The pay of the Point just cleared.
struct Payout {
    Int blind = 0;
    Int stars = 0;
    bool perfect = false;
    Int interest = 0;
    std::optional<std::string> railId;  // set when a wager rode on the Point
    Int railStake = 0;                  // saved with railId
    Int rail = 0;                       // winnings, saved with railId
    bool railFix = false;               // saved only when true

    bool operator==(const Payout&) const = default;
};

// One offer of the shop.
struct ShopItem {
    std::string type;  // "relic", "trick", "facepack" or "pack"
    std::string id;    // charm or trick id; saved when not ""
    Int size = 0;      // tickets in a pack; saved when above 0
    Int price = 0;
    bool sold = false;  // saved only when true
    bool free = false;  // saved only when true

    bool operator==(const ShopItem&) const = default;
};

// One ticket of an opened pack.
struct Ticket {
    std::string type;  // "level", "encore", "jackpot", "face" or "die"
    std::string cat;   // box id; saved when not ""
    std::string face;  // face upgrade or split kind; saved when not ""

    bool operator==(const Ticket&) const = default;
};

// The open Rail wager.
struct RailWager {
    std::string id;
    Int stake = 0;
    double pays = 0;
    Int ante = 0;
    Int blind = 0;

    bool operator==(const RailWager&) const = default;
};

// The Rail's outcome counters of the current Point.
struct PointTally {
    Int scratch = 0;
    bool tumbra = false;
    bool straight = false;
    Int upper = 0;

    bool operator==(const PointTally&) const = default;
};

// The Back Alley person met now.
struct AlleyVisit {
    std::string who;

    bool operator==(const AlleyVisit&) const = default;
};

// Scripted rolls of the tutorial: "point:turn" → one roll per reroll count → face numbers.
using RollScript = IdMap<std::vector<std::vector<Int>>>;

// The run state. Field names are the saved form's keys.
struct S {
    // Defaults of absent keys that are not zero, false or empty.
    static constexpr Int NO_RAIL_NIGHT = -1;  // railNight
    static constexpr Int NO_LOAN_DUE = 99;    // loanDue

    // Progress of the run.
    Int ante = 1;
    int blind = 0;  // 0..2; 2 is the Pit Boss Point
    Phase phase = Phase::Select;
    std::array<std::string, 3> blindState;
    bool endless = false;
    std::string set = "standard";
    int level = 1;  // 1..6
    std::string table = "standard";
    std::vector<std::string> locked;
    std::string boss;
    std::string nextBoss;
    std::vector<std::string> pastBosses;
    std::string banPick;
    std::string banned;
    std::array<std::string, 2> skipTags;
    std::vector<Int> pointScores;
    RunStats run;
    InsertionMap<Int> stats;  // in the order the boxes were first filled

    // The Night's card.
    Int score = 0;
    BoxMap<std::vector<Int>> used;
    BoxMap<Int> levels;
    BoxMap<Int> encore;
    BoxMap<Int> reopened;
    Int scratched = 0;
    std::string lastScratch;
    bool prevScratch = false;
    Int upperPips = 0;
    Int upperPaid = 0;
    bool upperBonus = false;
    bool netUsed = false;
    bool cheatUsed = false;
    bool fixUsed = false;

    // The current Point and turn.
    Int hands = Data::HANDS;
    Int pointTurn = 0;
    Int rerolls = 0;
    Int rerollsUsed = 0;
    bool breathPoint = false;
    std::optional<bool> spotted;       // [false]
    std::optional<bool> weightedUsed;  // [false]
    std::optional<Int> streak;         // Heat before its cap [0]
    std::optional<LastScore> last;     // saved as {} when empty
    std::optional<PointTally> pt;      // [empty]

    // Dice, charms, tricks and money.
    std::vector<Die> dice;
    std::vector<CharmSlot> relics;
    std::vector<std::string> tricks;
    Int money = 4;
    std::optional<Payout> payout;  // saved as {} when empty
    IdMap<Int> fx;
    std::vector<ShopItem> shop;
    std::vector<Ticket> pack;
    std::string pending;
    Int freeRestocks = 0;
    Int restocks = 0;
    std::optional<Int> spent;             // [0]
    std::optional<Int> spentLast;         // [0]
    std::optional<RailWager> rail;        // [empty]
    std::optional<Int> railNight;         // [-1]
    std::optional<AlleyVisit> alley;      // [empty]
    std::optional<Int> loan;              // [0]
    std::optional<Int> loanDue;           // [99]
    std::optional<std::string> loanNote;  // [""]
    std::optional<bool> seeded;           // [false] dealt again from a seed code

    // Tutorial.
    std::optional<bool> tutorial;      // [false]
    std::optional<Int> tstep;          // [0]
    std::optional<RollScript> script;  // [empty]

    bool operator==(const S&) const = default;
};

}  // namespace tumbra
