// tumbra-idle-cost [SECONDS]: runs the game's frame loop on a hidden window, first on the title
// menu, then on the Night overview of a new run, and prints for each the frames drawn and the
// main thread's CPU time (and the whole process's). Run it under xvfb-run where there is no display.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "rules/run.hpp"
#include "session/set_up.hpp"

namespace {

double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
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
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
    app::GameApp game(*p, false);

    auto present = [&](const gfx::DrawList& list) {
        renderer.draw(list,
                      {p->drawable_size(), game.pixels_per_unit(), static_cast<float>(game.ui().now())});
    };
    auto measure = [&](const char* what) {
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
        // The process time adds the threads of a software GL driver.
        std::printf("%-12s %5d frames drawn, %5.2f s main-thread CPU, %5.2f s process CPU in %.0f s\n", what,
                    frames, cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - cpu_from,
                    cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - all_from, seconds);
    };

    measure("idle menu");
    auto& m = game.main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 1, 1234);
    m.go(screens::View::Game);
    measure("idle Night");
    std::filesystem::remove_all(data);
    return 0;
}
