// tumbra-idle-cost [SECONDS]: what the game costs on a hidden window with the real renderer.
// Prints the time from the start to the first frame shown; then, on the title menu, the Night
// overview and the play screen left alone, the frames drawn, the main thread's and the whole
// process's CPU time (a software GL driver draws on threads of its own), the overdraw, the
// resident memory and the game's own heap; then the longest main-thread frame of each kind of
// action. Run it under xvfb-run where there is no display.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "rules/run.hpp"
#include "session/set_up.hpp"
#include "sim/bot.hpp"

namespace {

double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double heap_mb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1e6;
}

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const auto data = std::filesystem::temp_directory_path() / "tumbra_idle_cost";
    std::filesystem::remove_all(data);
    auto p = platform::make_sdl_platform(
        {.title = "Tumbra idle cost", .window_size = {390, 844}, .hidden = true, .data_dir = data});
    if (!p) {
        std::fprintf(stderr, "tumbra-idle-cost: no window with OpenGL ES 3.0\n");
        return 1;
    }
    auto shader = p->resources().find("shaders/screen.frag");
    const std::string shader_dir = shader ? shader->parent_path().string() : "shaders";
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader_dir));
    // No screen waits for a compile; the dice's split faces are the one material in 3D.
    renderer.warm_up(gfx::gl::shader_names(shader_dir), {"split_face"});
    const double heap_before_game = heap_mb();
    app::GameApp game(*p, false);

    auto present = [&](const gfx::DrawList& list) {
        renderer.draw(list,
                      {p->drawable_size(), game.pixels_per_unit(), static_cast<float>(game.ui().now())});
    };
    while (!game.step(present)) {
    }
    std::printf(
        "first frame shown %.0f ms after the start\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());

    // Arriving on a screen (here without a tap) wakes the loop, as the tap would.
    auto measure = [&](const char* what) {
        game.loop().request_redraw();
        // Let the entrance settle, then count.
        const std::uint64_t from = p->now_ms() + 1000;
        while (p->now_ms() < from) game.step(present);
        const double cpu_from = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        const double all_from = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
        const std::uint64_t end = from + static_cast<std::uint64_t>(seconds * 1000);
        int frames = 0;
        while (p->now_ms() < end) {
            game.loop().wake_at(end);
            if (game.step(present)) ++frames;
        }
        const double all = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - all_from;
        std::printf(
            "%-11s %5d frames drawn, %5.2f s main-thread CPU, %5.2f s process CPU in %.0f s; "
            "overdraw %.2f, %.1f ms CPU a frame; %.0f MB resident, game heap %.1f MB\n",
            what, frames, cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - cpu_from, all, seconds,
            renderer.last_frame().screen_overdraw, frames ? all * 1000 / frames : 0.0, resident_mb(),
            heap_mb() - heap_before_game);
    };

    // The longest main-thread frame in the three seconds after an action; the action itself
    // counts in the first frame, as a tap is handled within a frame.
    auto worst_frame = [&](const char* what, const std::function<void()>& action) {
        double worst = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        action();
        worst = cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - worst;
        game.loop().request_redraw();  // as the tap that asked for it would
        double first = -1;
        const std::uint64_t end = p->now_ms() + 3000;
        while (p->now_ms() < end) {
            const double from = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
            if (!game.step(present)) continue;
            const double frame = cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - from;
            if (first < 0) first = frame + worst;
            worst = std::max({worst, frame, first});
        }
        std::printf("  %-18s longest frame %5.1f ms\n", what, worst * 1000);
    };

    auto& m = game.main();
    measure("title menu");
    std::printf("longest main-thread frame (thread CPU) per action:\n");
    const auto deal = [&] {
        session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(m.session()).start("standard", 1, 1234);
    };
    worst_frame("open Night", [&] {
        deal();
        m.go(screens::View::Game);
    });
    worst_frame("open play", [&] { m.act(session::PlayPoint{}); });
    worst_frame("roll", [&] { m.act(session::Reroll{}); });
    worst_frame("score and replay", [&] { m.act(session::Score{tumbra::sim::best_box(*m.run()).box}); });
    for (screens::View v :
         {screens::View::Settings, screens::View::Collection, screens::View::Howto, screens::View::Menu})
        worst_frame(("open " + std::string(screens::text(v))).c_str(), [&] { m.go(v); });
    deal();
    m.go(screens::View::Game);
    measure("Night");
    m.act(session::PlayPoint{});
    measure("play");
    std::filesystem::remove_all(data);
    return 0;
}
