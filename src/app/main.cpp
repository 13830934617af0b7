// tumbra: the game. Opens the window and runs until it is closed; every state worth keeping is
// already in the profile and run files by then.
#include <cstdio>

#include "app/game_frames.hpp"
#include "platform/sdl/sdl_platform.hpp"

int main() {
    auto p = platform::make_sdl_platform({.title = "Tumbra", .window_size = {390, 844}});
    if (!p) {
        std::fprintf(stderr, "tumbra: no window with OpenGL ES 3.0\n");
        return 1;
    }
    gfx::gl::Renderer renderer(app::game_shaders(*p));
    app::GameApp game(*p, true);
    platform::FrameLoop loop(*p);
    app::GameFrames frames(*p, game, renderer, loop);
    loop.run(frames.handlers());
    return 0;
}
