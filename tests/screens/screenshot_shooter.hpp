#pragma once
// Draws the running game on a hidden GL window (run under xvfb-run) and writes what it shows to
// SCREENSHOT_DIR for a person to look at.
//   Shooter shot(390, 844, "tall");
//   if (!shot.have_window()) ...                      // skip with TUMBRA_NO_GL, else fail
//   shot.main().run = ...; shot.take("shop_pick");
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/game_app.hpp"
#include "dice/face_texture.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"

class Shooter {
  public:
    Shooter(int w, int h, std::string name) : w_(w), h_(h), name_(std::move(name)) {
        platform_ = platform::make_sdl_platform(
            {.title = "Tumbra screenshots", .window_size = {w, h}, .hidden = true});
        if (!platform_) return;
        // The face pictures are shared by the whole process; their GPU copies belong to the last
        // window's context.
        dice::clear_face_cache();
        data_ = std::filesystem::temp_directory_path() / ("tumbra_shop_shots_" + name_);
        std::filesystem::remove_all(data_);
        auto shader = platform_->resources().find("shaders/screen.frag");
        renderer_ = std::make_unique<gfx::gl::Renderer>(
            gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
        game_ = std::make_unique<app::GameApp>(*platform_, data_, false);
        game_->ui().resize({static_cast<float>(w), static_cast<float>(h)});
        std::filesystem::create_directories(SCREENSHOT_DIR);
    }
    ~Shooter() {
        game_.reset();
        std::filesystem::remove_all(data_);
    }
    bool have_window() const { return platform_ != nullptr; }
    screens::Main& main() { return game_->main(); }
    // Runs frames for `seconds`, as the frame loop would.
    void run_for(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) game_->update(1.0 / 60.0);
    }
    // Lets the screen settle, then draws it into "<what>_<size>.png".
    void take(const std::string& what, float settle = 0.7f) {
        run_for(settle);
        auto target = gfx::Texture::render_target(w_, h_);
        gfx::DrawList list;
        list.begin_target(target, gfx::BLACK);
        game_->draw(list);
        list.end_target();
        renderer_->draw(list, {platform_->drawable_size(), 1, 0});
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + what + "_" + name_ + ".png";
        EXPECT_TRUE(renderer_->screenshot(path, target.get())) << path;
    }

  private:
    int w_, h_;
    std::string name_;
    std::filesystem::path data_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<gfx::gl::Renderer> renderer_;
    std::unique_ptr<app::GameApp> game_;
};
