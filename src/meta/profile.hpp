#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "meta/run_history.hpp"

namespace tumbra {

// A set of ids, saved as an object of id → true.
using IdSet = std::set<std::string, std::less<>>;

// Lifetime totals over all recorded runs.
struct Totals {
    std::int64_t runs = 0;
    std::int64_t nights = 0;
    std::int64_t tumbra = 0;
    std::int64_t stars = 0;
    std::int64_t perfect = 0;
    std::int64_t best = 0;  // best score of a single box
    std::string bestName;   // the name of that box
    // Counters of a newer version of the game, kept so they survive a save.
    std::map<std::string, std::int64_t, std::less<>> other;

    bool operator==(const Totals&) const = default;
};

// The player's profile, saved whole as meta.json.
struct Profile {
    std::int64_t wins = 0;
    std::int64_t bestAnte = 0;  // the highest Night on which a run ended
    int maxLevel = 1;           // the highest difficulty level offered, 1 to 6
    IdSet winsAt;               // levels won at, as texts ("2")
    IdSet tips;                 // tips seen
    // Content discovered, by kind: "charm" and "trick" bought, "boss" beaten. The three kinds are
    // always present.
    std::map<std::string, IdSet, std::less<>> found{{"boss", {}}, {"charm", {}}, {"trick", {}}};
    IdSet comps;  // feats earned
    Totals totals;
    // Switches that were stored; one not here takes its table default (settings_table.hpp).
    std::map<std::string, bool, std::less<>> settings{
        {"music", true}, {"sound", true}, {"haptics", true}, {"fast", false}, {"retro", false}};
    // Settings with steps that were stored (game speed, text size, volumes), saved beside the
    // switches in the file's "settings" as numbers.
    std::map<std::string, int, std::less<>> values;
    bool tutorialDone = false;
    RunHistory history;  // the last runs, the run under way's cards, the daily run
    // What is known of the last run whose end was recorded, so that no end counts twice: marks
    // "<run id>:won", "<run id>:lost", and "<run id>:left" once its end screen was left.
    IdSet ended;
    // Top-level keys this version does not know, kept as they were read.
    nlohmann::json other = nlohmann::json::object();

    bool operator==(const Profile&) const = default;
};

// The largest count the profile keeps; every count stays within 0 and this, so it survives the
// JSON round trip exactly.
inline constexpr std::int64_t MAX_COUNT = std::int64_t{1} << 53;

// Adds a non-negative amount to a count without passing MAX_COUNT.
std::int64_t add_count(std::int64_t count, std::int64_t more);

// What reading meta.json gave.
struct ProfileRead {
    Profile profile;         // the defaults when the text could not be read
    bool readable = false;   // the text was a JSON object
    bool has_comps = false;  // it held an object of earned feats (a profile from before feats has none)
    // Something in the file could not be read as it stood and was dropped or replaced by its
    // default, so the file must be kept before it is rewritten.
    bool dropped = false;
};

// Reads the object of meta.json: each top-level key replaces its default whole, and every field is
// brought back to its type (numbers to whole counts, wrong types to the default).
ProfileRead read_profile(const nlohmann::json& file);
// The same from the file's text; not readable unless the text holds a JSON object. Values that are
// not valid JSON (a number out of range, a text that is not UTF-8, nesting too deep) are dropped
// alone, keeping the rest of the profile.
ProfileRead read_profile_text(std::string_view text);

// The text of meta.json for a profile.
std::string write_profile(const Profile& profile);

}  // namespace tumbra
