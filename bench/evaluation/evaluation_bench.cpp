// Evaluating all fifteen boxes, as the play screen does on every rebuild: from a cold
// cache for plain dice, scoring charms, the heuristic list of wild and split faces and
// six split dice on the Crooked Table; and a cached re-evaluation. Fifteen boxes from a cold
// cache must take at most 5 µs for plain dice and 50 µs for the Crooked Table's six split dice
// with five charms; a cached box at most 50 ns.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

Run make_run(const std::vector<int>& values, const std::vector<const char*>& charms,
             const char* table = "standard") {
    Run run;
    run.start("standard", 1, 3, {}, table);
    run.s.phase = Phase::Play;
    run.s.dice.clear();
    for (int v : values) {
        Die d = Run::new_die();
        d.fi = v - 1;
        d.v = v;
        run.s.dice.push_back(d);
    }
    for (const char* id : charms) run.s.relics.push_back(CharmSlot{id, 2});
    run.s.streak = 3;
    run.s.money = 20;
    return run;
}

const std::vector<const char*> SCORING = {"boxcars", "odd", "piggy", "kindling", "steady"};

void evaluate_all(benchmark::State& state, Run& run, bool cold) {
    for (auto _ : state) {
        if (cold) run.eval_cache.mark_stale();  // a new state, as after a player action
        for (const Data::Box& box : Data::CATS) benchmark::DoNotOptimize(run.evaluate(box.id).total);
    }
}

void PlainDice(benchmark::State& state) {
    Run run = make_run({3, 3, 5, 5, 6}, {});
    evaluate_all(state, run, true);
}

void ScoringCharms(benchmark::State& state) {
    Run run = make_run({3, 3, 5, 5, 6}, SCORING);
    evaluate_all(state, run, true);
}

// Two Wild Faces and a split face: 72 combinations, so the heuristic list.
void WildsAndSplit(benchmark::State& state) {
    Run run = make_run({3, 3, 5, 5, 6}, SCORING);
    run.s.dice[0].mods[2] = "wild";
    run.s.dice[1].mods[2] = "wild";
    run.s.dice[2].split[4] = "shave";
    evaluate_all(state, run, true);
}

// Six split dice on the Crooked Table with five charms: 64 combinations.
void CrookedSixSplits(benchmark::State& state) {
    Run run = make_run({1, 2, 3, 4, 5, 6}, {"boxcars", "echo", "forger", "twofaced", "rungs"}, "crooked");
    const char* kinds[] = {"load", "bridge", "shave", "load", "bridge", "shave"};
    for (std::size_t i = 0; i < run.s.dice.size(); ++i) {
        Die& d = run.s.dice[i];
        d.split.fill("");
        d.split[static_cast<std::size_t>(d.fi)] = kinds[i];
    }
    evaluate_all(state, run, true);
}

void Cached(benchmark::State& state) {
    Run run = make_run({3, 3, 5, 5, 6}, SCORING);
    for (const Data::Box& box : Data::CATS) run.evaluate(box.id);
    for (auto _ : state) benchmark::DoNotOptimize(run.evaluate("full").total);
}

BENCHMARK(PlainDice);
BENCHMARK(ScoringCharms);
BENCHMARK(WildsAndSplit);
BENCHMARK(CrookedSixSplits);
BENCHMARK(Cached);

}  // namespace
}  // namespace tumbra
BENCHMARK_MAIN();
