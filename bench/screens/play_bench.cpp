// The play screen's CPU work. One rebuild mid-Point with five charms and six dice (the fifteen
// box evaluations for new dice, the tree, its layout and the draw list) must stay under 1 ms;
// one frame during a score replay (floating texts, flying chips, sparks and five tumbling dice,
// without the GPU) under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "dice/dice_table.hpp"
#include "gfx/draw_list.hpp"
#include "meta/meta.hpp"
#include "platform/null/null_platform.hpp"
#include "platform/storage/memory_storage.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "session/set_up.hpp"
#include "session/sound.hpp"

namespace {

// A game on the null platform, mid-Point: five charms, six dice, two tricks, a few boxes filled.
struct Game {
    tumbra::MemoryStorage storage;
    std::unique_ptr<platform::NullPlatform> platform =
        platform::make_null_platform({.window_size = {390, 844}});
    tumbra::Meta meta{storage};
    screens::Sound sound{nullptr, *platform, [this](tumbra::SettingKey k) { return meta.setting(k); }};
    ui::Ui ui{{390, 844}};
    screens::Main main{ui, *platform, meta, sound};

    Game() {
        main.start();
        session::SetUp::put(main.session(), std::make_unique<tumbra::Run>());
        auto& r = session::SetUp::run(main.session());
        r.start("standard", 2, 99);
        r.play();
        r.s.relics = {{"echo", 0}, {"kindling", 3}, {"payroll", 0}, {"chain", 2}, {"firestarter", 0}};
        r.s.dice.push_back(tumbra::Run::new_die());
        r.s.tricks = {"up", "again"};
        r.s.used["n2"] = {6};
        r.s.used["pair"] = {0};
        r.s.score = 120;
        main.set_view(screens::View::Game);
        main.refresh();
        for (int i = 0; i < 30; ++i) ui.frame(1.0f / 60.0f);
    }
    screens::PlayScreen& play() { return main.screen_as<screens::PlayScreen>(screens::ScreenId::Play); }
    // New numbers on the dice, as after a roll, so the box evaluations are made afresh.
    void turn_dice(int k) {
        for (std::size_t i = 0; i < session::SetUp::run(main.session()).s.dice.size(); ++i) {
            auto& d = session::SetUp::run(main.session()).s.dice[i];
            d.fi = static_cast<int>((i + static_cast<std::size_t>(k)) % 6);
            d.v = d.faces[static_cast<std::size_t>(d.fi)];
        }
    }
};

void BM_PlayRebuild(benchmark::State& state) {
    Game g;
    int k = 0;
    for (auto _ : state) {
        g.turn_dice(++k);
        g.main.refresh();
        g.ui.layout_if_dirty();
        gfx::DrawList list;
        g.ui.draw(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_PlayRebuild)->Unit(benchmark::kMicrosecond);

void BM_ReplayFrame(benchmark::State& state) {
    Game g;
    session::SetUp::run(g.main.session()).s.dice.pop_back();  // five dice tumble
    auto start = [&] {
        // Wait out any replay still running, then roll every die and score a box again.
        while (g.main.busy()) g.ui.frame(1.0f / 60.0f);
        session::SetUp::run(g.main.session()).s.phase = tumbra::Phase::Play;
        session::SetUp::run(g.main.session()).s.hands = 5;
        session::SetUp::run(g.main.session()).s.pointTurn = 0;
        session::SetUp::run(g.main.session()).s.money = 4;
        session::SetUp::run(g.main.session()).s.score = 120;
        session::SetUp::run(g.main.session()).s.used.erase("chance");
        g.turn_dice(3);
        session::SetUp::run(g.main.session()).fresh = {0, 1, 2, 3, 4};
        g.main.refresh();
        g.play()._tap_category("chance");
        g.play()._tap_category("chance");
        for (int i = 0; i < 20; ++i) g.ui.frame(1.0f / 60.0f);  // the first texts and chips are out
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 30 == 0) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        g.ui.frame(1.0f / 60.0f);
        gfx::DrawList list;
        g.ui.draw(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
