#pragma once
// The fields of every record of the saved run, each listed once: the writer and the
// reader of run.json both walk these lists. A visitor V offers
//
//   v.req(key, field)                written always; the record is unreadable without it
//   v.opt(key, field [, written])    written always, or only when `written` (an
//                                    std::optional only when set); may be missing
//   v.req_count / v.opt_count(key, field [, lowest])
//                                    the same for counters: values read are pinned to
//                                    lowest..MAX_SAVED_COUNT, so later sums stay in range
//   v.record_or_empty(key, field)    an optional record written as {} when empty
//   v.presence(key, field)           the record is there only when this field is; an
//                                    optional record without it reads as absent

#include <concepts>
#include <type_traits>

#include "rules/run_state.hpp"

namespace tumbra {

// Limits a loaded save is held to, so that later arithmetic stays in range.
inline constexpr Int MAX_SAVED_ANTE = 1'000'000;
inline constexpr Int MAX_SAVED_COUNT = 1'000'000'000;  // turns, levels, counters, prices

template <class R, class T>
concept record_of = std::same_as<std::remove_const_t<R>, T>;

template <class V, record_of<Die> R>
void fields(V& v, R& d) {
    v.req("faces", d.faces);
    v.req("mods", d.mods);
    v.opt("split", d.split);  // a die saved before split faces existed keeps six plain ones
    v.req("fi", d.fi);
    v.req("v", d.v);
    v.opt("held", d.held);
    v.opt("rr", d.rr);
}

template <class V, record_of<CharmSlot> R>
void fields(V& v, R& c) {
    v.req("id", c.id);
    v.opt_count("n", c.n);
}

template <class V, record_of<RunStats> R>
void fields(V& v, R& r) {
    v.opt("best", r.best);
    v.opt("bestName", r.bestName);
    v.opt_count("tumbra", r.tumbra);
    v.opt_count("stars", r.stars);
    v.opt_count("perfect", r.perfect);
    v.opt_count("scratches", r.scratches);
    v.opt_count("nights", r.nights);
    v.opt_count("straights", r.straights);
    v.opt_count("betsWon", r.betsWon);
    v.opt_count("pts", r.pts);
}

template <class V, record_of<LastScore> R>
void fields(V& v, R& l) {
    v.opt("name", l.name);
    v.opt("id", l.id);
    v.opt("chips", l.chips);
    v.opt("mult", l.mult);
    v.opt("total", l.total);
    v.opt("scratch", l.scratch);
    v.opt("rerolls", l.rerolls);
    v.opt("vals", l.vals);
}

template <class V, record_of<Payout> R>
void fields(V& v, R& p) {
    v.opt("blind", p.blind);
    v.opt("stars", p.stars);
    v.opt("perfect", p.perfect);
    v.opt("interest", p.interest);
    // A wager's stake and winnings are saved with it.
    v.opt("railId", p.railId);
    v.opt("railStake", p.railStake, p.railId.has_value());
    v.opt("rail", p.rail, p.railId.has_value());
    v.opt("railFix", p.railFix, p.railFix);
}

template <class V, record_of<ShopItem> R>
void fields(V& v, R& i) {
    v.req("type", i.type);
    v.opt("id", i.id, !i.id.empty());
    v.opt_count("size", i.size, 0, i.size > 0);
    v.req_count("price", i.price);
    v.opt("sold", i.sold, i.sold);
    v.opt("free", i.free, i.free);
}

template <class V, record_of<Ticket> R>
void fields(V& v, R& t) {
    v.req("type", t.type);
    v.opt("cat", t.cat, !t.cat.empty());
    v.opt("face", t.face, !t.face.empty());
}

template <class V, record_of<RailWager> R>
void fields(V& v, R& w) {
    v.opt("id", w.id);
    v.opt("stake", w.stake);
    v.opt("pays", w.pays);
    v.opt("ante", w.ante);
    v.opt("blind", w.blind);
}

template <class V, record_of<PointTally> R>
void fields(V& v, R& t) {
    v.presence("scratch", t.scratch);
    v.opt("tumbra", t.tumbra);
    v.opt("straight", t.straight);
    v.opt("upper", t.upper);
}

template <class V, record_of<AlleyVisit> R>
void fields(V& v, R& a) {
    v.opt("who", a.who);
}

// Keys that old saves may lack take their start values; the keys every rule needs (the
// counters of the Point, the dice, the card, the charms and the shop) must be there.
template <class V, record_of<S> R>
void fields(V& v, R& s) {
    // Progress of the run.
    v.req("ante", s.ante);
    v.req("blind", s.blind);
    v.req("phase", s.phase);
    v.opt("blindState", s.blindState);
    v.opt("endless", s.endless);
    v.opt("set", s.set);
    v.req("level", s.level);
    v.opt("table", s.table);
    v.opt("locked", s.locked);
    v.opt("boss", s.boss);
    v.opt("nextBoss", s.nextBoss);
    v.opt("pastBosses", s.pastBosses);
    v.opt("banPick", s.banPick);
    v.opt("banned", s.banned);
    v.opt("skipTags", s.skipTags);
    v.opt("pointScores", s.pointScores);
    v.opt("run", s.run);
    v.req_count("stats", s.stats);

    // The Night's card.
    v.req("score", s.score);
    v.opt("used", s.used);
    v.req_count("levels", s.levels, 1);
    v.req_count("encore", s.encore);
    v.opt_count("reopened", s.reopened);
    v.opt_count("scratched", s.scratched);
    v.opt("lastScratch", s.lastScratch);
    v.opt("prevScratch", s.prevScratch);
    v.opt_count("upperPips", s.upperPips);
    v.opt_count("upperPaid", s.upperPaid);
    v.opt("upperBonus", s.upperBonus);
    v.opt("netUsed", s.netUsed);
    v.opt("cheatUsed", s.cheatUsed);
    v.opt("fixUsed", s.fixUsed);

    // The current Point and turn.
    v.req_count("hands", s.hands);
    v.opt_count("pointTurn", s.pointTurn);
    v.req_count("rerolls", s.rerolls);
    v.req_count("rerollsUsed", s.rerollsUsed);
    v.opt("breathPoint", s.breathPoint);
    v.opt("spotted", s.spotted);
    v.opt("weightedUsed", s.weightedUsed);
    v.opt_count("streak", s.streak);
    v.record_or_empty("last", s.last);
    v.opt("pt", s.pt);

    // Dice, charms, tricks and money.
    v.req("dice", s.dice);
    v.req("relics", s.relics);
    v.opt("tricks", s.tricks);
    v.req("money", s.money);
    v.record_or_empty("payout", s.payout);
    v.req_count("fx", s.fx);
    v.req("shop", s.shop);
    v.opt("pack", s.pack);
    v.opt("pending", s.pending);
    v.req_count("freeRestocks", s.freeRestocks);
    v.req_count("restocks", s.restocks);
    v.opt("spent", s.spent);
    v.opt("spentLast", s.spentLast);
    v.opt("rail", s.rail);
    v.opt("railNight", s.railNight);
    v.opt("alley", s.alley);
    v.opt("loan", s.loan);
    v.opt("loanDue", s.loanDue);
    v.opt("loanNote", s.loanNote);
    v.opt("seeded", s.seeded);

    // Tutorial.
    v.opt("tutorial", s.tutorial);
    v.opt_count("tstep", s.tstep);
    v.opt("script", s.script);
}

}  // namespace tumbra
