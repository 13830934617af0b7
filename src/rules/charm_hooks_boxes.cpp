// Charms that act once per box, by the box and the dice that score it.
#include <algorithm>

#include "rules/charm_hooks.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

using eval::CharmRef;
using eval::Kind;

// Compares the number each live die counts as. With no live die the loop never runs and the answer
// is true, so the society row has to test live.n > 0 before it asks.
bool every_live_at_least(const Tally& t, int v) {
    for (int k = 0; k < t.live.n; ++k)
        if (t.vals[static_cast<std::size_t>(t.live[k])] < v) return false;
    return true;
}

// Sums and factors act on the same running t.mult, so the order of the calls matters: from 4, +6
// then ×2 gives 20, the other way round 14. lowball needs its live.n > 0 test because an empty
// total of 0 would pass as 10 or less; whale needs none, since 0 never reaches 24.
constexpr CharmHooks ROWS[] = {
    {.id = "edge",
     .hand =
         [](Tally& t, const CharmRef&) {
             if (t.kind != Kind::small && t.kind != Kind::large) return;
             t.chips = sat_add(t.chips, 80);
             t.mult += 6;
         }},
    {.id = "long", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.kind == Kind::chance, 2); }},
    {.id = "house", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.kind == Kind::full, 2); }},
    {.id = "lowball",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.live.n > 0 && t.live_total() <= 10, 2); }},
    {.id = "society",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.live.n > 0 && every_live_at_least(t, 4), 1.5); }},
    {.id = "whale", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.live_total() >= 24, 2); }},
    {.id = "rungs",
     .hand =
         [](Tally& t, const CharmRef&) {
             const int run = longest_run(t.vals, t.live);
             // A lone number is a run of 1 and pays nothing. Repeats don't lengthen a run: 2, 3,
             // 3, 4 is a run of 3 and adds 45 Chips.
             if (run >= 2) t.chips = sat_add(t.chips, 15 * run);
         }},
    {.id = "stack",
     .hand =
         [](Tally& t, const CharmRef&) {
             // Dead dice don't pay: five live dice add 100 Chips, and with one of them dead it is
             // 80.
             if (t.kind == Kind::three || t.kind == Kind::four || t.kind == Kind::yatzy)
                 t.chips = sat_add(t.chips, 20 * t.live.n);
         }},
    {.id = "doubles",
     .hand =
         [](Tally& t, const CharmRef&) {
             if (t.kind == Kind::pair || t.kind == Kind::twopair) t.mult += 6;
         }},
    {.id = "fourwalls", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.kind == Kind::four, 2); }},
    {.id = "bookkeeper",
     .hand =
         [](Tally& t, const CharmRef&) {
             if (t.upper()) t.chips = sat_add(t.chips, 25);
         }},
    {.id = "shortcount",
     .hand =
         [](Tally& t, const CharmRef&) {
             // Exactly three live dice: a fourth one loses the bonus.
             if (t.upper() && t.live.n == 3) t.mult += 5;
         }},
    {.id = "bonusround",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.upper() && t.st.upper_bonus, 2); },
     .live = [](const Run& run, const CharmSlot&) -> std::string { return run.s.upperBonus ? "×2" : ""; }},
};

}  // namespace

constinit const std::span<const CharmHooks> BOX_CHARMS{ROWS};

}  // namespace tumbra
