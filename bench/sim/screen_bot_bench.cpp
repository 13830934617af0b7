// Screen actions per second: the screen bot's taps, long presses and drags through the real
// screens on the null platform, each with its rebuild, layout, draw list, waiting and checks.

#include <benchmark/benchmark.h>

#include "sim/screen_runs.hpp"

namespace {

using tumbra::Int;

// One whole run an iteration, over one profile that grows as a player's does.
void BM_ScreenBotRun(benchmark::State& state) {
    tumbra::sim::ScreenOptions options;
    options.tutorial = false;
    tumbra::sim::HeadlessGame game(options.window);
    game.launch();
    tumbra::sim::prepare_profile(game, options);
    tumbra::sim::ScreenBot bot(game, options);
    Int seed = 1, actions = 0;
    for (auto _ : state) {
        const auto record = bot.play(seed++);
        if (record.failure) state.SkipWithError(record.failure->what.c_str());
        actions += record.actions;
    }
    state.counters["actions/s"] =
        benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
    state.counters["actions/run"] = static_cast<double>(actions) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScreenBotRun)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
