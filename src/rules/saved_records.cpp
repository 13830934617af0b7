/*
 * Turns the records of a run into JSON and back by walking the shared fields() lists with
 * different visitors. Saving goes from to_json through write_record to a Writer; loading goes from
 * load through load_record to a Reader, then through checked(). Nested records come back through
 * the same to_json and load overloads. A record is read into a fresh value and moved to the
 * caller's only when all of it was accepted, so a failed load leaves the target as it was.
 */
#include "rules/saved_records.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "rules/data/constants.hpp"

namespace tumbra {
namespace {

// ---- Counters pinned on reading ------------------------------------------------------

void pin(Int& n, Int lowest) {
    // With lowest 1, a saved -3 becomes 1 and 5,000,000,000 becomes 1,000,000,000. The number is
    // corrected and the save is still accepted.
    n = std::clamp<Int>(n, lowest, MAX_SAVED_COUNT);
}
void pin(std::optional<Int>& n, Int lowest) {
    // An unset optional stays unset, so its readers still see the default for a missing key.
    if (n) pin(*n, lowest);
}
template <class Map>
void pin_values(Map& map, Int lowest) {
    // The entry is taken by reference, since a copy would leave the map unpinned.
    for (auto& entry : map) pin(entry.second, lowest);
}
void pin(IdMap<Int>& map, Int lowest) {
    pin_values(map, lowest);
}
void pin(InsertionMap<Int>& map, Int lowest) {
    pin_values(map, lowest);
}
void pin(BoxMap<Int>& map, Int lowest) {
    pin_values(map, lowest);
}
void pin(std::optional<IdMap<Int>>& map, Int lowest) {
    if (map) pin_values(*map, lowest);
}

// ---- Writing ---------------------------------------------------------------------------

class Writer {
  public:
    // Starting from an empty object makes a record with nothing written come out as {} and not as
    // null.
    explicit Writer(json& j) : j_(j) { j_ = json::object(); }

    template <class T>
    void req(const char* key, const T& field) {
        put(key, field);
    }
    template <class T>
    void opt(const char* key, const T& field, bool written = true) {
        if (written) put(key, field);
    }
    // The unnamed Int is the lowest value, which matters just to the Reader; counters are written
    // unpinned.
    template <class T>
    void req_count(const char* key, const T& field, Int = 0) {
        put(key, field);
    }
    template <class T>
    void opt_count(const char* key, const T& field, Int = 0, bool written = true) {
        if (written) put(key, field);
    }
    template <class T>
    void record_or_empty(const char* key, const std::optional<T>& field) {
        // The key is written even when the record is unset, whereas put() leaves out the key of an
        // unset optional.
        j_[key] = field ? json(*field) : json::object();
    }
    template <class T>
    void presence(const char* key, const T& field) {
        put(key, field);
    }

  private:
    template <class T>
    void put(const char* key, const T& field) {
        j_[key] = field;
    }
    template <class T>
    void put(const char* key, const std::optional<T>& field) {
        if (field) j_[key] = *field;
    }
    template <class V>
    void put(const char* key, const InsertionMap<V>& map) {
        put_map(key, map);
    }
    template <class V>
    void put(const char* key, const BoxMap<V>& map) {
        put_map(key, map);
    }
    template <class Map>
    void put_map(const char* key, const Map& map) {
        // Entries are copied one by one with the id made a std::string. The json object sorts its
        // keys, so an InsertionMap loses its order here; Run::save_text writes the order of stats
        // back.
        json object = json::object();
        for (const auto& [id, value] : map) object[std::string(id)] = value;
        j_[key] = std::move(object);
    }

    json& j_;
};

template <class R>
void write_record(json& j, const R& record) {
    Writer w(j);
    fields(w, record);
}

// ---- Reading ---------------------------------------------------------------------------

template <class R>
concept saved_record = requires(Writer& w, const R& r) {
    fields(w, r);
};

// Finds a record's presence field, if it has one.
class PresenceFinder {
  public:
    template <class T>
    void req(const char*, T&) {}
    template <class T>
    void opt(const char*, T&, bool = true) {}
    template <class T>
    void req_count(const char*, T&, Int = 0) {}
    template <class T>
    void opt_count(const char*, T&, Int = 0, bool = true) {}
    template <class T>
    void record_or_empty(const char*, T&) {}
    template <class T>
    void presence(const char* key, T&) {
        // Keeps the first presence key; found stays null for a record without one.
        if (!found) found = key;
    }
    const char* found = nullptr;
};

template <class R>
const char* presence_key() {
    // The field list is walked once per record type on a default record, and the answer is kept.
    // For PointTally it is "scratch".
    static const char* const key = [] {
        R probe{};
        PresenceFinder finder;
        fields(finder, probe);
        return finder.found;
    }();
    return key;
}

template <saved_record R>
bool load_record(const json& j, R& out);

// An optional record reads as absent from {} and, for a record with a presence field,
// from an object without it.
template <saved_record R>
bool read_value(const json& j, std::optional<R>& out) {
    if (!j.is_object()) return false;
    const char* key = presence_key<R>();
    // For PointTally, {"upper": 3} reads as absent because "scratch" is missing, while {"scratch":
    // 0} reads as a record. Either way the read succeeds; a value that is not an object fails.
    if (j.empty() || (key && !j.contains(key))) {
        out.reset();
        return true;
    }
    R value{};
    if (!load_record(j, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool read_value(const json& j, T& out) {
    return load(j, out);
}

// Reads the fields of one JSON object and remembers failure: after the first one, later reads do
// nothing and ok() stays false. A missing optional key is no failure and leaves the field at its
// default.
class Reader {
  public:
    explicit Reader(const json& j) : j_(j), ok_(j.is_object()) {}

    template <class T>
    void req(const char* key, T& field) {
        read(key, field, true);
    }
    template <class T>
    void opt(const char* key, T& field, bool = true) {
        read(key, field, false);
    }
    template <class T>
    void req_count(const char* key, T& field, Int lowest = 0) {
        // Pinned only after a successful read, so a default is never altered.
        if (read(key, field, true)) pin(field, lowest);
    }
    template <class T>
    void opt_count(const char* key, T& field, Int lowest = 0, bool = true) {
        if (read(key, field, false)) pin(field, lowest);
    }
    template <class T>
    void record_or_empty(const char* key, T& field) {
        read(key, field, false);
    }
    template <class T>
    void presence(const char* key, T& field) {
        // Not required at this point: for an optional record, read_value has already tested for
        // this key.
        read(key, field, false);
    }
    bool ok() const { return ok_; }

  private:
    // True when the field was read.
    template <class T>
    bool read(const char* key, T& field, bool required) {
        if (!ok_) return false;
        const auto it = j_.find(key);
        if (it == j_.end()) {
            // Only a missing required key fails the record. The return is false in both cases,
            // which tells the counters to skip pinning.
            ok_ = !required;
            return false;
        }
        ok_ = read_value(*it, field);
        return ok_;
    }

    const json& j_;
    bool ok_;
};

bool valid_face_number(int n) {
    return n >= 1 && n <= 6;
}

// Values that later rules index by, or that no rule could make.
bool checked(const Die& d) {
    // fi indexes the six entries of faces, mods and split, hence 0..5, while the numbers shown run
    // 1..6.
    return d.fi >= 0 && d.fi <= 5 && valid_face_number(d.v) &&
           std::all_of(d.faces.begin(), d.faces.end(), valid_face_number);
}
// Takes S by non-const reference because it also corrects the Night: ante 0 is refused, but
// 5,000,000 is lowered to 1,000,000.
bool checked(S& s) {
    if (s.ante < 1 || s.blind < 0 || s.blind > 2 || s.level < 1 || s.level > 6) return false;
    if (s.dice.empty() || s.dice.size() > static_cast<std::size_t>(Data::MAX_DICE)) return false;
    if (s.relics.size() > static_cast<std::size_t>(Data::MAX_RELICS)) return false;
    s.ante =
        std::min(s.ante, MAX_SAVED_ANTE);  // an absurd Night is pinned where the save still means something
    return true;
}
// Accepts the records without rules of their own. A const S would land here too and skip its
// checks, so load_record passes its non-const local.
template <class R>
bool checked(const R&) {
    return true;
}

template <saved_record R>
bool load_record(const json& j, R& out) {
    R read{};
    Reader r(j);
    fields(r, read);
    if (!r.ok() || !checked(read)) return false;
    out = std::move(read);
    return true;
}

}  // namespace

void to_json(json& j, Phase phase) {
    j = std::string(phase_word(phase));
}
// An unknown word fails the load and leaves phase unchanged.
bool load(const json& j, Phase& phase) {
    std::string word;
    if (!load(j, word)) return false;
    const std::optional<Phase> named = phase_named(word);
    if (named) phase = *named;
    return named.has_value();
}

// The JSON library finds these overloads by argument type, which is how a vector of dice inside S
// is written record by record.
void to_json(json& j, const Die& die) {
    write_record(j, die);
}
void to_json(json& j, const CharmSlot& slot) {
    write_record(j, slot);
}
void to_json(json& j, const RunStats& stats) {
    write_record(j, stats);
}
void to_json(json& j, const LastScore& last) {
    write_record(j, last);
}
void to_json(json& j, const Payout& payout) {
    write_record(j, payout);
}
void to_json(json& j, const ShopItem& item) {
    write_record(j, item);
}
void to_json(json& j, const Ticket& ticket) {
    write_record(j, ticket);
}
void to_json(json& j, const RailWager& wager) {
    write_record(j, wager);
}
void to_json(json& j, const PointTally& tally) {
    write_record(j, tally);
}
void to_json(json& j, const AlleyVisit& visit) {
    write_record(j, visit);
}
void to_json(json& j, const S& s) {
    write_record(j, s);
}

// These overloads share the name load with the one for plain values, so the general read_value can
// call it whatever the field's type.
bool load(const json& j, Die& die) {
    return load_record(j, die);
}
bool load(const json& j, CharmSlot& slot) {
    return load_record(j, slot);
}
bool load(const json& j, RunStats& stats) {
    return load_record(j, stats);
}
bool load(const json& j, LastScore& last) {
    return load_record(j, last);
}
bool load(const json& j, Payout& payout) {
    return load_record(j, payout);
}
bool load(const json& j, ShopItem& item) {
    return load_record(j, item);
}
bool load(const json& j, Ticket& ticket) {
    return load_record(j, ticket);
}
bool load(const json& j, RailWager& wager) {
    return load_record(j, wager);
}
bool load(const json& j, PointTally& tally) {
    return load_record(j, tally);
}
bool load(const json& j, AlleyVisit& visit) {
    return load_record(j, visit);
}
bool load(const json& j, S& s) {
    return load_record(j, s);
}

}  // namespace tumbra
