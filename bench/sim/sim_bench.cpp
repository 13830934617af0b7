// Whole runs per second with the bot, and driver commands per second. The bot must play at
// least 2,000 whole runs a second on the standard table at level 1, and the driver answer at
// least 500,000 simple queries a second.

#include <benchmark/benchmark.h>

#include <string>

#include "rules/data.hpp"
#include "sim/driver.hpp"
#include "sim/play_runs.hpp"

namespace {

using tumbra::Int;

// One whole run a iteration, from its start to its loss or a Night past the win.
void BM_WholeRun(benchmark::State& state) {
    const std::string table(tumbra::Data::TABLE_ORDER[static_cast<std::size_t>(state.range(0))]);
    tumbra::sim::Usage usage;
    Int seed = 1;
    Int nights = 0;
    for (auto _ : state) {
        tumbra::Run run;
        const auto record = tumbra::sim::play_one(run, "standard", 1, seed++, table, 1, usage);
        nights += record.ante;
        benchmark::DoNotOptimize(record);
    }
    state.SetLabel(table);
    state.counters["runs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nights/run"] = static_cast<double>(nights) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeRun)
    ->DenseRange(0, static_cast<int>(tumbra::Data::TABLE_ORDER.size()) - 1)
    ->Unit(benchmark::kMillisecond);

// A reroll and an evaluation through the driver's text protocol.
void BM_DriverCommands(benchmark::State& state) {
    tumbra::sim::Driver driver;
    driver.answer_line(R"({"op":"start","args":["standard",1,5]})");
    driver.answer_line(R"({"op":"play"})");
    for (auto _ : state) {
        benchmark::DoNotOptimize(driver.answer_line(R"({"op":"evaluate","args":["full"]})"));
        benchmark::DoNotOptimize(driver.answer_line(R"({"op":"hold","args":[0]})"));
    }
    state.counters["commands/s"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverCommands);

// Simple queries through the driver's text protocol, as a tool asking about a run does.
void BM_DriverQueries(benchmark::State& state) {
    tumbra::sim::Driver driver;
    driver.answer_line(R"({"op":"start","args":["standard",1,5]})");
    driver.answer_line(R"({"op":"play"})");
    for (auto _ : state) {
        benchmark::DoNotOptimize(driver.answer_line(R"({"op":"heat"})"));
        benchmark::DoNotOptimize(driver.answer_line(R"({"op":"uses_left","args":["pair"]})"));
    }
    state.counters["commands/s"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverQueries);

}  // namespace
