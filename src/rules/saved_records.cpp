#include "rules/saved_records.hpp"

#include <algorithm>
#include <array>

#include "rules/data/constants.hpp"

namespace tumbra {
namespace {

template <class T>
void put_optional(json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

void put_if(json& j, const char* key, bool present, const json& value) {
    if (present) j[key] = value;
}

// An empty record ({}) and an absent one read the same.
template <class T>
bool load_record_or_empty(const json& j, std::optional<T>& out, bool (*read)(const json&, T&)) {
    if (!j.is_object()) return false;
    if (j.empty()) {
        out.reset();
        return true;
    }
    T value{};
    if (!read(j, value)) return false;
    out = std::move(value);
    return true;
}

void clamp_count(Int& n) {
    n = std::clamp<Int>(n, 0, MAX_SAVED_COUNT);
}

void clamp_count(std::optional<Int>& n) {
    if (n) clamp_count(*n);
}

void clamp_counts(IdMap<Int>& map, Int lowest = 0) {
    for (auto& entry : map) entry.second = std::clamp<Int>(entry.second, lowest, MAX_SAVED_COUNT);
}

bool valid_face_number(int n) {
    return n >= 1 && n <= 6;
}

bool load_last(const json& j, LastScore& last) {
    return Fields(j)
        .opt("name", last.name)
        .opt("id", last.id)
        .opt("chips", last.chips)
        .opt("mult", last.mult)
        .opt("total", last.total)
        .opt("scratch", last.scratch)
        .opt("rerolls", last.rerolls)
        .opt("vals", last.vals)
        .ok();
}

bool load_payout(const json& j, Payout& payout) {
    return Fields(j)
        .opt("blind", payout.blind)
        .opt("stars", payout.stars)
        .opt("perfect", payout.perfect)
        .opt("interest", payout.interest)
        .opt("railId", payout.railId)
        .opt("railStake", payout.railStake)
        .opt("rail", payout.rail)
        .opt("railFix", payout.railFix)
        .ok();
}

bool load_wager(const json& j, RailWager& wager) {
    return Fields(j)
        .opt("id", wager.id)
        .opt("stake", wager.stake)
        .opt("pays", wager.pays)
        .opt("ante", wager.ante)
        .opt("blind", wager.blind)
        .ok();
}

bool load_alley(const json& j, AlleyVisit& visit) {
    return Fields(j).opt("who", visit.who).ok();
}

// A tally without its scratch count is no tally: it reads as absent, and a fresh one is made when needed.
bool load_tally(const json& j, std::optional<PointTally>& out) {
    if (!j.is_object()) return false;
    if (!j.contains("scratch")) {
        out.reset();
        return true;
    }
    PointTally tally;
    if (!Fields(j)
             .opt("scratch", tally.scratch)
             .opt("tumbra", tally.tumbra)
             .opt("straight", tally.straight)
             .opt("upper", tally.upper)
             .ok())
        return false;
    out = tally;
    return true;
}

constexpr std::array<std::string_view, 7> PHASES{"select", "play", "cleared", "shop", "alley", "over", "won"};

}  // namespace

// ---- Writers -------------------------------------------------------------------------

void to_json(json& j, const Die& die) {
    j = json{{"faces", die.faces}, {"mods", die.mods}, {"split", die.split}, {"fi", die.fi},
             {"v", die.v},         {"held", die.held}, {"rr", die.rr}};
}

void to_json(json& j, const CharmSlot& slot) {
    j = json{{"id", slot.id}, {"n", slot.n}};
}

void to_json(json& j, const RunStats& stats) {
    j = json{{"best", stats.best},    {"bestName", stats.bestName}, {"tumbra", stats.tumbra},
             {"stars", stats.stars},  {"perfect", stats.perfect},   {"scratches", stats.scratches},
             {"nights", stats.nights}};
    put_optional(j, "straights", stats.straights);
    put_optional(j, "betsWon", stats.betsWon);
    put_optional(j, "pts", stats.pts);
}

void to_json(json& j, const LastScore& last) {
    j = json{{"name", last.name},   {"id", last.id},           {"chips", last.chips}, {"mult", last.mult},
             {"total", last.total}, {"scratch", last.scratch}, {"vals", last.vals}};
    put_optional(j, "rerolls", last.rerolls);
}

void to_json(json& j, const Payout& payout) {
    j = json{{"blind", payout.blind},
             {"stars", payout.stars},
             {"perfect", payout.perfect},
             {"interest", payout.interest}};
    if (payout.railId) {
        j["railId"] = *payout.railId;
        j["railStake"] = payout.railStake;
        j["rail"] = payout.rail;
    }
    put_if(j, "railFix", payout.railFix, true);
}

void to_json(json& j, const ShopItem& item) {
    j = json{{"type", item.type}, {"price", item.price}};
    put_if(j, "id", !item.id.empty(), item.id);
    put_if(j, "size", item.size > 0, item.size);
    put_if(j, "sold", item.sold, true);
    put_if(j, "free", item.free, true);
}

void to_json(json& j, const Ticket& ticket) {
    j = json{{"type", ticket.type}};
    put_if(j, "cat", !ticket.cat.empty(), ticket.cat);
    put_if(j, "face", !ticket.face.empty(), ticket.face);
}

void to_json(json& j, const RailWager& wager) {
    j = json{{"id", wager.id},
             {"stake", wager.stake},
             {"pays", wager.pays},
             {"ante", wager.ante},
             {"blind", wager.blind}};
}

void to_json(json& j, const PointTally& tally) {
    j = json{{"scratch", tally.scratch},
             {"tumbra", tally.tumbra},
             {"straight", tally.straight},
             {"upper", tally.upper}};
}

void to_json(json& j, const AlleyVisit& visit) {
    j = json{{"who", visit.who}};
}

void to_json(json& j, const S& s) {
    j = json::object();
    j["ante"] = s.ante;
    j["blind"] = s.blind;
    j["phase"] = s.phase;
    j["blindState"] = s.blindState;
    j["endless"] = s.endless;
    j["set"] = s.set;
    j["level"] = s.level;
    j["table"] = s.table;
    j["locked"] = s.locked;
    j["boss"] = s.boss;
    j["nextBoss"] = s.nextBoss;
    j["pastBosses"] = s.pastBosses;
    j["banPick"] = s.banPick;
    j["banned"] = s.banned;
    j["skipTags"] = s.skipTags;
    j["pointScores"] = s.pointScores;
    j["run"] = s.run;
    j["stats"] = s.stats;

    j["score"] = s.score;
    j["used"] = s.used;
    j["levels"] = s.levels;
    j["encore"] = s.encore;
    j["reopened"] = s.reopened;
    j["scratched"] = s.scratched;
    j["lastScratch"] = s.lastScratch;
    j["prevScratch"] = s.prevScratch;
    j["upperPips"] = s.upperPips;
    j["upperPaid"] = s.upperPaid;
    j["upperBonus"] = s.upperBonus;
    j["netUsed"] = s.netUsed;
    j["cheatUsed"] = s.cheatUsed;
    j["fixUsed"] = s.fixUsed;

    j["hands"] = s.hands;
    j["pointTurn"] = s.pointTurn;
    j["rerolls"] = s.rerolls;
    j["rerollsUsed"] = s.rerollsUsed;
    j["breathPoint"] = s.breathPoint;
    put_optional(j, "spotted", s.spotted);
    put_optional(j, "weightedUsed", s.weightedUsed);
    put_optional(j, "streak", s.streak);
    j["last"] = s.last ? json(*s.last) : json::object();
    put_optional(j, "pt", s.pt);

    j["dice"] = s.dice;
    j["relics"] = s.relics;
    j["tricks"] = s.tricks;
    j["money"] = s.money;
    j["payout"] = s.payout ? json(*s.payout) : json::object();
    j["fx"] = s.fx;
    j["shop"] = s.shop;
    j["pack"] = s.pack;
    j["pending"] = s.pending;
    j["freeRestocks"] = s.freeRestocks;
    j["restocks"] = s.restocks;
    put_optional(j, "spent", s.spent);
    put_optional(j, "spentLast", s.spentLast);
    put_optional(j, "rail", s.rail);
    put_optional(j, "railNight", s.railNight);
    put_optional(j, "alley", s.alley);
    put_optional(j, "loan", s.loan);
    put_optional(j, "loanDue", s.loanDue);
    put_optional(j, "loanNote", s.loanNote);
    put_optional(j, "seeded", s.seeded);

    put_optional(j, "tutorial", s.tutorial);
    put_optional(j, "tstep", s.tstep);
    put_optional(j, "script", s.script);
}

// ---- Loaders -------------------------------------------------------------------------

bool load(const json& j, Die& die) {
    Die read;
    if (!Fields(j)
             .req("faces", read.faces)
             .req("mods", read.mods)
             .opt("split", read.split)  // a die saved before split faces existed keeps six plain ones
             .req("fi", read.fi)
             .req("v", read.v)
             .opt("held", read.held)
             .opt("rr", read.rr)
             .ok())
        return false;
    if (read.fi < 0 || read.fi > 5 || !valid_face_number(read.v)) return false;
    if (!std::all_of(read.faces.begin(), read.faces.end(), valid_face_number)) return false;
    die = std::move(read);
    return true;
}

bool load(const json& j, CharmSlot& slot) {
    CharmSlot read;
    if (!Fields(j).req("id", read.id).opt("n", read.n).ok()) return false;
    clamp_count(read.n);
    slot = std::move(read);
    return true;
}

bool load(const json& j, RunStats& stats) {
    RunStats read;
    if (!Fields(j)
             .opt("best", read.best)
             .opt("bestName", read.bestName)
             .opt("tumbra", read.tumbra)
             .opt("stars", read.stars)
             .opt("perfect", read.perfect)
             .opt("scratches", read.scratches)
             .opt("nights", read.nights)
             .opt("straights", read.straights)
             .opt("betsWon", read.betsWon)
             .opt("pts", read.pts)
             .ok())
        return false;
    for (Int* n : {&read.tumbra, &read.stars, &read.perfect, &read.scratches, &read.nights}) clamp_count(*n);
    clamp_count(read.straights);
    clamp_count(read.betsWon);
    if (read.pts) clamp_counts(*read.pts);
    stats = std::move(read);
    return true;
}

bool load(const json& j, ShopItem& item) {
    ShopItem read;
    if (!Fields(j)
             .req("type", read.type)
             .opt("id", read.id)
             .opt("size", read.size)
             .req("price", read.price)
             .opt("sold", read.sold)
             .opt("free", read.free)
             .ok())
        return false;
    clamp_count(read.size);
    clamp_count(read.price);
    item = std::move(read);
    return true;
}

bool load(const json& j, Ticket& ticket) {
    Ticket read;
    if (!Fields(j).req("type", read.type).opt("cat", read.cat).opt("face", read.face).ok()) return false;
    ticket = std::move(read);
    return true;
}

// Reads the run state. Keys that old saves may lack take their start values; the
// keys every rule needs (the counters of the Point, the dice, the card, the charms
// and the shop) must be there.
bool load(const json& j, S& s) {
    S read;
    Fields f(j);
    f.req("ante", read.ante)
        .req("blind", read.blind)
        .req("phase", read.phase)
        .opt("blindState", read.blindState)
        .opt("endless", read.endless)
        .opt("set", read.set)
        .req("level", read.level)
        .opt("table", read.table)
        .opt("locked", read.locked)
        .opt("boss", read.boss)
        .opt("nextBoss", read.nextBoss)
        .opt("pastBosses", read.pastBosses)
        .opt("banPick", read.banPick)
        .opt("banned", read.banned)
        .opt("skipTags", read.skipTags)
        .opt("pointScores", read.pointScores)
        .opt("run", read.run)
        .req("stats", read.stats);
    f.req("score", read.score)
        .opt("used", read.used)
        .req("levels", read.levels)
        .req("encore", read.encore)
        .opt("reopened", read.reopened)
        .opt("scratched", read.scratched)
        .opt("lastScratch", read.lastScratch)
        .opt("prevScratch", read.prevScratch)
        .opt("upperPips", read.upperPips)
        .opt("upperPaid", read.upperPaid)
        .opt("upperBonus", read.upperBonus)
        .opt("netUsed", read.netUsed)
        .opt("cheatUsed", read.cheatUsed)
        .opt("fixUsed", read.fixUsed);
    f.req("hands", read.hands)
        .opt("pointTurn", read.pointTurn)
        .req("rerolls", read.rerolls)
        .req("rerollsUsed", read.rerollsUsed)
        .opt("breathPoint", read.breathPoint)
        .opt("spotted", read.spotted)
        .opt("weightedUsed", read.weightedUsed)
        .opt("streak", read.streak);
    f.req("dice", read.dice)
        .req("relics", read.relics)
        .opt("tricks", read.tricks)
        .req("money", read.money)
        .req("fx", read.fx)
        .req("shop", read.shop)
        .opt("pack", read.pack)
        .opt("pending", read.pending)
        .req("freeRestocks", read.freeRestocks)
        .req("restocks", read.restocks)
        .opt("spent", read.spent)
        .opt("spentLast", read.spentLast)
        .opt("railNight", read.railNight)
        .opt("loan", read.loan)
        .opt("loanDue", read.loanDue)
        .opt("loanNote", read.loanNote)
        .opt("seeded", read.seeded);
    f.opt("tutorial", read.tutorial).opt("tstep", read.tstep).opt("script", read.script);
    if (!f.ok()) return false;

    const auto record = [&](const char* key, auto& out, auto reader) {
        const auto it = j.find(key);
        return it == j.end() || load_record_or_empty(*it, out, reader);
    };
    if (!record("last", read.last, &load_last) || !record("payout", read.payout, &load_payout) ||
        !record("rail", read.rail, &load_wager) || !record("alley", read.alley, &load_alley))
        return false;
    if (const auto it = j.find("pt"); it != j.end() && !load_tally(*it, read.pt)) return false;

    // Values that later rules index by, or that no rule could make.
    if (read.ante < 1 || read.blind < 0 || read.blind > 2 || read.level < 1 || read.level > 6) return false;
    if (std::find(PHASES.begin(), PHASES.end(), read.phase) == PHASES.end()) return false;
    if (read.dice.empty() || read.dice.size() > static_cast<std::size_t>(Data::MAX_DICE)) return false;
    if (read.relics.size() > static_cast<std::size_t>(Data::MAX_RELICS)) return false;

    // Absurd numbers are pinned where the save still means something.
    read.ante = std::min(read.ante, MAX_SAVED_ANTE);
    for (Int* n : {&read.hands, &read.pointTurn, &read.rerolls, &read.rerollsUsed, &read.scratched,
                   &read.upperPips, &read.upperPaid, &read.freeRestocks, &read.restocks})
        clamp_count(*n);
    clamp_count(read.streak);
    clamp_count(read.tstep);
    clamp_counts(read.levels, 1);
    for (IdMap<Int>* map : {&read.encore, &read.reopened, &read.stats, &read.fx}) clamp_counts(*map);

    s = std::move(read);
    return true;
}

}  // namespace tumbra
