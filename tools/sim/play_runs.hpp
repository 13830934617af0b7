#pragma once
// Plays many whole runs with the bot and sums them up: speed, wins, Nights reached,
// the best box, money, and how often each system was used.

#include <iosfwd>
#include <map>
#include <string>

#include "sim/bot.hpp"

namespace tumbra::sim {

struct PlayOptions {
    Int runs = 10;
    Int seed = 1;  // run i plays the rules' seed seed + i
    std::string set = "standard";
    int level = 1;
    std::string table = "standard";
    Int endless_nights = 1;  // Nights played past a win
};

struct Summary {
    PlayOptions options;
    Int runs = 0;
    double seconds = 0;
    Int wins = 0;
    Int stuck = 0;
    Int cut = 0;
    std::map<Int, Int> nights;  // Night reached → runs
    Int best = 0;
    std::string bestName;
    Int money_total = 0;
    Int money_max = 0;
    Int actions = 0;
    Usage usage;
};

// Plays one run from its start to its end.
RunRecord play_one(Run& run, std::string_view set, int level, Int seed, std::string_view table,
                   Int endless_nights, Usage& usage, const Observer& observer = {});
Summary play_runs(const PlayOptions& options, const Observer& observer = {});
void print_summary(const Summary& summary, std::ostream& out);
void print_summary_json(const Summary& summary, std::ostream& out);

}  // namespace tumbra::sim
