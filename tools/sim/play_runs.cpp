/*
 * Lets the bot play a series of runs and reports on them. play_runs() gives each run a fresh Run
 * and its own seed through play_one() and adds the records up in a Summary. The Summary holds
 * plain totals; means and rates are worked out by the helpers when printing, so the text and the
 * JSON rest on the same sums.
 */
#include "sim/play_runs.hpp"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

namespace tumbra::sim {

RunRecord play_one(Run& run, std::string_view set, int level, Int seed, std::string_view table,
                   Int endless_nights, Usage& usage, const Observer& observer) {
    run.start(set, level, seed, {}, table);
    // The bot gets the same seed as the run, so one number sets up both.
    Bot bot(static_cast<std::uint64_t>(seed), endless_nights);
    const RunRecord record = bot.play(run, observer);
    // Adds to the caller's counts without clearing them, so one map can gather the usage of many
    // runs.
    for (const auto& [kind, count] : bot.usage()) usage[kind] += count;
    return record;
}

Summary play_runs(const PlayOptions& options, const Observer& observer) {
    Summary summary;
    summary.options = options;
    // A steady clock isn't moved by changes to the system time, so the duration can't come out
    // negative.
    const auto began = std::chrono::steady_clock::now();
    for (Int i = 0; i < options.runs; ++i) {
        Run run;
        // Seeds count up from the first: seed 10 with 3 runs plays 10, 11 and 12, and the last can
        // be had alone with seed 12 and 1 run.
        const RunRecord record = play_one(run, options.set, options.level, options.seed + i, options.table,
                                          options.endless_nights, summary.usage, observer);
        ++summary.runs;
        summary.wins += record.won ? 1 : 0;
        summary.stuck += record.stuck ? 1 : 0;
        summary.cut += record.cut ? 1 : 0;
        ++summary.nights[record.ante];
        // While no name is held a record is taken whatever its score. After that it must be
        // strictly higher, so the earliest of equal scores stays.
        if (record.best > summary.best || summary.bestName.empty()) {
            summary.best = record.best;
            summary.bestName = record.bestName;
        }
        summary.money_total += record.money;
        // The first run sets the maximum outright, so the result is a sum some run really ended
        // with, even if all of them are negative.
        summary.money_max = i == 0 ? record.money : std::max(summary.money_max, record.money);
        summary.actions += record.actions;
    }
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return summary;
}

namespace {

// With no runs the mean is 0, where a division would give NaN.
double per_run(const Summary& summary, double total) {
    return summary.runs > 0 ? total / static_cast<double>(summary.runs) : 0.0;
}

double runs_per_second(const Summary& summary) {
    return summary.seconds > 0 ? static_cast<double>(summary.runs) / summary.seconds : 0.0;
}

// Weights each Night by its runs: two runs reaching Night 3 and one reaching Night 5 give (6 + 5)
// / 3, about 3.67.
double mean_night(const Summary& summary) {
    double total = 0;
    for (const auto& [night, runs] : summary.nights) total += static_cast<double>(night * runs);
    return per_run(summary, total);
}

// Text longer than 63 characters is cut, as snprintf never writes past the buffer.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void print_summary(const Summary& summary, std::ostream& out) {
    const PlayOptions& o = summary.options;
    out << "tumbra-sim play: " << summary.runs << " runs, set " << o.set << ", level " << o.level
        << ", table " << o.table << ", seed " << o.seed << "\n";
    out << "runs per second: " << fixed(runs_per_second(summary), 1) << "\n";
    out << "win rate: " << fixed(100.0 * per_run(summary, static_cast<double>(summary.wins)), 1) << "% ("
        << summary.wins << " of " << summary.runs << "), stuck: " << summary.stuck
        << ", cut short by the action budget: " << summary.cut << "\n";
    out << "Night reached: mean " << fixed(mean_night(summary), 2) << "\n";
    for (const auto& [night, runs] : summary.nights) out << "  Night " << night << ": " << runs << "\n";
    out << "best box: " << summary.best << " (" << (summary.bestName.empty() ? "none" : summary.bestName)
        << ")\n";
    out << "money at the end: mean $" << fixed(per_run(summary, static_cast<double>(summary.money_total)), 1)
        << ", most $" << summary.money_max << "\n";
    out << "systems used (total, per run):\n";
    for (const auto& [kind, count] : summary.usage)
        out << "  " << kind << ": " << count << ", " << fixed(per_run(summary, static_cast<double>(count)), 2)
            << "\n";
}

void print_summary_json(const Summary& summary, std::ostream& out) {
    const PlayOptions& o = summary.options;
    // Starting from an object makes no runs print as {} and not null. Keys must be text and are
    // sorted as text, so "10" comes before "2".
    nlohmann::json nights = nlohmann::json::object();
    for (const auto& [night, runs] : summary.nights) nights[std::to_string(night)] = runs;
    // winRate is a fraction here, while the text form prints a percentage: 3 wins of 8 are 0.375
    // here and 37.5% there.
    const nlohmann::json j = {
        {"runs", summary.runs},
        {"seed", o.seed},
        {"set", o.set},
        {"level", o.level},
        {"table", o.table},
        {"seconds", summary.seconds},
        {"runsPerSecond", runs_per_second(summary)},
        {"wins", summary.wins},
        {"winRate", per_run(summary, static_cast<double>(summary.wins))},
        {"stuck", summary.stuck},
        {"cut", summary.cut},
        {"nightMean", mean_night(summary)},
        {"nights", nights},
        {"best", summary.best},
        {"bestName", summary.bestName},
        {"moneyMean", per_run(summary, static_cast<double>(summary.money_total))},
        {"moneyMax", summary.money_max},
        {"usage", summary.usage},
    };
    out << j.dump(2) << "\n";
}

}  // namespace tumbra::sim
