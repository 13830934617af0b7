// Charms that act once per box by the state of the run: money, Heat, the turn, the card.
#include <algorithm>

#include "rules/charm_hooks.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

using eval::CharmRef;

// Shared by the scoring hook and the strip's text, so both apply the same step and cap. The
// division drops the remainder: $8 gives 2, and from $45 on the result stays at 15.
Int piggy(Int money) {
    return std::min<Int>(15, money / 3);
}

// Scoring hooks read the evaluation's state in t.st, while live hooks read the Run directly, so a
// rule with both is written twice and both sides must change together, like the limit of 8 in
// bigspender. There, value_or(0) makes a missing amount count as nothing spent. topheavy tests for
// empty dice because back() on an empty container is undefined. With Heat at 3, kindling adds 12
// Mult, inferno 6 Mult and slowburn 30 Chips. In savings, $23 gives +4, and the cap of +5 is
// reached at $25.
constexpr CharmHooks ROWS[] = {
    {.id = "piggy",
     .hand = [](Tally& t, const CharmRef&) { t.mult += static_cast<double>(piggy(t.st.money)); },
     .live = [](const Run& run, const CharmSlot&) { return plus_text(piggy(run.s.money)); }},
    {.id = "savings",
     .hand = [](Tally& t,
                const CharmRef&) { t.mult += static_cast<double>(std::min<Int>(5, t.st.money / 5)); }},
    {.id = "steady", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.rerolls_used == 0, 3); }},
    {.id = "lastcall", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.hands == 1, 2); }},
    {.id = "clean", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.scratched == 0, 1.5); }},
    {.id = "closer", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.open_boxes == 1, 3); }},
    {.id = "early", .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.point_turn == 0, 2); }},
    {.id = "kindling",
     .hand = [](Tally& t, const CharmRef&) { t.mult += 4 * static_cast<double>(t.st.heat); },
     .live = [](const Run& run, const CharmSlot&) { return plus_text(sat_mul(4, run.heat())); }},
    {.id = "inferno",
     .hand = [](Tally& t, const CharmRef&) { t.mult += 2 * static_cast<double>(t.st.heat); },
     .live = [](const Run& run, const CharmSlot&) { return plus_text(sat_mul(2, run.heat())); }},
    {.id = "slowburn",
     .hand = [](Tally& t, const CharmRef&) { t.chips = sat_add(t.chips, sat_mul(10, t.st.heat)); },
     .live = [](const Run& run, const CharmSlot&) { return plus_text(sat_mul(10, run.heat())); }},
    {.id = "firestarter",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.on_fire, 2); },
     .live = [](const Run& run, const CharmSlot&) -> std::string { return run.on_fire() ? "×2" : ""; }},
    {.id = "backdraft",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.prev_scratch, 1.5); },
     .live = [](const Run& run, const CharmSlot&) -> std::string { return run.s.prevScratch ? "×1.5" : ""; }},
    {.id = "bigspender",
     .hand = [](Tally& t, const CharmRef&) { times_if(t, t.st.spent_last >= 8, 1.5); },
     .live = [](const Run& run, const CharmSlot&) -> std::string {
         return run.s.spentLast.value_or(0) >= 8 ? "×1.5" : "";
     }},
    // The right-most die, whether it scores or not.
    {.id = "topheavy",
     .hand = [](Tally& t, const CharmRef&) { t.mult += t.st.last_showing; },
     .live = [](const Run& run, const CharmSlot&) -> std::string {
         return run.s.phase == Phase::Play && !run.s.dice.empty() ? plus_text(run.s.dice.back().v) : "";
     }},
    // Upper boxes with an entry this Night, scratches included.
    {.id = "collector",
     .hand = [](Tally& t, const CharmRef&) { t.mult += static_cast<double>(t.st.uppers_filled); },
     .live = [](const Run& run, const CharmSlot&) { return plus_text(uppers_filled(run.s)); }},
    {.id = "sleeve", .hand = [](Tally& t, const CharmRef&) { t.mult += static_cast<double>(t.st.tricks); }},
};

}  // namespace

// ROWS has static storage, so the span stays valid for the whole program. The unnamed namespace
// keeps the name ROWS private, which lets each hook file have its own.
constinit const std::span<const CharmHooks> RUN_CHARMS{ROWS};

}  // namespace tumbra
