// The face images are made once for the whole game, but the window and its GL context are not:
// the desktop may open a new window, the web build may lose its context and get it back. Every
// renderer that follows must draw the same faces, and never free another renderer's textures.
#include <cstdlib>

#include "art/art.hpp"
#include "dice/face_texture.hpp"
#include "gl_fixture.hpp"

namespace {

const gfx::Color RED = gfx::hex(0xff0000), GREEN = gfx::hex(0x00ff00);

struct Window {
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<gfx::gl::Renderer> renderer;
};

void open_renderer(Window& w) {
    auto screen = w.platform->resources().find("shaders/screen.frag");
    ASSERT_TRUE(screen) << "shaders/ not found";
    w.renderer = std::make_unique<gfx::gl::Renderer>(gfx::gl::shader_files(screen->parent_path().string()));
}

void open_window(Window& w) {
    w.platform =
        platform::make_sdl_platform({.title = "tumbra faces", .window_size = {120, 120}, .hidden = true});
    ASSERT_TRUE(w.platform) << "no GL ES 3.0 context: run under xvfb-run, or set TUMBRA_NO_GL to skip";
    open_renderer(w);
}

// The texture drawn over a face-sized target, as the renderer sees it.
gfx::Image drawn(Window& w, const std::shared_ptr<gfx::Texture>& tex) {
    auto target = gfx::Texture::render_target(dice::FACE_SIZE, dice::FACE_SIZE);
    gfx::DrawList list;
    list.begin_target(target, gfx::BLACK);
    list.image(tex, {{0, 0}, {dice::FACE_SIZE, dice::FACE_SIZE}}, gfx::WHITE, gfx::Filter::Nearest);
    list.end_target();
    w.renderer->draw(list, {w.platform->drawable_size(), 1, 0});
    return w.renderer->read_pixels(target.get());
}

void expect_same(const gfx::Image& a, const gfx::Image& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += a.pixel_rgba8(x, y) != b.pixel_rgba8(x, y);
    EXPECT_EQ(differ, 0) << "texels unlike the first renderer's face";
}

class FacesAcrossRenderers : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
    }
    void TearDown() override { art::install_art(nullptr); }
};

TEST_P(FacesAcrossRenderers, EachDrawsTheSameFacesWithItsOwnTextures) {
    const bool new_window = GetParam();
    Window w;
    ASSERT_NO_FATAL_FAILURE(open_window(w));
    const auto six = dice::_face_texture(6, "mult");
    const gfx::Image first = drawn(w, six);
    EXPECT_NE(first.pixel_rgba8(0, 0), first.pixel_rgba8(20, 20)) << "the face did not draw";
    auto gone_later = gfx::Texture::from_image(gfx::Image(4, 4, RED));
    EXPECT_PIXEL(drawn(w, gone_later), 2, 2, RED, 0);

    w.renderer.reset();
    if (new_window) w.platform.reset();
    ASSERT_NO_FATAL_FAILURE(new_window ? open_window(w) : open_renderer(w));

    // The new renderer's own texture first, so its names are the numbers the old one gave out.
    auto mine = gfx::Texture::from_image(gfx::Image(4, 4, GREEN));
    EXPECT_PIXEL(drawn(w, mine), 2, 2, GREEN, 0);
    expect_same(drawn(w, six), first);
    expect_same(drawn(w, dice::_face_texture(6, "mult")), first);
    gone_later.reset();  // its names were the old renderer's
    EXPECT_PIXEL(drawn(w, mine), 2, 2, GREEN, 0);
    expect_same(drawn(w, six), first);
}

INSTANTIATE_TEST_SUITE_P(Dice, FacesAcrossRenderers, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "NewWindow" : "SameWindow"; });

}  // namespace
