// The longest main-thread frame of each kind of action (a roll, a score with its replay, a pack
// tear, opening each screen), with every frame the screen bot runs drawn by the real renderer on
// a hidden window. The counters are milliseconds of thread CPU; run under xvfb-run where there is
// no display.
#include <benchmark/benchmark.h>

#include "sim/gl_frame_watch.hpp"
#include "sim/screen_runs.hpp"

namespace {

using tumbra::Int;

// One whole run an iteration, over one profile that grows as a player's does.
void BM_LongestFramePerAction(benchmark::State& state) {
    tumbra::sim::ScreenOptions options;
    options.tutorial = false;
    auto watch = tumbra::sim::GlFrameWatch::open(options.window);
    if (!watch) {
        state.SkipWithError("no window with OpenGL ES 3.0");
        return;
    }
    tumbra::sim::HeadlessGame game(options.window);
    game.on_frame = [&watch](ui::Ui& ui) { watch->frame(ui); };
    game.launch();
    tumbra::sim::prepare_profile(game, options);
    tumbra::sim::ScreenBot bot(game, options, watch.get());
    Int seed = 1;
    for (auto _ : state) {
        const auto record = bot.play(seed++);
        if (record.failure) state.SkipWithError(record.failure->what.c_str());
    }
    for (const auto& [kind, worst] : watch->worst()) state.counters[kind + " ms"] = worst.ms;
}
BENCHMARK(BM_LongestFramePerAction)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
