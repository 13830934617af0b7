// Renders a sample frame of the game's kinds of drawing (background gradient, panels with pixel
// corners, outlined text with the special glyphs, a polygon, a foil image, the spotlight dim and
// the screen pass) into a portrait target and writes it to sample_frame.png in the build folder,
// for a person to look at after a change to the renderer.
#include <cmath>

#include "gl_fixture.hpp"

namespace {

using gfx::hex;

TEST_F(GlTest, SampleFrameRendersAndSavesAsPng) {
    auto font = gfx::Font::system_default();
    ASSERT_TRUE(font);
    auto frame = gfx::Texture::render_target(450, 900);
    list_.begin_target(frame, gfx::BLACK);
    list_.radial_rect({{0, 0}, {450, 900}}, {225, 330}, {520, 620}, hex(0x1f5a3a), hex(0x0c2418));
    // A brass panel with a title.
    list_.frame_rect({{24, 40}, {402, 120}}, hex(0x0f2b20), hex(0xb8893a), 2, 5);
    list_.text(font, "TUMBRA", 40, {225 - font->measure("TUMBRA", 40) / 2, 112},
               {.color = hex(0xe9b949), .outline = 4, .shadow_color = {0, 0, 0, 0.55f}});
    list_.text(font, "Night 1 · First Point — ×2 ½", 15, {40, 145}, {.color = hex(0xf6ecdc)});
    // A row of symbols as the screens use them.
    list_.text(font, "▸ ✓ ✕ ★ ◀ → · — × ½ ⚙ ✂ ‘a’ “b”", 20, {30, 200}, {.color = hex(0xf6ecdc)});
    // The drawn stand-ins, through a font that lacks these symbols.
    if (auto serif = gfx::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"))
        list_.text(serif, "drawn: ✓ ✕ ★ ⚙ ✂", 20, {30, 222}, {.color = hex(0xd8c7a4)});
    // Chips and Mult boxes.
    list_.frame_rect({{40, 236}, {170, 60}}, hex(0x3f8fe0), hex(0x1d1210), 2, 5);
    list_.frame_rect({{240, 236}, {170, 60}}, hex(0xe2493f), hex(0x1d1210), 2, 5);
    list_.text(font, "120", 30, {70, 278}, {.color = gfx::WHITE, .outline = 3});
    list_.text(font, "×4.5", 30, {270, 278}, {.color = gfx::WHITE, .outline = 3});
    // A die drawn from rectangles, tilted, and a polygon star.
    list_.push_transform({.position = {80, 340}, .rotation = 0.2f, .pivot = {30, 30}});
    list_.rect({{0, 4}, {60, 60}}, hex(0xf1e8d4) * glm::vec4(0.65f, 0.65f, 0.65f, 1));
    list_.frame_rect({{0, 0}, {60, 60}}, hex(0xf1e8d4), hex(0x1d1210), 1, 6);
    for (auto [x, y] : {std::pair{15, 15}, {30, 30}, {45, 45}, {45, 15}, {15, 45}})
        list_.frame_rect({{static_cast<float>(x) - 5, static_cast<float>(y) - 5}, {10, 10}}, hex(0x1d1210),
                         gfx::TRANSPARENT, 0, 4);
    list_.pop_transform();
    std::vector<glm::vec2> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5708f + static_cast<float>(k) * 0.6283f;
        const float r = k % 2 ? 16.0f : 40.0f;
        star.push_back({300 + r * std::cos(a), 380 + r * std::sin(a)});
    }
    list_.polygon(star, hex(0xe9b949));
    // A foil card from an image built in code.
    gfx::Image card(32, 32, hex(0x6b3fa0));
    for (int i = 0; i < 32; ++i) card.set_pixel(i, i, hex(0xf6ecdc));
    auto card_tex = gfx::Texture::from_image(std::move(card), gfx::Filter::Nearest);
    auto foil = std::make_shared<gfx::Material>("foil");
    foil->set("tint", glm::vec3(0.85f, 0.6f, 1.0f)).set("strength", 0.9f).set("offset", 0.1f);
    list_.push_material(foil);
    list_.image(card_tex, {{40, 460}, {128, 128}}, gfx::WHITE, gfx::Filter::Nearest);
    list_.pop_material();
    // The coach's dim with a hole over the Mult box, then the retro screen pass.
    auto spot = std::make_shared<gfx::Material>("spotlight");
    spot->set("size", glm::vec2(450, 900)).set("dim", 0.62f).set("hole", glm::vec4(240, 236, 170, 60));
    list_.push_material(spot);
    list_.rect({{0, 0}, {450, 900}}, gfx::BLACK);
    list_.pop_material();
    list_.text(font, "Tap a box to score it", 20, {60, 700},
               {.color = gfx::WHITE, .shadow_color = {0, 0, 0, 0.55f}});
    auto screen = std::make_shared<gfx::Material>("screen");
    screen->set("scanlines", 0.16f).set("fringe", 0.0012f);
    list_.push_material(screen);
    list_.rect({{0, 0}, {450, 900}}, gfx::WHITE);
    list_.pop_material();
    const auto img = render(frame, 0.6f);
    EXPECT_TRUE(renderer_->last_error().empty()) << renderer_->last_error();
    const std::string path = std::string(TUMBRA_SAMPLE_DIR) + "/sample_frame.png";
    ASSERT_TRUE(img.write_png(path));
    const auto back = gfx::Image::load_png(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel_rgba8(225, 450), img.pixel_rgba8(225, 450));
}

}  // namespace
