#pragma once
// The frame loop's three steps for the game drawn by the GL renderer: input to the game, its
// time and timers, and the draw. One piece for the desktop program and the browser page.
//   gfx::gl::Renderer renderer(app::game_shaders(*p));
//   app::GameApp game(*p, true);
//   platform::FrameLoop loop(*p);
//   app::GameFrames frames(*p, game, renderer, loop);
//   loop.run(frames.handlers());
#include "app/game_app.hpp"
#include "gfx/draw_list.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/frame_loop.hpp"

namespace app {

// The shaders found among the platform's resources.
gfx::gl::ShaderSource game_shaders(const platform::Platform& platform);

class GameFrames {
  public:
    GameFrames(platform::Platform& platform, GameApp& game, gfx::gl::Renderer& renderer,
               platform::FrameLoop& loop)
        : platform_(platform), game_(game), renderer_(renderer), loop_(loop) {}

    // Valid while this object lives.
    platform::FrameLoop::Handlers handlers();

  private:
    platform::Platform& platform_;
    GameApp& game_;
    gfx::gl::Renderer& renderer_;
    platform::FrameLoop& loop_;
    gfx::DrawList list_;
    double clock_ = 0;  // seconds of animated time, for the shaders
};

}  // namespace app
