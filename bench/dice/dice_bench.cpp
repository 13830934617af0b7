// The dice table's CPU work: one frame of six tumbling dice (motion, proxies and the scene put
// into the draw list) must stay under 0.5 ms, a sync of six dice whose faces are all made under
// 50 µs, and making every face image of one upgraded die with a split face under 1 ms.
#include <benchmark/benchmark.h>

#include "art/art.hpp"
#include "dice/dice_table.hpp"
#include "ui/ui.hpp"

namespace {

// Six dice with what the game puts on faces: upgrades on several, a split face and a Wild Face.
std::vector<tumbra::Die> six_dice() {
    std::vector<tumbra::Die> dice(6);
    for (std::size_t i = 0; i < 6; ++i) {
        dice[i].fi = static_cast<int>(i);
        dice[i].v = dice[i].faces[i];
        dice[i].mods[i] = i % 2 ? "mult" : "gold";
    }
    dice[0].split[3] = "load";
    dice[2].split[1] = "bridge";
    dice[4].mods[2] = "wild";
    dice[1].held = true;
    return dice;
}

// Every lookup finds nothing, so every face is drawn from colours (the slower way).
void no_art() {
    art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
}

struct Table {
    ui::Ui u{{390, 844}};
    dice::DiceTable* table = u.root()->add<dice::DiceTable>();
    Table() {
        table->set_place({8, 320}, {374, 200});
        u.end_frame();
    }
};

void BM_FrameOfSixTumblingDice(benchmark::State& state) {
    no_art();
    Table t;
    const auto dice = six_dice();
    t.table->sync(dice, {false, false, false, false, false, true}, {0, 1, 2, 3, 4, 5}, {{3, 0}});
    gfx::DrawList list;
    const ui::Rect r = t.table->global_rect();
    int frames = 0;
    for (auto _ : state) {
        // A frame of 1/60 s; every 20 frames all six are rolled again, so they never come to rest.
        if (++frames % 20 == 0) t.table->sync(dice, {}, {0, 1, 2, 3, 4, 5});
        t.table->process(1.0f / 60.0f);
        list.clear();
        t.table->draw(list, r);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_FrameOfSixTumblingDice);

void BM_SyncOfSixCachedDice(benchmark::State& state) {
    no_art();
    Table t;
    const auto dice = six_dice();
    const std::vector<bool> dead{false, false, true, false, false, false};
    t.table->sync(dice, dead);
    for (auto _ : state) {
        t.table->sync(dice, dead, {}, {{2, 5}});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SyncOfSixCachedDice);

void BM_FaceImagesOfOneDieCold(benchmark::State& state) {
    no_art();
    Table t;
    tumbra::Die die;
    die.mods = {"mult", "chips", "gold", "glass", "", "mult"};
    die.split[2] = "load";
    for (auto _ : state) {
        state.PauseTiming();
        dice::clear_face_cache();
        state.ResumeTiming();
        t.table->sync({die});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FaceImagesOfOneDieCold);

}  // namespace

BENCHMARK_MAIN();
