/*
 * Draws a UI's frames on a hidden window and keeps the longest frame per kind of action, in CPU
 * time of the calling thread. open() builds the window and a warmed-up renderer. An action is then
 * bracketed by begin() and end(), with frame() between them measuring from the previous mark, and
 * end() folds the action's longest frame into its kind's record.
 */
#include "sim/gl_frame_watch.hpp"

#include <algorithm>
#include <ctime>

#include "gfx/gl/renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "ui/ui.hpp"

namespace tumbra::sim {
namespace {

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

std::unique_ptr<GlFrameWatch> GlFrameWatch::open(glm::vec2 window) {
    auto p =
        platform::make_sdl_platform({.title = "Tumbra frame watch", .window_size = window, .hidden = true});
    if (!p) return nullptr;
    const auto shader = p->resources().find("shaders/screen.frag");
    const std::string dir = shader ? shader->parent_path().string() : "shaders";
    std::unique_ptr<GlFrameWatch> w(new GlFrameWatch());
    w->renderer_ = std::make_unique<gfx::gl::Renderer>(gfx::gl::shader_files(dir));
    // As the game does before its first screen: no action pays for a compile.
    w->renderer_->warm_up(gfx::gl::shader_names(dir), {"split_face"});
    w->window_ = std::move(p);
    return w;
}

// Members are destroyed in reverse order of declaration, so the renderer goes before the window it
// draws on.
GlFrameWatch::~GlFrameWatch() = default;

void GlFrameWatch::begin() {
    watching_ = true;
    action_worst_ = 0;
    mark_ = thread_seconds();
}

void GlFrameWatch::frame(ui::Ui& ui) {
    // Frames run outside an action are neither drawn nor timed.
    if (!watching_) return;
    list_.clear();
    ui.draw(list_);
    const glm::ivec2 drawable = window_->drawable_size();
    renderer_->draw(
        list_, {drawable, static_cast<float>(drawable.x) / ui.window_size().x, static_cast<float>(ui.now())});
    window_->swap_buffers();
    const double now = thread_seconds();
    action_worst_ = std::max(action_worst_, now - mark_);
    mark_ = now;
}

void GlFrameWatch::end(const std::string& kind) {
    if (!watching_) return;
    watching_ = false;
    WorstFrame& w = worst_[kind];
    // Seconds become milliseconds: 0.012 is compared as 12, and a larger earlier value stays.
    w.ms = std::max(w.ms, action_worst_ * 1000);
    ++w.actions;
}

}  // namespace tumbra::sim
