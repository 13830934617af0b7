/*
 * Converts the remembered runs between RunHistory and the compact "history" object of meta.json.
 * Each reader starts from defaults and goes key by key, so a missing or badly typed value costs
 * only itself, not the rest of the history. The readers share one dropped flag by reference, which
 * is set on a bad value and not cleared here, so the caller can pass the same flag through several
 * reads. The writers build the same short keys back, and add_past_run trims the list in memory
 * before it is saved.
 */
#include "meta/run_history.hpp"

#include <algorithm>
#include <utility>

#include "rules/json_text.hpp"

namespace tumbra {

using nlohmann::json;

namespace {

constexpr int HISTORY_VERSION = 1;
// The same bound as MAX_COUNT in profile.hpp. The shift needs the 64-bit operand, since 53 is past
// the width of a plain int.
constexpr std::int64_t MAX_NUMBER = std::int64_t{1} << 53;

// Readers of one value that note as dropped anything not of its kind.
void read(const json& v, std::int64_t& out, bool& dropped, std::int64_t lo = 0,
          std::int64_t hi = MAX_NUMBER) {
    // The integer test comes on top of the range test, so a value stored as a float, such as 3.0,
    // is dropped. On failure `out` keeps what the caller put there, which is how defaults survive.
    if (auto n = whole_number(v, lo, hi); n && v.is_number_integer())
        out = *n;
    else
        dropped = true;
}
void read(const json& v, std::string& out, bool& dropped) {
    if (v.is_string())
        out = v.get<std::string>();
    else
        dropped = true;
}
void read(const json& v, bool& out, bool& dropped) {
    if (v.is_boolean())
        out = v.get<bool>();
    else
        dropped = true;
}
// The unnamed last parameter only selects this overload: callers pass nullptr, which cannot
// convert to the whole-number reader's bounds. Text that read_day refuses is dropped like a
// non-text.
void read(const json& v, DayNumber& out, bool& dropped, std::nullptr_t) {
    auto day = v.is_string() ? read_day(v.get<std::string>()) : std::nullopt;
    if (day)
        out = *day;
    else
        dropped = true;
}

// A Night's cards as one list: the Night, then total and target of each Point.
json write_night(const NightCards& n) {
    // Night 3 with cards 40 of 50 and 90 of 80 becomes [3, 40, 50, 90, 80].
    json out = json::array({n.night});
    for (const PointCard& p : n.points) {
        out.push_back(p.total);
        out.push_back(p.target);
    }
    return out;
}

std::vector<NightCards> read_nights(const json& v, bool& dropped) {
    std::vector<NightCards> nights;
    if (!v.is_array()) {
        dropped = true;
        return nights;
    }
    for (const json& row : v) {
        // One Night plus pairs always makes an odd length. An empty row has an even length and is
        // refused too, so row[0] below exists.
        if (!row.is_array() || row.size() % 2 != 1) {
            dropped = true;
            continue;
        }
        NightCards n;
        read(row[0], n.night, dropped, 1);
        for (std::size_t i = 1; i + 1 < row.size(); i += 2) {
            PointCard p;
            // A bad number leaves 0 in its half of the card, but the card is still added, so later
            // Points keep their position in the Night.
            read(row[i], p.total, dropped);
            read(row[i + 1], p.target, dropped);
            n.points.push_back(p);
        }
        nights.push_back(std::move(n));
    }
    return nights;
}

json write_nights(const std::vector<NightCards>& nights) {
    json out = json::array();
    for (const NightCards& n : nights) out.push_back(write_night(n));
    return out;
}

// The deal's keys, shared by a past run and the trail: a known key was read into the deal.
bool read_deal_key(const std::string& key, const json& v, SeedDeal& deal, bool& dropped) {
    if (key == "s") {
        read(v, deal.set, dropped);
    } else if (key == "l") {
        // Read through a 64-bit copy because the reader fills that type. The copy starts at the
        // current level, so a bad value changes nothing, and the range 1 to 6 keeps the cast
        // exact.
        std::int64_t level = deal.level;
        read(v, level, dropped, 1, 6);
        deal.level = static_cast<int>(level);
    } else if (key == "t") {
        read(v, deal.table, dropped);
    } else if (key == "seed") {
        // Seeds may be negative, unlike the other numbers, whose lower bound is 0 or 1.
        read(v, deal.seed, dropped, -MAX_NUMBER);
    } else {
        return false;
    }
    return true;
}

void write_deal(const SeedDeal& deal, json& out) {
    out["s"] = deal.set;
    out["l"] = deal.level;
    out["t"] = deal.table;
    out["seed"] = deal.seed;
}

std::optional<PastRun> read_past_run(const json& v, bool& dropped) {
    if (!v.is_object()) {
        dropped = true;
        return std::nullopt;
    }
    PastRun r;
    // What a run gets for any deal key its entry lacks.
    r.deal = {"standard", 1, "standard", 0};
    for (const auto& [key, value] : v.items()) {
        if (read_deal_key(key, value, r.deal, dropped)) continue;
        if (key == "d") {
            read(value, r.date, dropped);
        } else if (key == "w") {
            read(value, r.won, dropped);
        } else if (key == "n") {
            read(value, r.night, dropped, 1);
        } else if (key == "e") {
            read(value, r.endless, dropped);
        } else if (key == "nc") {
            read(value, r.cleared, dropped);
        } else if (key == "p") {
            r.nights = read_nights(value, dropped);
        } else if (key == "f") {
            if (value.is_array() && value.size() == 2) {
                read(value[0], r.card, dropped);
                read(value[1], r.target, dropped);
            } else {
                dropped = true;
            }
        } else if (key == "b") {
            read(value, r.best, dropped);
        } else if (key == "bn") {
            read(value, r.bestName, dropped);
        } else if (key == "r") {
            if (!value.is_array()) dropped = true;
            // A value that is not an array is replaced by an empty one, so the loop does nothing.
            for (const json& id : value.is_array() ? value : json::array()) {
                std::string charm;
                read(id, charm, dropped);
                // An id that was not text leaves the string empty and is skipped, so no blank
                // charm takes a slot.
                if (!charm.empty()) r.charms.push_back(std::move(charm));
            }
        } else if (key == "st") {
            read(value, r.stars, dropped);
        } else if (key == "sc") {
            read(value, r.scratches, dropped);
        } else if (key == "dy") {
            std::string mark;
            read(value, mark, dropped);
            r.daily = mark == "first"   ? DailyMark::first
                      : mark == "retry" ? DailyMark::retry
                                        : DailyMark::none;
        } else {
            r.other[key] = value;
        }
    }
    return r;
}

json write_past_run(const PastRun& r) {
    // Unknown keys go in first, so a known key written below wins over one of the same name.
    // Indexing by key throws on a JSON array or number, hence the object check.
    json out = r.other.is_object() ? r.other : json::object();
    out["d"] = r.date;
    write_deal(r.deal, out);
    // False flags, an empty best name and a run that was not daily are left out; the reader's
    // defaults give them back.
    if (r.won) out["w"] = true;
    out["n"] = r.night;
    if (r.endless) out["e"] = true;
    out["nc"] = r.cleared;
    out["p"] = write_nights(r.nights);
    out["f"] = json::array({r.card, r.target});
    out["b"] = r.best;
    if (!r.bestName.empty()) out["bn"] = r.bestName;
    out["r"] = r.charms;
    out["st"] = r.stars;
    out["sc"] = r.scratches;
    if (r.daily != DailyMark::none) out["dy"] = r.daily == DailyMark::first ? "first" : "retry";
    return out;
}

RunTrail read_trail(const json& v, bool& dropped) {
    RunTrail t;
    if (!v.is_object()) {
        dropped = true;
        return t;
    }
    for (const auto& [key, value] : v.items()) {
        if (read_deal_key(key, value, t.deal, dropped)) continue;
        if (key == "p") t.nights = read_nights(value, dropped);
    }
    return t;
}

json write_trail(const RunTrail& t) {
    json out = json::object();
    write_deal(t.deal, out);
    out["p"] = write_nights(t.nights);
    return out;
}

DailyRecord read_daily(const json& v, bool& dropped) {
    DailyRecord d;
    if (!v.is_object()) {
        dropped = true;
        return d;
    }
    for (const auto& [key, value] : v.items()) {
        if (key == "started") {
            read(value, d.started, dropped, nullptr);
        } else if (key == "tries") {
            read(value, d.tries, dropped);
        } else if (key == "streak") {
            read(value, d.streak, dropped);
        } else if (key == "done") {
            read(value, d.done, dropped, nullptr);
        } else if (key == "best" && value.is_object()) {
            DailyBest b;
            // Each part is optional: one that is absent or bad keeps its DailyBest default while
            // the others are still read.
            if (auto it = value.find("d"); it != value.end()) read(*it, b.date, dropped);
            if (auto it = value.find("n"); it != value.end()) read(*it, b.night, dropped);
            if (auto it = value.find("w"); it != value.end()) read(*it, b.won, dropped);
            if (auto it = value.find("c"); it != value.end()) read(*it, b.card, dropped);
            d.best = b;
        }
    }
    return d;
}

json write_daily(const DailyRecord& d) {
    json out = json::object();
    // NO_DAY is written as no key at all, and the reader, starting from NO_DAY, restores it.
    if (d.started != NO_DAY) out["started"] = day_text(d.started);
    out["tries"] = d.tries;
    out["streak"] = d.streak;
    if (d.done != NO_DAY) out["done"] = day_text(d.done);
    if (d.best)
        out["best"] = {{"d", d.best->date}, {"n", d.best->night}, {"w", d.best->won}, {"c", d.best->card}};
    return out;
}

}  // namespace

void add_past_run(RunHistory& history, PastRun run) {
    // Drops from the front: of 10 Nights the first 2 go. The size check is needed because with
    // fewer than KEPT_NIGHTS the end of the range would lie before its beginning.
    if (run.nights.size() > KEPT_NIGHTS)
        run.nights.erase(run.nights.begin(), run.nights.end() - static_cast<std::ptrdiff_t>(KEPT_NIGHTS));
    history.runs.insert(history.runs.begin(), std::move(run));
    // The new run is already at the front, so the cut falls on the tail: with 101 runs the one at
    // index 100 goes.
    if (history.runs.size() > HISTORY_SIZE) history.runs.resize(HISTORY_SIZE);
}

RunHistory read_history(const json& value, bool& dropped) {
    RunHistory h;
    if (!value.is_object()) {
        dropped = true;
        return h;
    }
    for (const auto& [key, v] : value.items()) {
        if (key == "v") {
            continue;  // written again as this game's version; newer keys stay in `other`
        } else if (key == "runs") {
            if (!v.is_array()) dropped = true;
            // The file holds the newest run first, so stopping at HISTORY_SIZE keeps the newest.
            // Entries past it are still parsed and can still set dropped.
            for (const json& entry : v.is_array() ? v : json::array())
                if (auto run = read_past_run(entry, dropped); run && h.runs.size() < HISTORY_SIZE)
                    h.runs.push_back(std::move(*run));
        } else if (key == "trail") {
            h.trail = read_trail(v, dropped);
        } else if (key == "daily") {
            h.daily = read_daily(v, dropped);
        } else {
            h.other[key] = v;
        }
    }
    return h;
}

json write_history(const RunHistory& h) {
    json out = h.other.is_object() ? h.other : json::object();
    out["v"] = HISTORY_VERSION;
    json runs = json::array();
    for (const PastRun& r : h.runs) runs.push_back(write_past_run(r));
    out["runs"] = std::move(runs);
    out["trail"] = write_trail(h.trail);
    out["daily"] = write_daily(h.daily);
    return out;
}

}  // namespace tumbra
