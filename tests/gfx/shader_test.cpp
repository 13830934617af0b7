/*
 * Draws with the game's shaders into a 64 by 64 target and checks single pixels of the image read
 * back. Tests set uniforms on a material and mostly hand it to `pass`, which records a picture,
 * covers it with one rectangle in that material and renders at once. The missing shader and foil
 * tests record their own draws because they cover only part of the target. A material is kept
 * between renders, so a test can change one uniform and leave the rest as they were.
 */
#include <functional>

#include "gl_fixture.hpp"

namespace {

using gfx::hex;

class Shaders : public GlTest {
  protected:
    // Draws what `beneath` draws, then the whole target through the material, and reads it back.
    gfx::Image pass(
        const std::shared_ptr<gfx::Material>& m, gfx::Color clear,
        const std::function<void()>& beneath = [] {}) {
        // Starting from an empty list lets a test call this several times without the draws of an
        // earlier pass coming back.
        list_.clear();
        list_.begin_target(target, clear);
        beneath();
        list_.push_material(m);
        list_.rect({{0, 0}, {64, 64}}, gfx::WHITE);
        list_.pop_material();
        return render(target);
    }
    std::shared_ptr<gfx::Texture> target = gfx::Texture::render_target(64, 64);
};

TEST_F(Shaders, TheFourGameShadersCompile) {
    for (const char* name : {"screen", "foil", "spotlight", "split_face"})
        EXPECT_TRUE(renderer_->has_shader(name)) << name << ": " << renderer_->last_error();
}

// The rectangle must still appear in its own colour, and the error must name the shader asked for.
TEST_F(Shaders, MissingShaderDrawsPlainAndSaysWhy) {
    list_.begin_target(target, gfx::BLACK);
    list_.push_material(std::make_shared<gfx::Material>("no_such_shader"));
    list_.rect({{0, 0}, {8, 8}}, gfx::WHITE);
    list_.pop_material();
    const auto img = render(target);
    EXPECT_PIXEL(img, 4, 4, gfx::WHITE, 0);
    EXPECT_NE(renderer_->last_error().find("no_such_shader"), std::string::npos);
}

TEST_F(Shaders, SpotlightDimsAllButTheHole) {
    auto m = std::make_shared<gfx::Material>("spotlight");
    // The hole is a position and a size, so it spans 16 to 48 on both axes. Pixel (62, 32) shares
    // the hole's rows but lies to its right. A dim of 0.5 over white gives 255 × 0.5, about 0x80.
    m->set("size", glm::vec2(64, 64)).set("dim", 0.5f).set("hole", glm::vec4(16, 16, 32, 32));
    const auto img = pass(m, gfx::WHITE);
    EXPECT_PIXEL(img, 32, 32, gfx::WHITE, 2);
    EXPECT_PIXEL(img, 2, 2, hex(0x808080), 2);
    EXPECT_PIXEL(img, 62, 32, hex(0x808080), 2);
}

TEST_F(Shaders, ScreenPassIsCleanAtZeroAndDrawsScanlines) {
    auto m = std::make_shared<gfx::Material>("screen");
    m->set("scanlines", 0.0f).set("fringe", 0.0f);
    auto img = pass(m, gfx::BLACK, [&] { list_.rect({{0, 0}, {32, 64}}, hex(0xc08040)); });
    EXPECT_PIXEL(img, 10, 10, hex(0xc08040), 1);
    EXPECT_PIXEL(img, 40, 10, gfx::BLACK, 0);

    m->set("scanlines", 0.5f);
    img = pass(m, gfx::WHITE);
    int darkest = 255, brightest = 0;
    // Only a difference between rows can show scanlines, so one column is read over eight
    // neighbouring rows. The low byte is red, which is enough on a white picture.
    for (int y = 28; y < 36; ++y) {
        const int v = static_cast<int>(img.pixel_rgba8(32, y) & 0xff);
        darkest = std::min(darkest, v);
        brightest = std::max(brightest, v);
    }
    EXPECT_GT(brightest - darkest, 60) << "scanlines alternate dark and light rows";
}

TEST_F(Shaders, ScreenFringeSplitsRedAndBlue) {
    auto m = std::make_shared<gfx::Material>("screen");
    m->set("scanlines", 0.0f).set("fringe", 4.0f / 64.0f);
    // The bar covers x from 24 to 39. Pixel 32 is far enough inside to keep all its channels,
    // while 22 and 41 lie just outside, on opposite sides.
    const auto img = pass(m, gfx::BLACK, [&] { list_.rect({{24, 0}, {16, 64}}, gfx::WHITE); });
    EXPECT_PIXEL(img, 32, 32, gfx::WHITE, 2);
    // Just left of the bar only red reaches (sampled from the right); just right of it only blue.
    EXPECT_PIXEL(img, 22, 32, hex(0xff0000), 2);
    EXPECT_PIXEL(img, 41, 32, hex(0x0000ff), 2);
}

TEST_F(Shaders, FoilAtZeroStrengthIsThePicture) {
    auto tex = gfx::Texture::from_image(gfx::Image(4, 4, hex(0x3f8fe0)), gfx::Filter::Nearest);
    auto m = std::make_shared<gfx::Material>("foil");
    m->set("tint", glm::vec3(1.0f, 0.9f, 0.55f)).set("strength", 0.0f).set("offset", 0.3f);
    list_.begin_target(target, gfx::BLACK);
    list_.push_material(m);
    list_.image(tex, {{0, 0}, {32, 32}});
    list_.pop_material();
    auto img = render(target, 1.5f);
    EXPECT_PIXEL(img, 16, 16, hex(0x3f8fe0), 1);

    // At full strength the sheen brightens some part of the picture as it sweeps.
    m->set("strength", 0.9f);
    int brightest = 0;
    // One moment could miss the sheen, so the brightest red is taken over four times. The
    // picture's own red is 0x3f, or 63, so the result must pass 143.
    for (float t : {0.0f, 0.8f, 1.6f, 2.4f}) {
        list_.clear();
        list_.begin_target(target, gfx::BLACK);
        list_.push_material(m);
        list_.image(tex, {{0, 0}, {32, 32}});
        list_.pop_material();
        img = render(target, t);
        for (int y = 0; y < 32; y += 2)
            for (int x = 0; x < 32; x += 2)
                brightest = std::max(brightest, static_cast<int>(img.pixel_rgba8(x, y) & 0xff));
    }
    EXPECT_GT(brightest, 0x3f + 80);
}

TEST_F(Shaders, SplitFaceFadesFromAToB) {
    auto a = gfx::Texture::from_image(gfx::Image(2, 2, hex(0xff0000)));
    auto b = gfx::Texture::from_image(gfx::Image(2, 2, hex(0x0000ff)));
    auto m = std::make_shared<gfx::Material>("split_face");
    m->set("tex_a", a).set("tex_b", b).set("tint", glm::vec4(1)).set("glint", 0.0f).set("sweep_pos", 0.5f);
    m->set("to_b", 1.0f).set("glow_color", glm::vec3(1, 1, 0));  // a vec3 colour reaches the vec4 uniform
    // Each call renders before it returns, so changing the shared material for the next call
    // cannot alter an image already read.
    auto draw = [&](float blend, float glint) {
        m->set("blend", blend).set("glint", glint);
        return pass(m, gfx::BLACK);
    };
    EXPECT_PIXEL(draw(0, 0), 32, 32, hex(0xff0000), 1);
    EXPECT_PIXEL(draw(1, 0), 32, 32, hex(0x0000ff), 1);
    EXPECT_PIXEL(draw(0.5f, 0), 32, 32, hex(0x800080), 2);
    // Pixel 32 of 64 sits at the sweep position of 0.5, where the yellow glow covers the red face.
    // Pixel 2 is far from the band and stays red.
    const auto glint = draw(0, 1);
    EXPECT_PIXEL(glint, 32, 32, hex(0xffff00), 8);  // the band at the sweep position
    EXPECT_PIXEL(glint, 2, 32, hex(0xff0000), 8);
}

}  // namespace
