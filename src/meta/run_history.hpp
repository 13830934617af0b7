#pragma once
// The runs the profile remembers: the last HISTORY_SIZE finished runs, newest first, the card of
// every Point of the run under way (so a run resumed another day still has its early Nights), and
// the daily run's record. Saved under "history" in meta.json in a compact form; keys a newer game
// added are kept as they were read, so they survive this game's saves.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "meta/calendar.hpp"
#include "rules/seed_code.hpp"

namespace tumbra {

inline constexpr std::size_t HISTORY_SIZE = 100;
// A long endless run keeps its last Nights only, so one run cannot swell the profile.
inline constexpr std::size_t KEPT_NIGHTS = 8;

// One Point's card: the Night's total at the end of the Point, and what it should have held.
struct PointCard {
    std::int64_t total = 0;
    std::int64_t target = 0;
    bool operator==(const PointCard&) const = default;
};

// The Points of one Night, in order (fewer than three on the Night a run is still playing).
struct NightCards {
    std::int64_t night = 1;
    std::vector<PointCard> points;
    bool operator==(const NightCards&) const = default;
};

// The daily run a finished run was: none, the day's first attempt, or a retry.
enum class DailyMark { none, first, retry };

// One finished run.
struct PastRun {
    std::string date;  // "2027-01-03"; "" when the machine could not tell
    SeedDeal deal;
    bool won = false;
    std::int64_t night = 1;  // the Night it ended on
    bool endless = false;
    std::int64_t cleared = 0;  // Nights cleared
    std::vector<NightCards> nights;
    std::int64_t card = 0;  // the final card's total and its target
    std::int64_t target = 0;
    std::int64_t best = 0;
    std::string bestName;
    std::vector<std::string> charms;  // held at the end, in slot order
    std::int64_t stars = 0;
    std::int64_t scratches = 0;
    DailyMark daily = DailyMark::none;
    nlohmann::json other = nlohmann::json::object();  // keys of a newer game

    // The run's seed code; "" when its seed has none.
    std::string code() const { return seed_code(deal); }
    bool operator==(const PastRun&) const = default;
};

// The cards of the run under way, noted after every Point.
struct RunTrail {
    SeedDeal deal;
    std::vector<NightCards> nights;
    bool operator==(const RunTrail&) const = default;
};

// The best daily result: the Night reached, won or not, and the final card.
struct DailyBest {
    std::string date;
    std::int64_t night = 0;
    bool won = false;
    std::int64_t card = 0;
    bool operator==(const DailyBest&) const = default;
};

struct DailyRecord {
    DayNumber started = NO_DAY;  // the last day a daily run was started
    std::int64_t tries = 0;      // daily runs started that day
    std::int64_t streak = 0;     // days in a row, up to `started`, with a daily run played
    DayNumber done = NO_DAY;     // the last day whose daily run was finished at its first attempt
    std::optional<DailyBest> best;
    bool operator==(const DailyRecord&) const = default;
};

struct RunHistory {
    std::vector<PastRun> runs;  // newest first
    RunTrail trail;
    DailyRecord daily;
    nlohmann::json other = nlohmann::json::object();

    bool empty() const { return runs.empty() && trail.nights.empty() && daily == DailyRecord{}; }
    bool operator==(const RunHistory&) const = default;
};

// Puts a finished run first; the oldest beyond HISTORY_SIZE drops off.
void add_past_run(RunHistory& history, PastRun run);

// The "history" object of meta.json; anything that cannot be read is dropped and noted.
RunHistory read_history(const nlohmann::json& value, bool& dropped);
nlohmann::json write_history(const RunHistory& history);

}  // namespace tumbra
