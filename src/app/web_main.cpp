// tumbra in a browser page: the game on the page's canvas, one frame per animation frame of the
// page. It lives as long as the page; every state worth keeping is in the browser's storage
// already when the page closes.
#include <cstdio>

#include "app/game_frames.hpp"
#include "app/page_state.hpp"
#include "platform/web/web_platform.hpp"

namespace {

struct Page {
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<gfx::gl::Renderer> renderer;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<platform::FrameLoop> loop;
    std::unique_ptr<app::GameFrames> frames;
    platform::FrameLoop::Handlers handlers;
    long frames_drawn = 0;
};

}  // namespace

int main() {
    auto p = platform::make_web_platform({.canvas = "#canvas"});
    if (!p) {
        std::fprintf(stderr, "tumbra: this browser gives no WebGL2\n");
        return 1;
    }
    // main returns while the page goes on: what the frames use outlives it.
    static Page page;
    page.platform = std::move(p);
    page.renderer = std::make_unique<gfx::gl::Renderer>(app::game_shaders(*page.platform));
    page.game = std::make_unique<app::GameApp>(*page.platform, true);
    page.loop = std::make_unique<platform::FrameLoop>(*page.platform);
    page.frames = std::make_unique<app::GameFrames>(*page.platform, *page.game, *page.renderer, *page.loop);
    page.handlers = page.frames->handlers();
    platform::set_state_hook([] { return app::page_state(*page.game, page.frames_drawn); });
    platform::run_frames([] {
        const bool drawn = page.loop->step(page.handlers);
        page.frames_drawn += drawn ? 1 : 0;
        return drawn;
    });
    return 0;
}
