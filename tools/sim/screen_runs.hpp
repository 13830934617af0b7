#pragma once
// Plays many runs through the screens with the screen bot and sums them up: runs, wins, Nights
// reached, the screens visited and how often, restarts, actions per second, and every failure
// with its seed and the actions that led to it.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "sim/screen_bot.hpp"

namespace tumbra::sim {

struct ScreenSummary {
    ScreenOptions options;
    Int runs = 0;
    Int wins = 0;
    Int cut = 0;
    Int tutorials = 0;
    std::map<Int, Int> nights;  // Night reached → runs
    std::map<std::string, Int> visits;
    Int restarts = 0;
    Int damaged = 0;
    Int actions = 0;
    double seconds = 0;
    Int points = 0;    // Points entered, the tutorial's aside
    double clock = 0;  // seconds of the platform's clock the bot let pass, as a player waits them
    std::vector<ScreenFailure> failures;       // the run index is failure.seed - options.seed
    std::vector<ScreenFailure> layout;         // each layout fault once, as first met
    std::map<std::string, WorstFrame> frames;  // by kind of action, when frames were watched
};

// The options may ask for a set, level or table that a fresh profile has not opened: the
// profile opens them first, through the feats and records that open them. And the bot plays with the
// music off: decoding the tracks at every start of the program would take most of its time.
void prepare_profile(HeadlessGame& game, const ScreenOptions& options);

// One program plays every run in turn over one profile, as a player's phone would; a run that
// fails a check is given up and the program starts again for the next one.
// A watch, when given, sees every frame the bot runs.
ScreenSummary play_screen_runs(const ScreenOptions& options, FrameWatch* watch = nullptr);
void print_screen_summary(const ScreenSummary& summary, std::ostream& out);
void print_screen_summary_json(const ScreenSummary& summary, std::ostream& out);

}  // namespace tumbra::sim
