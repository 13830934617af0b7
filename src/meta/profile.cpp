#include "meta/profile.hpp"

#include <algorithm>
#include <utility>

#include "meta/json_text.hpp"

namespace tumbra {

using nlohmann::json;

namespace {

constexpr int MAX_LEVEL = 6;

std::int64_t count_or(const json& value, std::int64_t fallback) {
    return whole_number(value, 0, MAX_COUNT).value_or(fallback);
}

// An object of id → true; entries holding anything else are dropped.
IdSet read_ids(const json& value) {
    IdSet ids;
    if (!value.is_object()) return ids;
    for (const auto& [id, flag] : value.items())
        if (flag.is_boolean() && flag.get<bool>()) ids.insert(id);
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

std::int64_t Totals::*total_count(std::string_view key) {
    for (const auto& [name, count] : TOTAL_COUNTS)
        if (name == key) return count;
    return nullptr;
}

Totals read_totals(const json& value) {
    Totals t;
    if (!value.is_object()) return t;
    for (const auto& [key, entry] : value.items()) {
        if (key == "bestName") {
            if (entry.is_string()) t.bestName = entry.get<std::string>();
        } else if (auto count = total_count(key)) {
            t.*count = count_or(entry, 0);
        } else if (auto n = whole_number(entry, 0, MAX_COUNT)) {
            t.other.emplace(key, *n);
        }
    }
    return t;
}

json write_totals(const Totals& t) {
    json out = json::object();
    for (const auto& [key, n] : t.other) out[key] = n;
    for (const auto& [key, count] : TOTAL_COUNTS) out[std::string(key)] = t.*count;
    out["bestName"] = t.bestName;
    return out;
}

// Fills the profile from the file's keys; each known key replaces its default whole.
void read_keys(const json& file, Profile& p) {
    for (const auto& [key, value] : file.items()) {
        if (key == "wins") {
            p.wins = count_or(value, 0);
        } else if (key == "bestAnte") {
            p.bestAnte = count_or(value, 0);
        } else if (key == "maxLevel") {
            p.maxLevel = static_cast<int>(whole_number(value, 1, MAX_LEVEL).value_or(1));
        } else if (key == "winsAt") {
            p.winsAt = read_ids(value);
        } else if (key == "tips") {
            p.tips = read_ids(value);
        } else if (key == "comps") {
            p.comps = read_ids(value);
        } else if (key == "found") {
            if (!value.is_object()) continue;
            for (const auto& [kind, ids] : value.items())
                if (ids.is_object()) p.found[kind] = read_ids(ids);
        } else if (key == "totals") {
            p.totals = read_totals(value);
        } else if (key == "settings") {
            p.settings.clear();
            if (!value.is_object()) continue;
            for (const auto& [name, on] : value.items())
                if (on.is_boolean()) p.settings.emplace(name, on.get<bool>());
        } else if (key == "tutorialDone") {
            p.tutorialDone = value.is_boolean() && value.get<bool>();
        } else {
            p.other[key] = value;
        }
    }
}

}  // namespace

bool setting_default(std::string_view key) {
    return key != "fast" && key != "retro";
}

std::int64_t add_count(std::int64_t count, std::int64_t more) {
    more = std::clamp<std::int64_t>(more, 0, MAX_COUNT);
    return count >= MAX_COUNT - more ? MAX_COUNT : count + more;
}

ProfileRead read_profile(const json& file) {
    ProfileRead result;
    if (!file.is_object()) return result;
    result.readable = true;
    auto comps = file.find("comps");
    result.has_comps = comps != file.end() && comps->is_object();
    read_keys(file, result.profile);
    return result;
}

ProfileRead read_profile_text(std::string_view text) {
    auto file = parse_object(text);
    return file ? read_profile(*file) : ProfileRead{};
}

std::string write_profile(const Profile& p) {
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
    out["settings"] = std::move(settings);
    if (p.tutorialDone) out["tutorialDone"] = true;
    return dump_json(out);
}

}  // namespace tumbra
