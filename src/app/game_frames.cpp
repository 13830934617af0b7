/*
 * Connects the game and the GL renderer to a frame loop through a set of callbacks that capture
 * this object. Time passed to update both advances the game and adds to clock_, which draw hands
 * to the shaders.
 */
#include "app/game_frames.hpp"

namespace app {

gfx::gl::ShaderSource game_shaders(const platform::Platform& platform) {
    // One known shader locates the folder: its parent directory is used for all of them, with the
    // relative path "shaders" when it is not found.
    auto shader = platform.resources().find("shaders/screen.frag");
    return gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders");
}

platform::FrameLoop::Handlers GameFrames::handlers() {
    return {.event =
                [this](const platform::Event& e) {
                    if (!game_.event(e)) loop_.quit();
                },
            .update =
                [this](double dt) {
                    clock_ += dt;
                    const bool moving = game_.update(dt);
                    if (const auto wake = game_.wake_ms()) loop_.wake_at(wake);
                    return moving;
                },
            // The loop shows the frame after this.
            .draw =
                [this] {
                    list_.clear();
                    list_.clear_color(gfx::BLACK);
                    game_.draw(list_);
                    renderer_.draw(list_, {platform_.drawable_size(), platform_.pixel_scale(),
                                           static_cast<float>(clock_)});
                }};
}

}  // namespace app
