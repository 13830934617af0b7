#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "rules/data/bosses.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/points.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

// The Pit Boss Point weighs more from Silver on; The Wall raises only that part.
constexpr double SILVER_BOSS_WEIGHT = 2.5;
constexpr double WALL_FACTOR = 1.3;
constexpr double HIGH_STAKES = 2.0;
constexpr double LEVEL_5_FACTOR = 1.25;
constexpr Int BASE_INTEREST_CAP = 5;
constexpr Int GOLDEN_INTEREST_CAP = 8;
constexpr Int SAVINGS_INTEREST = 3;
constexpr Int DOLLARS_PER_INTEREST = 5;

// Nights are counted from 1; anything lower is read as Night 1.
Int night_number(Int a) {
    return std::max<Int>(a, 1);
}

// The catalogue's row for a Night: every endless Night uses Night 8's.
std::size_t capped_night_index(Int a) {
    return static_cast<std::size_t>(std::min<Int>(night_number(a), Data::FINAL_ANTE) - 1);
}

// 2.5^k as 5^k / 2^k: 5^k is a whole number, exact in 128 bits up to k = 54, and turning
// it into a real and halving it k times round the same in every build, where a library's
// pow may differ in the last bit and move an endless Night's target.
static_assert(Data::ENDLESS_GROWTH == 2.5);
constexpr Int EXACT_GROWTH_STEPS = 54;

double endless_growth(Int k) {
    __extension__ using u128 = unsigned __int128;
    u128 fives = 1;
    for (Int i = 0; i < k; ++i) fives *= 5;
    return std::ldexp(static_cast<double>(fives), static_cast<int>(-k));
}

int point_index(int b) {
    return std::clamp(b, 0, 2);
}

}  // namespace

Int Run::ante_base(Int a) {
    a = night_number(a);
    if (a <= Data::FINAL_ANTE) return Data::ANTES[capped_night_index(a)];
    const Int k = a - Data::FINAL_ANTE;
    if (k > EXACT_GROWTH_STEPS) return INT_HIGH;  // pinned many Nights before
    const double base = static_cast<double>(Data::ANTES.back()) * endless_growth(k);
    return sat_from_double(std::round(base));
}

Int Run::target_of(Int a, int b, std::string_view boss_id) const {
    a = night_number(a);
    b = point_index(b);
    double x = 0;
    for (int k = 0; k <= b; ++k) {
        double part = Data::BLINDS[static_cast<std::size_t>(k)].x;
        if (k == 2) {
            if (lvl(3)) part = SILVER_BOSS_WEIGHT;
            if (boss_id == "wall") part *= WALL_FACTOR;
        }
        x += part;
    }
    const double n = Data::NIGHT_SCALE[capped_night_index(a)];
    const Int climb_night = std::min<Int>(a, Data::FINAL_ANTE);
    const double l = lvl(3) && a > 4 ? 1 + Data::LATE_CLIMB * static_cast<double>(climb_night - 4) : 1;
    const double stakes = table() == "highstakes" ? HIGH_STAKES : 1;
    const double level_5 = lvl(5) ? LEVEL_5_FACTOR : 1;
    // Multiplied in this order: the rounding of the published targets depends on it.
    const double t = static_cast<double>(ante_base(a)) * x * Data::POINT_SCALE * n * l * stakes * level_5;
    return sat_from_double(std::round(t));
}

Int Run::target() const {
    return target_of(s.ante, 2, s.boss);
}

Int Run::pace() const {
    return target_of(s.ante, s.blind, s.boss);
}

std::string_view Run::blind_name(int b) const {
    if (point_index(b) == 2) {
        if (const Data::Boss* row = Data::boss(s.boss)) return row->name;
    }
    return Data::BLINDS[static_cast<std::size_t>(point_index(b))].name;
}

std::string_view Run::blind_name() const {
    return blind_name(s.blind);
}

Int Run::blind_pay(int b) const {
    const Int pay = Data::BLINDS[static_cast<std::size_t>(point_index(b))].pay;
    return lvl(2) ? pay - 1 : pay;
}

std::string Run::boss_desc(std::string_view id) const {
    if (id == "ban" && s.boss == "ban" && !s.banPick.empty())
        return std::string(Data::cat(s.banPick).name) +
               " is closed for the final stretch. Fill it early to dodge";
    const Data::Boss* row = Data::boss(id);
    return row ? std::string(row->desc) : std::string{};
}

Int Run::interest_cap() const {
    Int cap = s.set == "golden" ? GOLDEN_INTEREST_CAP : BASE_INTEREST_CAP;
    if (has("savings")) cap += SAVINGS_INTEREST;
    if (has("vault")) cap *= 2;
    return cap;
}

Int Run::interest() const {
    // Money is never below $0 when a Point ends; a negative purse would earn nothing rather than cost.
    return std::min(interest_cap(), std::max<Int>(0, s.money) / DOLLARS_PER_INTEREST);
}

Int Run::payout_total() const {
    if (!s.payout) return 0;
    const Payout& p = *s.payout;
    return sat_add(sat_add(sat_add(p.blind, p.stars), p.interest), p.rail);
}

}  // namespace tumbra
