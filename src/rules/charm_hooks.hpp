#pragma once
// The charms that act inside an evaluation or grow after a box, keyed by charm id: one
// row a charm holds every hook of it. Charms whose rule lives elsewhere (rolls, money,
// Heat, the shop) have no row.

#include <span>
#include <string>
#include <string_view>

#include "rules/evaluation_state.hpp"
#include "rules/score_result.hpp"

namespace tumbra {

// The score in progress of one group, as the hooks see it.
struct Tally {
    const eval::State& st;
    const Data::Box& box;
    eval::Kind kind;
    const eval::Values& vals;  // the number each die counts as
    const eval::Group& group;  // the scoring dice
    eval::Group live;          // the scoring dice that are not dead
    Int chips = 0;
    double mult = 0;

    bool upper() const { return box.upper(); }
    Int live_total() const;  // the live dice's counted numbers added up
};

// Asked per scoring of one die, with the number v it counts as and its face upgrade u.
using DieHook = void (*)(Tally& t, const eval::CharmRef& c, int v, eval::Mod u, const eval::DieFacts& die);
// Asked once per group, after all dice.
using HandHook = void (*)(Tally& t, const eval::CharmRef& c);
// After a box is filled with a total above 0: how much the slot's counter grows.
using AfterHook = Int (*)(const ScoreResult& t);
// The charm's current strength as the charm strip shows it, "" for none.
using LiveHook = std::string (*)(const Run& run, const CharmSlot& slot);

struct CharmHooks {
    std::string_view id;
    DieHook die = nullptr;
    HandHook hand = nullptr;
    AfterHook after = nullptr;
    LiveHook live = nullptr;
};

// The hooks of a charm id, or nullptr when it has none.
const CharmHooks* charm_hooks(std::string_view id);

// The rows, one list per topic (charm_hooks_*.cpp).
extern const std::span<const CharmHooks> DIE_CHARMS;     // per scoring die
extern const std::span<const CharmHooks> BOX_CHARMS;     // by box and dice
extern const std::span<const CharmHooks> GROWTH_CHARMS;  // counters that grow
extern const std::span<const CharmHooks> RUN_CHARMS;     // by money, Heat and the card

// The length of the longest run of consecutive numbers among the distinct numbers
// counted by the live dice; 0 when none is live.
int longest_run(const eval::Values& vals, const eval::Group& live);

// Multiplies the Mult in progress when the charm's condition holds.
inline void times_if(Tally& t, bool when, double factor) {
    if (when) t.mult *= factor;
}

// "+" and the number: a step's or a live value's text.
std::string plus_text(Int n);

// Upper boxes with an entry in the Night's card, scratches included.
Int uppers_filled(const S& s);

// "×" and the factor 1 + step × n, written to two decimals.
std::string growth_factor_text(double step, Int n);

}  // namespace tumbra
