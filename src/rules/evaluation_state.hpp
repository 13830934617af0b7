#pragma once
// What one evaluation reads from the run, resolved once per state: the dice's faces as
// small enums, the boss and table rules as flags, the charms as hook pointers in the
// order they act. Box matching, scoring and the choice of wild numbers work on this,
// so the inner loops compare no texts and touch no heap.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/die_options.hpp"
#include "rules/run_state.hpp"

namespace tumbra {

class Run;
struct CharmHooks;

namespace eval {

// More dice than a run can hold; dice past it are not evaluated.
inline constexpr int MAX_EVAL_DICE = 8;
inline constexpr int BOX_COUNT = 15;

enum class Mod : std::uint8_t { none, mult, chips, gold, glass, wild };
enum class Split : std::uint8_t { none, load, shave, bridge };
enum class Kind : std::uint8_t { upper, chance, pair, twopair, three, small, full, large, four, yatzy, none };

Mod mod_kind(std::string_view mod);        // an unknown text is no upgrade
Split split_kind(std::string_view split);  // an unknown text is no split
Kind box_kind(std::string_view box);
// Lower ranks score first among dice of one number: Glass, Red, Blue, Gold, then the rest.
int rank_of(Mod mod);

struct DieFacts {
    int showing = 1;      // the number showing
    int base = 1;         // the number showing as the boss lets it count (The Pit)
    Mod mod = Mod::none;  // the up face's upgrade as it acts (none under The Blank)
    Split split = Split::none;
    int split_other = 0;  // the split face's other number
    bool rr = false;
    int rank = 99;
    DieOptions options;  // what it may count as, already through the boss

    bool operator==(const DieFacts&) const = default;
};

struct CharmRef {
    int slot = 0;
    Int n = 0;
    bool x = false;  // multiplies Mult: its steps read "×..."
    const CharmHooks* hooks = nullptr;

    bool operator==(const CharmRef&) const = default;
};

// One scoring group: die indexes in scoring order.
struct Group {
    int n = 0;
    std::array<std::uint8_t, MAX_EVAL_DICE> idx;  // the first n are set

    void add(int i) {
        if (n < MAX_EVAL_DICE) idx[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(i);
    }
    int operator[](int k) const { return idx[static_cast<std::size_t>(k)]; }
    // The same dice in the same order.
    bool operator==(const Group& o) const {
        return n == o.n && std::equal(idx.begin(), idx.begin() + n, o.idx.begin());
    }
};

// The values as one per die in die order.
using Values = std::array<int, MAX_EVAL_DICE>;

// Die indexes per value 1..6, each ordered by rank, then index.
struct ByValue {
    std::array<Group, 7> of{};

    const Group& operator[](int v) const { return of[static_cast<std::size_t>(v)]; }

    bool operator==(const ByValue&) const = default;
};

// The charms as a state reads them: hook pointers in the order they act and the few
// charms the rules ask after by name. Kept from one state to the next while the charms
// held, their counters and The Mirror's turning stay: they change between Points mostly.
struct CharmFacts {
    std::vector<CharmRef> die_hooks;   // in the order charms act
    std::vector<CharmRef> hand_hooks;  // in the order charms act
    int echo_slot = -1;                // the last slot holding the Echo Chamber
    int forger_slot = -1;              // the first slot holding the Master Forger
    bool blower = false, bridgeb = false, fullrules = false, jokerwild = false;
    std::vector<CharmSlot> read_from;  // the charms held when these were read
    bool mirrored = false;             // read in The Mirror's order

    bool operator==(const CharmFacts&) const = default;
};

// The dice as a state reads them: all a roll changes, with the rerolls used and the money
// (The Tithe takes a dollar a reroll).
struct RollFacts {
    int ndice = 0;
    std::array<DieFacts, MAX_EVAL_DICE> dice{};
    int last_showing = 0;  // the right-most die, scoring or not
    // The dice as they show (through the boss), grouped once for every box that takes them so.
    Values base_vals{};
    ByValue base_by;
    Int money = 0, rerolls_used = 0;

    bool operator==(const RollFacts&) const = default;
};

// The rest of the run as a state reads it: what changes from turn to turn, not roll to roll.
struct RunFacts {
    // Boss rules acting now.
    std::uint8_t dead_mask = 0;  // bit v: a die counting v (1..6) scores nothing
    bool straightener = false, mirror = false, leveler = false, houseedge = false;
    bool brokenrung = false, bouncer = false, auditor = false, miser = false;

    // Charms, beside their own facts.
    bool relics_on = true;
    bool tumbra_scored = false;

    // Tables.
    bool oneshot = false, blackjack = false, shortnight = false;

    // The rest of the run that charms read.
    Int hands = 0, point_turn = 0, heat = 0;
    bool on_fire = false;
    Int scratched = 0, open_boxes = 0, tricks = 0, uppers_filled = 0, spent_last = 0;
    bool upper_bonus = false, prev_scratch = false;
    std::array<Int, BOX_COUNT> level_above_one{};  // per box of the card, in card order

    bool dead(int v) const { return v >= 1 && v <= 6 && (dead_mask >> v & 1u); }
    bool operator==(const RunFacts&) const = default;
};

struct State : CharmFacts, RollFacts, RunFacts {
    bool operator==(const State&) const = default;
};

// Reads what an evaluation needs from the run into st.
void build_state(const Run& run, State& st);
// Reads the dice again into a state of the same run after a roll changed only them.
void read_roll(const Run& run, State& st);
std::shared_ptr<const State> build_state(const Run& run);

// Every candidate group of one box: at most 6 kinds, 30 ordered pairs, 15 straights and a joker.
// Its room is left unset until a group is added: a box has a few candidates at most.
struct Groups {
    int n = 0;
    union {
        std::array<Group, 56> list;  // the first n are set
    };

    Groups() {}
    Group& add() { return *new (&list[static_cast<std::size_t>(n++)]) Group; }
};

// Some number occurs at least five times.
bool five_alike(std::span<const int> vals);
bool joker_active(const State& st, const Values& vals);
ByValue by_value(const State& st, const Values& vals);
void find_groups(const State& st, Kind kind, int face, const Values& vals, Groups& out);

}  // namespace eval
}  // namespace tumbra
