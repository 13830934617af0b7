/*
 * Turns the text of a profile file into a Profile and back. Reading starts with a strict parse, or
 * a salvage when that fails, then walks the top-level keys and hands each to a reader that checks
 * its type and range. The readers here share one dropped flag, which they set but do not clear, so
 * a loss in one is still known at the end. A bad value costs only itself or its section, not the
 * whole read. Unknown top-level keys travel with the profile and are written back, so they outlast
 * a load and save.
 */
#include "meta/profile.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "meta/salvage_json.hpp"
#include "meta/settings_table.hpp"
#include "rules/json_text.hpp"

namespace tumbra {

using nlohmann::json;

namespace {

// Highest level that maxLevel may hold when read; anything above it is noted as dropped.
constexpr int MAX_LEVEL = 6;

// A count within [lo, hi]; notes as dropped a value that is not a number or that had to be cut or
// held within the range.
std::optional<std::int64_t> read_count(const json& value, std::int64_t lo, std::int64_t hi, bool& dropped) {
    auto n = whole_number(value, lo, hi);
    // A float is compared as a double, so 3.0 passes as an exact 3 while 2.5 does not. A value
    // that had to change still returns its adjusted number; only the flag tells the caller that
    // something was lost.
    const bool exact =
        n && (value.is_number_float() ? static_cast<double>(*n) == value.get<double>() : value == json(*n));
    if (!exact) dropped = true;
    return n;
}

// An object of id → true; entries holding anything else are dropped.
IdSet read_ids(const json& value, bool& dropped) {
    IdSet ids;
    if (!value.is_object()) {
        dropped = true;
        return ids;
    }
    for (const auto& [id, flag] : value.items()) {
        if (flag.is_boolean() && flag.get<bool>())
            ids.insert(id);
        else
            dropped = true;
    }
    return ids;
}

json write_ids(const IdSet& ids) {
    json out = json::object();
    for (const auto& id : ids) out[id] = true;
    return out;
}

// The counters of "totals" by their key in the file.
constexpr std::pair<std::string_view, std::int64_t Totals::*> TOTAL_COUNTS[] = {
    {"runs", &Totals::runs},   {"nights", &Totals::nights},   {"tumbra", &Totals::tumbra},
    {"stars", &Totals::stars}, {"perfect", &Totals::perfect}, {"best", &Totals::best},
};

// Gives a pointer to the matching member, or null for a name outside the table, which read_totals
// takes as a counter to keep under its own key.
std::int64_t Totals::*total_count(std::string_view key) {
    for (const auto& [name, count] : TOTAL_COUNTS)
        if (name == key) return count;
    return nullptr;
}

Totals read_totals(const json& value, bool& dropped) {
    Totals t;
    if (!value.is_object()) {
        dropped = true;
        return t;
    }
    for (const auto& [key, entry] : value.items()) {
        if (key == "bestName") {
            if (entry.is_string())
                t.bestName = entry.get<std::string>();
            else
                dropped = true;
        } else if (auto count = total_count(key)) {
            // A known counter that cannot be read becomes 0, whereas an unknown one that cannot be
            // read is left out altogether.
            t.*count = read_count(entry, 0, MAX_COUNT, dropped).value_or(0);
        } else if (auto n = read_count(entry, 0, MAX_COUNT, dropped)) {
            t.other.emplace(key, *n);
        }
    }
    return t;
}

json write_totals(const Totals& t) {
    json out = json::object();
    // Unknown counters go in first, so the known fields written after them win if a name is in
    // both.
    for (const auto& [key, n] : t.other) out[key] = n;
    for (const auto& [key, count] : TOTAL_COUNTS) out[std::string(key)] = t.*count;
    out["bestName"] = t.bestName;
    return out;
}

// A boolean, or nothing (noted as dropped) for any other value.
std::optional<bool> read_flag(const json& value, bool& dropped) {
    if (value.is_boolean()) return value.get<bool>();
    dropped = true;
    return std::nullopt;
}

// A setting with steps: a whole number, moved to the nearest step it offers.
std::optional<int> read_step(const Setting& row, const json& value, bool& dropped) {
    using Limits = std::numeric_limits<int>;
    // The range is tested in 64 bits before narrowing: 3000000000 would not fit an int. A whole
    // number written as a float, such as 2.0, is refused too. Moving a value to its nearest step
    // does not count as a loss.
    if (value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
        value.get<std::int64_t>() <= Limits::max())
        return nearest_step(row, value.get<int>());
    dropped = true;
    return std::nullopt;
}

// Kinds are not checked against a list, so one this code does not know is kept and written back. A
// damaged kind is dropped without touching the others.
void read_found(const json& value, Profile& p, bool& dropped) {
    if (!value.is_object()) {
        dropped = true;
        return;
    }
    for (const auto& [kind, ids] : value.items()) {
        if (ids.is_object())
            p.found[kind] = read_ids(ids, dropped);
        else
            dropped = true;
    }
}

void read_settings(const json& value, Profile& p, bool& dropped) {
    // The defaults go as soon as the file has a "settings" key, even a damaged one. A switch left
    // out of the file then has no entry here, and Meta::setting falls back on the initial value in
    // its table row.
    p.settings.clear();
    if (!value.is_object()) {
        dropped = true;
        return;
    }
    for (const auto& [name, stored] : value.items()) {
        const Setting* row = find_setting(name);
        // A name missing from the settings table is treated as a switch: an unknown boolean is
        // kept, while an unknown number is dropped and noted.
        if (row && !row->is_switch()) {
            if (auto step = read_step(*row, stored, dropped)) p.values.emplace(name, *step);
        } else if (auto flag = read_flag(stored, dropped)) {
            p.settings.emplace(name, *flag);
        }
    }
}

// Fills the profile from the file's keys; each known key replaces its default whole. Whatever is
// dropped or replaced by its default is noted, so the file is kept aside before it is rewritten.
void read_keys(const json& file, Profile& p, bool& dropped) {
    for (const auto& [key, value] : file.items()) {
        if (key == "wins") {
            p.wins = read_count(value, 0, MAX_COUNT, dropped).value_or(0);
        } else if (key == "bestAnte") {
            p.bestAnte = read_count(value, 0, MAX_COUNT, dropped).value_or(0);
        } else if (key == "maxLevel") {
            // The lowest level is 1, not 0, so an unreadable value leaves the first level.
            p.maxLevel = static_cast<int>(read_count(value, 1, MAX_LEVEL, dropped).value_or(1));
        } else if (key == "winsAt") {
            p.winsAt = read_ids(value, dropped);
        } else if (key == "tips") {
            p.tips = read_ids(value, dropped);
        } else if (key == "comps") {
            p.comps = read_ids(value, dropped);
        } else if (key == "found") {
            read_found(value, p, dropped);
        } else if (key == "totals") {
            p.totals = read_totals(value, dropped);
        } else if (key == "settings") {
            read_settings(value, p, dropped);
        } else if (key == "ended") {
            p.ended = read_ids(value, dropped);
        } else if (key == "tutorialDone") {
            p.tutorialDone = read_flag(value, dropped).value_or(false);
        } else if (key == "history") {
            p.history = read_history(value, dropped);
        } else {
            // Kept as raw JSON, unchecked, for write_profile to put back.
            p.other[key] = value;
        }
    }
}

}  // namespace

// Adds without passing MAX_COUNT; a negative amount adds nothing. Comparing with MAX_COUNT - more
// before adding avoids overflow: with count at MAX_COUNT - 2 and more at 5, the test holds and the
// result is MAX_COUNT.
std::int64_t add_count(std::int64_t count, std::int64_t more) {
    more = std::clamp<std::int64_t>(more, 0, MAX_COUNT);
    return count >= MAX_COUNT - more ? MAX_COUNT : count + more;
}

ProfileRead read_profile(const json& file) {
    ProfileRead result;
    if (!file.is_object()) return result;
    result.readable = true;
    auto comps = file.find("comps");
    // An empty "comps" object counts as present, but one of the wrong type does not, so Meta then
    // grants feats from the records as it does for an old profile.
    result.has_comps = comps != file.end() && comps->is_object();
    read_keys(file, result.profile, result.dropped);
    return result;
}

ProfileRead read_profile_text(std::string_view text) {
    if (auto file = parse_object(text)) return read_profile(*file);
    bool dropped = false;
    auto file = salvage_object(text, dropped);
    if (!file) return ProfileRead{};
    ProfileRead result = read_profile(*file);
    // Losses may come from the salvage or from reading the values it recovered, and either must
    // reach the caller, who keeps the damaged file aside on this flag.
    result.dropped = result.dropped || dropped;
    return result;
}

std::string write_profile(const Profile& p) {
    // Starting from the unknown keys lets every known key written below replace one of the same
    // name. When none were kept as an object, an empty one is used.
    json out = p.other.is_object() ? p.other : json::object();
    out["wins"] = p.wins;
    out["bestAnte"] = p.bestAnte;
    out["maxLevel"] = p.maxLevel;
    out["winsAt"] = write_ids(p.winsAt);
    out["tips"] = write_ids(p.tips);
    json found = json::object();
    for (const auto& [kind, ids] : p.found) found[kind] = write_ids(ids);
    out["found"] = std::move(found);
    out["comps"] = write_ids(p.comps);
    out["totals"] = write_totals(p.totals);
    json settings = json::object();
    for (const auto& [key, on] : p.settings) settings[key] = on;
    // Switches and steps share one object in the file; read_settings separates them again by the
    // table row. A name in both maps would be written with its step.
    for (const auto& [key, step] : p.values) settings[key] = step;
    out["settings"] = std::move(settings);
    // These last three keys are left out while they hold nothing, and an absent key reads back as
    // its default.
    if (p.tutorialDone) out["tutorialDone"] = true;
    if (!p.history.empty()) out["history"] = write_history(p.history);
    if (!p.ended.empty()) out["ended"] = write_ids(p.ended);
    return dump_json(out);
}

}  // namespace tumbra
