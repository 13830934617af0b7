// tumbra: the game. Opens the window and runs until it is closed; every state worth keeping is
// already in the profile and run files by then.
#include <cstdio>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"

int main() {
    auto p = platform::make_sdl_platform({.title = "Tumbra", .window_size = {390, 844}});
    if (!p) {
        std::fprintf(stderr, "tumbra: no window with OpenGL ES 3.0\n");
        return 1;
    }
    auto shader = p->resources().find("shaders/screen.frag");
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
    app::GameApp game(*p, true);
    game.run([&](const gfx::DrawList& list) {
        renderer.draw(list, {p->drawable_size(), p->pixel_scale(), static_cast<float>(game.ui().now())});
    });
    return 0;
}
