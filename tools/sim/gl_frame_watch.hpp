#pragma once
// The screen bot's frames drawn by the real renderer on a hidden window, and the longest
// main-thread time of any frame per kind of action: the action's own work counts in its first
// frame, as a tap is handled within one. Thread CPU time, since a software GL driver draws on
// threads of its own. Needs a display (xvfb-run where there is none).
//   auto watch = GlFrameWatch::open({390, 844});
//   ScreenBot bot(game, options, watch.get());
//   for (auto& [kind, worst] : watch->worst()) ...
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

#include "gfx/draw_list.hpp"
#include "sim/screen_bot.hpp"

namespace platform {
class Platform;
}
namespace gfx::gl {
class Renderer;
}

namespace tumbra::sim {

class GlFrameWatch : public FrameWatch {
  public:
    // None when no window with OpenGL ES 3.0 opens.
    static std::unique_ptr<GlFrameWatch> open(glm::vec2 window);
    ~GlFrameWatch() override;

    void begin() override;
    void frame(ui::Ui& ui) override;
    void end(const std::string& kind) override;
    const std::map<std::string, WorstFrame>& worst() const override { return worst_; }

  private:
    GlFrameWatch() = default;

    std::unique_ptr<platform::Platform> window_;
    std::unique_ptr<gfx::gl::Renderer> renderer_;
    gfx::DrawList list_;
    std::map<std::string, WorstFrame> worst_;
    bool watching_ = false;
    double mark_ = 0;          // thread CPU seconds at the last frame's end, or the action's start
    double action_worst_ = 0;  // seconds
};

}  // namespace tumbra::sim
