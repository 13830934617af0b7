// meta.json with the runs remembered: its size and the time to read it at start and to write it
// after a change, with 0, 10 and 100 runs of the bot's play (argument 0, 10, 100), and 100 endless
// runs lost on Night 16 or 40 (argument -16, -40). A profile of 100 runs of play must stay under
// 64 KB and read in under 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "sim/play_runs.hpp"

namespace tumbra {
namespace {

// The profile after `runs` runs played by the bot, as the game records them.
std::string played_profile(int runs) {
    MemoryStorage storage;
    Meta meta(storage);
    meta.set_today(20821);
    sim::Usage usage;
    const char* sets[] = {"standard", "tumbra"};
    for (int i = 0; i < runs; ++i) {
        Run run;
        sim::play_one(run, sets[i % 2], 1, 500 + i, "standard", 0, usage,
                      [&](const Run& r, std::string_view, bool) { meta.follow_run(r); });
        meta.record_end(run, run.s.phase == Phase::Won);
    }
    meta.save();
    return storage.files.at(std::string(Meta::PROFILE_FILE));
}

// 100 runs at their largest: endless runs of the hardest deal lost on `night`, their last eight
// Nights kept, each Point a little over its target, five charms each.
std::string largest_profile(Int night) {
    Profile p;
    Run run;
    run.start("gambler", 6, 1, {}, "highstakes");
    for (std::size_t i = 0; i < HISTORY_SIZE; ++i) {
        PastRun r;
        r.date = "2027-01-03";
        r.deal = {"gambler", 6, "highstakes", MAX_CODED_SEED - static_cast<Int>(i)};
        r.night = night;
        r.endless = true;
        r.cleared = night - 1;
        for (Int n = 1; n <= night; ++n) {
            NightCards cards{n, {}};
            for (int k = 0; k < 3; ++k) {
                const Int target = std::min(run.target_of(n, k, "wall"), MAX_COUNT);
                cards.points.push_back({std::min(target + target / 20, MAX_COUNT), target});
            }
            r.nights.push_back(cards);
        }
        r.card = r.nights.back().points.back().total;
        r.target = r.nights.back().points.back().target;
        r.best = 9876543210;
        r.bestName = "Three of a Kind";
        r.charms = {"boxcars", "lastcall", "snow", "steady", "house"};
        r.stars = 120;
        r.scratches = 40;
        r.daily = DailyMark::retry;
        add_past_run(p.history, r);
    }
    return write_profile(p);
}

const std::string& profile_text(int kind) {
    static std::map<int, std::string> texts;
    auto it = texts.find(kind);
    if (it == texts.end())
        it = texts.emplace(kind, kind < 0 ? largest_profile(-kind) : played_profile(kind)).first;
    return it->second;
}

void BM_ReadProfile(benchmark::State& state) {
    MemoryStorage storage;
    storage.files[std::string(Meta::PROFILE_FILE)] = profile_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Meta meta(storage);
        benchmark::DoNotOptimize(meta.profile().history.runs.size());
    }
    state.counters["bytes"] = static_cast<double>(storage.files.at(std::string(Meta::PROFILE_FILE)).size());
}
BENCHMARK(BM_ReadProfile)->Arg(0)->Arg(10)->Arg(100)->Arg(-16)->Arg(-40)->Unit(benchmark::kMicrosecond);

void BM_WriteProfile(benchmark::State& state) {
    const ProfileRead read = read_profile_text(profile_text(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(write_profile(read.profile));
}
BENCHMARK(BM_WriteProfile)->Arg(0)->Arg(10)->Arg(100)->Arg(-16)->Arg(-40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbra

BENCHMARK_MAIN();
