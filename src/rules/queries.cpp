/*
 * Answers questions about the run from its state without changing it: uses left in each box, turns
 * and rerolls, the boss at work, and the Heat. Box counts are read through CardEntries, so a
 * caller walking the card skips the lookup by id. Many answers depend on boss(), which is empty
 * outside play, so the same question can get another answer once the phase changes.
 */
#include <algorithm>

#include "rules/box_map.hpp"
#include "rules/data/boxes.hpp"
#include "rules/die_rules.hpp"
#include "rules/id_order.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

// The card's entries of one id: by its place on the card for a box of the card, else by id.
struct CardEntries {
    const S& s;
    int b;  // card index, -1 for an id the card doesn't have
    std::string_view id;

    template <class V>
    [[gnu::always_inline]] const V* of(const BoxMap<V>& map) const {
        return b >= 0 ? map.entry(static_cast<std::size_t>(b)) : map.get(id);
    }
    // A box without an entry counts as 0.
    [[gnu::always_inline]] Int count(const BoxMap<Int>& map) const {
        const Int* n = of(map);
        return n ? *n : 0;
    }
};

[[gnu::always_inline]] inline CardEntries entries_of(const S& s, std::string_view box) {
    return {s, Data::card_index(box), box};
}
[[gnu::always_inline]] inline CardEntries entries_of(const S& s, std::size_t b) {
    return {s, static_cast<int>(b), Data::CATS[b].id};
}

// Asked for every box many times a turn: kept inline.
[[gnu::always_inline]] inline Int uses_of(const CardEntries& e, bool glutton) {
    const Int extra = glutton ? 0 : e.count(e.s.encore);
    return sat_add(sat_add(1, extra), e.count(e.s.reopened));
}

// Can go below zero: a box filled twice thanks to an encore has 1 - 2 = -1 left under the glutton.
// Callers therefore test for > 0 or clamp.
[[gnu::always_inline]] inline Int uses_left_of(const CardEntries& e, bool glutton) {
    if (!e.s.banned.empty() && e.s.banned == e.id) return 0;
    const std::vector<Int>* list = e.of(e.s.used);
    const Int filled = list ? static_cast<Int>(list->size()) : 0;
    return sat_sub(uses_of(e, glutton), filled);
}

// The Heat with the cap it can't pass.
Int heat_under(const S& s, int cap) {
    return std::min<Int>(s.streak.value_or(0), cap);
}

}  // namespace

bool Run::lvl(int n) const {
    return s.level >= n;
}

std::string_view Run::table() const {
    return s.table.empty() ? std::string_view{"standard"} : s.table;
}

bool Run::has(std::string_view charm_id) const {
    return std::any_of(s.relics.begin(), s.relics.end(),
                       [&](const CharmSlot& c) { return same_id(c.id, charm_id); });
}

// Only listed keys are locked, so a mistyped key counts as available.
bool Run::avail(std::string_view unlock_key) const {
    return std::find(s.locked.begin(), s.locked.end(), unlock_key) == s.locked.end();
}

// Names a boss only during Play or Over, and only at blind 2 unless the table is housefavourite.
// start_blind must therefore set the phase to Play before it asks for the ban or the number of
// turns.
std::string_view Run::boss() const {
    if (s.blind != 2 && table() != "housefavourite") return {};
    if (s.phase != Phase::Play && s.phase != Phase::Over) return {};
    return s.boss;
}

Int Run::uses(std::string_view box) const {
    return uses_of(entries_of(s, box), boss() == "glutton");
}

Int Run::uses_left(std::string_view box) const {
    return uses_left_of(entries_of(s, box), boss() == "glutton");
}

// The first box in card order with a use left, or empty when none has one.
std::string_view Run::next_marked() const {
    const bool glutton = boss() == "glutton";
    for (std::size_t b = 0; b < CARD_BOXES; ++b)
        if (uses_left_of(entries_of(s, b), glutton) > 0) return Data::CATS[b].id;
    return {};
}

bool Run::scoreable(std::string_view box) const {
    if (uses_left(box) <= 0) return false;
    return table() != "marked" || box == next_marked();
}

Int Run::open_boxes() const {
    const bool glutton = boss() == "glutton";
    Int open = 0;
    // Each box is clamped by itself, so one at -1 doesn't cancel a use open in another.
    for (std::size_t b = 0; b < CARD_BOXES; ++b)
        open = sat_add(open, std::max<Int>(0, uses_left_of(entries_of(s, b), glutton)));
    return open;
}

Int Run::hands_per_round() const {
    if (s.blind < 2) return table() == "shortnight" ? 3 : Data::TURNS_PER_POINT;
    // One turn for each open use, and still one when the card is full. A banned box adds none, so
    // s.banned has to be set before this is asked.
    return std::max<Int>(1, open_boxes());
}

Int Run::rerolls_per_turn() const {
    if (table() == "oneshot") return 0;
    Int n = Data::BASE_REROLLS;
    if (has("cup")) ++n;
    if (s.set == "gambler") ++n;
    if (s.breathPoint) ++n;
    if (boss() == "clamp") --n;
    if (lvl(6)) --n;
    // Clamped only after every bonus and penalty is in, so a penalty can still cancel a bonus.
    return std::max<Int>(0, n);
}

// Under the dealer charms are off while pointTurn is 0 or 1. has() doesn't look at this and still
// reports them as owned.
bool Run::relics_on() const {
    return !(boss() == "dealer" && s.pointTurn < 2);
}

std::string_view Run::mod_of(const Die& die) const {
    return die_rules::mod_of(die);
}

std::string_view Run::mod_at(const Die& die) const {
    return die_rules::mod_at(boss(), die);
}

int Run::shown(int v) const {
    return die_rules::shown(boss(), v);
}

bool Run::debuffed(int v) const {
    return die_rules::debuffed(boss(), v);
}

int Run::heat_cap() const {
    return has("inferno") ? 10 : 5;
}

// A streak of 7 reads as 5, or as 7 with inferno, whose cap is 10; s.streak itself is not cut.
Int Run::heat() const {
    return heat_under(s, heat_cap());
}

bool Run::on_fire() const {
    // The cap is looked up once: this is asked at every hold and roll.
    const int cap = heat_cap();
    return heat_under(s, cap) >= cap;
}

}  // namespace tumbra
