// Charms whose counter grows: what they add, how they grow after a box, and the
// strength the charm strip shows. A growing charm scores with its counter as it was
// before the box: the counter moves only once the box is written.
#include "rules/charm_hooks.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

using eval::CharmRef;

bool is(const ScoreResult& t, std::initializer_list<std::string_view> boxes) {
    for (std::string_view box : boxes)
        if (t.cat == box) return true;
    return false;
}

void times_growth(Tally& t, double step, Int n) {
    t.mult *= 1 + step * static_cast<double>(n);
}

constexpr CharmHooks ROWS[] = {
    {.id = "snow",
     .hand = [](Tally& t, const CharmRef& c) { t.mult += 2 * static_cast<double>(c.n); },
     .after = [](const ScoreResult& t) -> Int {
         return is(t, {"three", "full", "four", "yatzy"}) ? 1 : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return plus_text(sat_mul(2, c.n)); }},
    {.id = "shooter",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.25, c.n); },
     .after = [](const ScoreResult& t) -> Int {
         return is(t, {"small", "large"}) ? 1 : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.25, c.n); }},
    {.id = "twins",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.4, c.n); },
     .after = [](const ScoreResult& t) -> Int {
         return is(t, {"pair", "twopair"}) ? 1 : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.4, c.n); }},
    {.id = "tally",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.4, c.n); },
     .after = [](const ScoreResult& t) -> Int {
         return Data::cat(t.cat).upper() && t.idx.size() >= 3 ? 1 : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.4, c.n); }},
    {.id = "crowd",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.2, c.n); },
     .after = [](const ScoreResult& t) -> Int {
         return is(t, {"three", "four", "full"}) ? 1 : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.2, c.n); }},
    // Grows by the length of the run, so a Large Straight of five live dice adds 5.
    {.id = "climber",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.1, c.n); },
     .after = [](const ScoreResult& t) -> Int {
         const int run = Run::_longest_run(t);
         return run >= 3 ? run : 0;
     },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.1, c.n); }},
    // Grows per scoring Glass Face when a box is filled, and its × 3 on Glass Faces is
    // part of the die scoring itself.
    {.id = "blower",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.25, c.n); },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.25, c.n); }},
    // Grows and resets with each box filled; never through the after-scoring hook.
    {.id = "chain",
     .hand = [](Tally& t, const CharmRef& c) { t.mult += 2 * static_cast<double>(c.n); },
     .live = [](const Run&, const CharmSlot& c) { return plus_text(sat_mul(2, c.n)); }},
    // Grows when Heat reaches its cap.
    {.id = "wildfire",
     .hand = [](Tally& t, const CharmRef& c) { times_growth(t, 0.25, c.n); },
     .live = [](const Run&, const CharmSlot& c) { return growth_factor_text(0.25, c.n); }},
    // Grows per trick used.
    {.id = "pawnbroker",
     .hand = [](Tally& t, const CharmRef& c) { t.mult += 3 * static_cast<double>(c.n); },
     .live = [](const Run&, const CharmSlot& c) { return plus_text(sat_mul(3, c.n)); }},
};

}  // namespace

constinit const std::span<const CharmHooks> GROWTH_CHARMS{ROWS};

}  // namespace tumbra
