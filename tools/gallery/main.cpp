// The gallery: every widget kind of the toolkit, the die button in each state and the chip, in
// a window for a person to look at.
//   tumbra-gallery                      opens a window
//   tumbra-gallery --screenshot out.png renders one frame off-screen, writes it, and exits
//   tumbra-gallery --size 360x640 ...   at another window size (450 x 900 unless told)
#include <cstdio>
#include <cstring>
#include <string>

#include "art/art.hpp"
#include "gallery_page.hpp"
#include "gfx/gl/renderer.hpp"
#include "platform/frame_loop.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "ui/frame_bridge.hpp"
#include "ui/theme.hpp"

int main(int argc, char** argv) {
    std::string screenshot;
    glm::vec2 size{450, 900};
    for (int i = 1; i < argc; ++i) {
        int w = 0, h = 0;
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                   std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w >= 200 && h >= 200 && w <= 4096 &&
                   h <= 4096) {
            size = {w, h};
        } else {
            std::fprintf(stderr, "usage: %s [--screenshot out.png] [--size WxH]\n", argv[0]);
            return 2;
        }
    }
    auto p = platform::make_sdl_platform(
        {.title = "Tumbra gallery", .window_size = size, .hidden = !screenshot.empty()});
    if (!p) {
        std::fprintf(stderr, "no window with GL ES 3.0 (run under xvfb-run for a screenshot)\n");
        return 1;
    }
    auto shader = p->resources().find("shaders/screen.frag");
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
    ui::theme().font = art::art().font();

    ui::Ui u(screenshot.empty() ? p->window_size() : size);
    gallery::build(u);
    gfx::DrawList list;

    if (!screenshot.empty()) {
        // A few frames, so the entrance and breathing tweens have started.
        for (int i = 0; i < 20; ++i) u.frame(1.0f / 60.0f);
        auto target = gfx::Texture::render_target(static_cast<int>(size.x), static_cast<int>(size.y));
        list.begin_target(target, gfx::BLACK);
        u.draw(list);
        list.end_target();
        renderer.draw(list, {p->drawable_size(), 1, 0});
        if (!renderer.screenshot(screenshot, target.get())) {
            std::fprintf(stderr, "could not write %s\n", screenshot.c_str());
            return 1;
        }
        return 0;
    }

    platform::FrameLoop loop(*p);
    ui::FrameBridge bridge(u, *p, loop);
    loop.run(
        {.event =
             [&](const platform::Event& e) {
                 if (e.type == platform::EventType::Quit || e.type == platform::EventType::Back) loop.quit();
                 bridge.event(e);
             },
         .update = [&](double dt) { return bridge.update(dt); },
         .draw =
             [&] {
                 list.clear();
                 list.clear_color(gfx::BLACK);
                 u.draw(list);
                 renderer.draw(list, {p->drawable_size(), p->pixel_scale(), static_cast<float>(u.now())});
             }});
    return 0;
}
