// Charms that act on each scoring of a die.
#include "rules/charm_hooks.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

using eval::CharmRef;
using eval::DieFacts;
using eval::Mod;

// A hook runs per scoring, so a die that scores twice pays twice: boxcars then gives +10 Mult for
// one 6. Rows that test v follow the number the die counts as, rows that test u only its upgrade,
// so several rows can pay for the same die. Factors compound: two scored 1s give snake 1.2 × 1.2 =
// 1.44.
constexpr CharmHooks ROWS[] = {
    {.id = "boxcars",
     .die =
         [](Tally& t, const CharmRef&, int v, Mod, const DieFacts&) {
             if (v == 6) t.mult += 5;
         }},
    {.id = "odd",
     .die =
         [](Tally& t, const CharmRef&, int v, Mod, const DieFacts&) {
             if (v % 2 != 0) t.mult += 3;
         }},
    {.id = "even",
     .die =
         [](Tally& t, const CharmRef&, int v, Mod, const DieFacts&) {
             if (v % 2 == 0) t.mult += 3;
         }},
    {.id = "gambler",
     .die =
         [](Tally& t, const CharmRef&, int, Mod, const DieFacts& d) {
             if (d.rr) t.mult += 2;
         }},
    {.id = "snake",
     .die = [](Tally& t, const CharmRef&, int v, Mod, const DieFacts&) { times_if(t, v == 1, 1.2); }},
    {.id = "crimson",
     .die = [](Tally& t, const CharmRef&, int, Mod u, const DieFacts&) { times_if(t, u == Mod::mult, 1.3); }},
    {.id = "pockets",
     .die =
         [](Tally& t, const CharmRef&, int v, Mod, const DieFacts&) {
             if (v >= 5) t.chips = sat_add(t.chips, 30);
         }},
    {.id = "tinker",
     .die =
         [](Tally& t, const CharmRef&, int, Mod u, const DieFacts&) {
             // Any upgrade counts, so this comes on top of the rows for a single kind: a glass die
             // gets these 20 Chips and also tempered's +1 Mult.
             if (u != Mod::none) t.chips = sat_add(t.chips, 20);
         }},
    // Whichever of its numbers the split face counts as.
    {.id = "twofaced",
     .die =
         [](Tally& t, const CharmRef&, int, Mod, const DieFacts& d) {
             // The straightener rule leaves a split face only its own number, so the bonus is off
             // while it holds.
             if (d.split != eval::Split::none && !t.st.straightener) t.mult += 2;
         }},
    {.id = "tempered",
     .die =
         [](Tally& t, const CharmRef&, int, Mod u, const DieFacts&) {
             if (u == Mod::glass) t.mult += 1;
         }},
    {.id = "mint",
     .die =
         [](Tally& t, const CharmRef&, int, Mod u, const DieFacts&) {
             if (u == Mod::gold) t.mult += 4;
         }},
};

}  // namespace

constinit const std::span<const CharmHooks> DIE_CHARMS{ROWS};

}  // namespace tumbra
