// The Rail's odds and offers. The odds are learned from the run: each wager's hits over
// the settled Points, blended with its prior, less the house edge.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "rules/data/rail.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"
#include "rules/stable_hash.hpp"

namespace tumbra {
namespace {

constexpr Int TOUT_TENTHS = 50;      // the Tout's sure thing pays exactly 5 to 1
constexpr double RAIL_FLOOR = 0.02;  // the lowest success rate the odds are worked from
// Settled Points counted at most: far beyond any run, and it keeps the exact odds in 64 bits.
constexpr Int HISTORY_CAP = 1'000'000'000;

// A rational in lowest terms with a positive denominator. The odds are worked out exactly
// in these, so that 0.85 / 0.2 = 4.25 snaps up to 4.3 as the table says, where binary
// reals give 4.2499... and snap down. Every Rail constant is a whole number of hundredths,
// and the history is capped, so no term comes near the 64-bit limit.
struct Ratio {
    Int num = 0;
    Int den = 1;
};

Ratio ratio(Int num, Int den) {
    const Int g = std::gcd(num, den);
    if (g == 0) return {};
    if (den < 0) return {-num / g, -den / g};
    return {num / g, den / g};
}

Ratio whole(Int n) {
    return {n, 1};
}

Ratio hundredths(double x) {
    return ratio(std::llround(x * 100), 100);
}

Ratio operator*(Ratio a, Ratio b) {
    return ratio(a.num * b.num, a.den * b.den);
}

Ratio operator/(Ratio a, Ratio b) {
    return a * Ratio{b.den, b.num};
}

Ratio operator+(Ratio a, Ratio b) {
    return ratio(a.num * b.den + b.num * a.den, a.den * b.den);
}

bool operator<(Ratio a, Ratio b) {
    return a.num * b.den < b.num * a.den;
}

Int history_count(const S& s, std::string_view key) {
    if (!s.run.pts) return 0;
    const auto it = s.run.pts->find(key);
    return it == s.run.pts->end() ? 0 : it->second;
}

// (hits + prior × n) / (points + n), with the prior weighing n Points.
Ratio blended_rate(const S& s, const Data::RailBet& bet) {
    const Int points = std::clamp<Int>(history_count(s, "points"), 0, HISTORY_CAP);
    const Int hits = std::clamp<Int>(history_count(s, bet.id), 0, points);
    const Ratio n = hundredths(Data::RAIL_PRIOR_N);
    return (whole(hits) + hundredths(bet.prior) * n) / (whole(points) + n);
}

// floor(o / 0.1 + 0.5) for odds o above 0: the nearest tenth, halves rounded up.
Int nearest_tenths(Ratio o) {
    return (20 * o.num + o.den) / (2 * o.den);
}

}  // namespace

bool Run::bets_on() const {
    return avail("system:bets") && !s.tutorial.value_or(false);
}

double Run::rail_prob(std::string_view id) const {
    const Data::RailBet* bet = Data::rail(id);
    if (!bet) return 0;
    const Ratio rate = blended_rate(s, *bet);
    return static_cast<double>(rate.num) / static_cast<double>(rate.den);
}

Int Run::rail_pays_tenths(std::string_view id) const {
    const Data::RailBet* bet = Data::rail(id);
    if (!bet) return 0;
    if (const auto tip = s.fx.find("tout"); tip != s.fx.end() && tip->second > 0) return TOUT_TENTHS;
    const Ratio rate = std::max(blended_rate(s, *bet), hundredths(RAIL_FLOOR));
    Ratio o = hundredths(Data::RAIL_EDGE) / rate;
    o = std::clamp(o, hundredths(Data::RAIL_MIN), hundredths(Data::RAIL_MAX));
    // Not clamped again: ON FIRE with the Bookie the odds reach 12 × 1.5 + 1 = 19.
    if (on_fire()) o = o * hundredths(Data::RAIL_FIRE);
    if (has("bookie")) o = o + whole(1);
    return nearest_tenths(o);
}

double Run::rail_pays(std::string_view id) const {
    return static_cast<double>(rail_pays_tenths(id)) / 10;
}

std::array<std::string_view, 2> Run::rail_offers() const {
    const Int worth = std::llround(Data::RAIL_WORTH * 10);
    std::vector<std::string_view> worthwhile;
    for (const Data::RailBet& bet : Data::RAIL)
        if (rail_pays_tenths(bet.id) >= worth) worthwhile.push_back(bet.id);

    if (worthwhile.size() < 2) {
        // The two best odds; equal odds keep the catalogue's order.
        std::vector<std::string_view> all;
        for (const Data::RailBet& bet : Data::RAIL) all.push_back(bet.id);
        std::stable_sort(all.begin(), all.end(), [&](std::string_view a, std::string_view b) {
            return rail_pays_tenths(a) > rail_pays_tenths(b);
        });
        return {all[0], all[1]};
    }

    // Hashed from values that stay put until the pay is collected, so the offers do not
    // change while the cleared screen is rebuilt, and no draw is taken from the run.
    const std::uint64_t c = worthwhile.size();
    const std::uint64_t a = stable_hash({s.ante, Int{s.blind}, s.score, "rail"}) % c;
    const std::uint64_t b = (a + 1 + stable_hash({s.ante, Int{s.blind}, s.money, "rail2"}) % (c - 1)) % c;
    return {worthwhile[a], worthwhile[b]};
}

}  // namespace tumbra
