// tumbra: the game. Opens the window and runs until it is closed; every state worth keeping is
// already in the profile and run files by then.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "platform/storage/folder_lock.hpp"
#include "version/build_info.hpp"

namespace {

constexpr const char* USAGE =
    "Usage: tumbra [--help | --version]\n"
    "A roguelike dice game: eight Nights of rolling, holding and filling boxes.\n"
    "The profile and the run in progress are kept in the per-user data folder.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (argc == 2 && (arg == "--help" || arg == "-h")) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (argc == 2 && arg == "--version") {
            const std::string_view v = tumbra::build_version();
            std::printf("tumbra %s\n", v.empty() ? "(unknown version)" : std::string(v).c_str());
            return 0;
        }
        std::fprintf(stderr, "tumbra: unknown option '%s'\n%s", argv[1], USAGE);
        return 2;
    }
    std::string error;
    auto p = platform::make_sdl_platform({.title = "Tumbra", .window_size = {390, 844}}, &error);
    if (!p) {
        std::fprintf(stderr, "tumbra: %s\n", error.empty() ? "no window with OpenGL ES 3.0" : error.c_str());
        return 1;
    }
    // One copy at a time on a data folder: a second would undo the first one's profile changes.
    tumbra::FolderLock::Outcome locked{};
    const auto lock = tumbra::FolderLock::take(p->data_dir(), locked);
    if (locked == tumbra::FolderLock::Outcome::taken_by_another) {
        std::fputs("Tumbra is already running.\n", stderr);
        return 1;
    }
    auto shader = p->resources().find("shaders/screen.frag");
    const std::string shader_dir = shader ? shader->parent_path().string() : "shaders";
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader_dir));
    // No screen waits for a compile; the dice's split faces are the one material in 3D.
    renderer.warm_up(gfx::gl::shader_names(shader_dir), {"split_face"});
    app::GameApp game(*p, true);
    game.run([&](const gfx::DrawList& list) {
        renderer.draw(list,
                      {p->drawable_size(), game.pixels_per_unit(), static_cast<float>(game.ui().now())});
    });
    return 0;
}
