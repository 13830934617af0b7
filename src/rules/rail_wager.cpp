// A Rail wager's life: placed on the cleared screen, riding on the next Point, settled
// into that Point's pay when it is cleared. Every scored box feeds the Point's tally,
// whether or not a wager rides, because the tally also teaches the odds.

#include <cmath>

#include "rules/data/boxes.hpp"
#include "rules/data/rail.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

constexpr Int UPPER_TO_HIT = 3;  // upper boxes the Top Shelf needs

bool wager_open(const S& s) {
    return s.rail.has_value();
}

bool rides_on_current_point(const S& s) {
    return wager_open(s) && s.rail->ante == s.ante && s.rail->blind == s.blind;
}

// stake × pays, rounded half away from zero. The odds are held to tenths, so the sum is
// worked in whole tenths of a dollar: $5 at 2.8 pays exactly $14, $5 at 2.1 pays $11.
Int winnings(const RailWager& wager) {
    const Int tenths = sat_from_double(std::round(wager.pays * 10));
    const Int owed = sat_mul(wager.stake, tenths);
    const Int half_up = owed >= 0 ? sat_add(owed, 5) : sat_sub(owed, 5);
    return half_up / 10;
}

}  // namespace

Int Run::rail_night() const {
    return s.blind == 2 ? sat_add(s.ante, 1) : s.ante;
}

bool Run::rail_used_tonight() const {
    return s.railNight.value_or(-1) == rail_night();
}

bool Run::can_rail(Int stake) const {
    return bets_on() && s.phase == Phase::Cleared && !wager_open(s) && !rail_used_tonight() && stake > 0 &&
           sat_add(s.money, payout_total()) >= stake;
}

bool Run::place_rail(std::string_view id, Int stake) {
    const StateWrite writes(eval_cache);
    if (!Data::rail(id) || !can_rail(stake)) return false;
    // The pay is added by the collect or skip that follows, so money may dip below 0 until then.
    s.money = sat_sub(s.money, stake);
    RailWager wager;
    wager.id = std::string(id);
    wager.stake = stake;
    wager.pays = rail_pays(id);
    wager.ante = rail_night();
    wager.blind = s.blind == 2 ? 0 : s.blind + 1;
    s.railNight = wager.ante;
    s.rail = std::move(wager);
    if (const auto tip = s.fx.find("tout"); tip != s.fx.end() && tip->second > 0) --tip->second;
    return true;
}

bool Run::rail_riding() const {
    return rides_on_current_point(s) && s.phase == Phase::Play;
}

Run::RailStatus Run::rail_status() const {
    if (!rail_riding()) return {};
    const std::string_view id = s.rail->id;
    const PointTally tally = s.pt.value_or(PointTally{});
    if (id == "flawless")
        return tally.scratch > 0 ? RailStatus{"lost", "SCRATCHED"} : RailStatus{"open", "CLEAN SO FAR"};
    if (id == "ahead") return {"open", s.score >= pace() ? "AHEAD" : "BEHIND"};
    if (_rail_hit(id)) return {"won", "HIT!"};
    if (id == "upper3") return {"open", std::to_string(tally.upper) + " / 3"};
    return {"open", "NOT YET"};
}

PointTally& Run::_pt() {
    const StateWrite writes(eval_cache);
    if (!s.pt) s.pt = PointTally{};
    return *s.pt;
}

void Run::_rail_track(std::string_view box, Int total, bool scratch, Int dice) {
    const StateWrite writes(eval_cache);
    PointTally& tally = _pt();
    // A zero total counts as a scratch here even when a charm kept the box open.
    const bool scratched = scratch || total <= 0;
    if (scratched) tally.scratch = sat_add(tally.scratch, 1);
    if (box == "yatzy" && total > 0) tally.tumbra = true;
    if ((box == "small" || box == "large") && total > 0) tally.straight = true;
    if (Data::cat(box).upper() && !scratched && dice >= 3) tally.upper = sat_add(tally.upper, 1);
}

bool Run::_rail_hit(std::string_view id) const {
    const PointTally tally = s.pt.value_or(PointTally{});
    if (id == "flawless") return tally.scratch == 0;
    if (id == "tumbra") return tally.tumbra;
    if (id == "straight") return tally.straight;
    if (id == "upper3") return tally.upper >= UPPER_TO_HIT;
    if (id == "ahead") return s.score >= pace();  // on the Pit Boss Point the pace is the target
    return false;
}

void Run::_settle_rail() {
    const StateWrite writes(eval_cache);
    IdMap<Int>& history = s.run.pts ? *s.run.pts : s.run.pts.emplace();
    Int& points = history["points"];
    points = sat_add(points, 1);
    for (const Data::RailBet& bet : Data::RAIL)
        if (_rail_hit(bet.id)) {
            Int& hits = history[std::string(bet.id)];
            hits = sat_add(hits, 1);
        }

    if (rides_on_current_point(s)) {
        Payout& pay = s.payout ? *s.payout : s.payout.emplace();
        bool won = _rail_hit(s.rail->id);
        if (!won && has("fix") && !s.fixUsed) {
            won = true;
            s.fixUsed = true;
            pay.railFix = true;
        }
        pay.railId = s.rail->id;
        pay.railStake = s.rail->stake;
        pay.rail = won ? winnings(*s.rail) : 0;
        if (won) s.run.betsWon = sat_add(s.run.betsWon.value_or(0), 1);
        s.rail.reset();
    } else if (wager_open(s) &&
               (s.rail->ante < s.ante || (s.rail->ante == s.ante && s.rail->blind < s.blind))) {
        s.rail.reset();  // its Point went by without being settled
    }
    s.pt.reset();
}

}  // namespace tumbra
