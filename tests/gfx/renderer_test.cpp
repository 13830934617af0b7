/*
 * Draws small scenes through the real renderer and checks single pixels of the result. A test
 * records into list_, usually between begin_target and the render helper, which closes the target,
 * draws the list and reads the texture back. Tests of the back buffer call draw and read_pixels
 * themselves. Probe points mostly sit just inside and just outside an edge, so a shift of one
 * pixel fails. The tolerance is 0 where the colour must be exact and larger where blending or
 * interpolation rounds.
 */
#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "gl_fixture.hpp"

namespace {

using gfx::hex;

const gfx::Color RED = hex(0xff0000), GREEN = hex(0x00ff00), BLUE = hex(0x0000ff), GREY = hex(0x808080);

class Renderer : public GlTest {
  protected:
    // Constructed with the fixture, before SetUp has made the GL context, so creating a render
    // target must not need one. It is also released before the renderer, since members of a
    // derived class go first.
    std::shared_ptr<gfx::Texture> target = gfx::Texture::render_target(64, 64);
};

TEST_F(Renderer, SolidRectLandsOnItsPixels) {
    list_.begin_target(target, gfx::BLACK);
    list_.rect({{8, 4}, {16, 10}}, RED);
    const auto img = render(target);
    // The rectangle covers x 8..23 and y 4..13: the start is included and the end, 24 and 14, is
    // not. The probes sit on both sides of those edges.
    EXPECT_PIXEL(img, 8, 4, RED, 0);
    EXPECT_PIXEL(img, 23, 13, RED, 0);
    EXPECT_PIXEL(img, 24, 13, gfx::BLACK, 0);
    EXPECT_PIXEL(img, 8, 14, gfx::BLACK, 0);
    EXPECT_PIXEL(img, 7, 4, gfx::BLACK, 0);
}

TEST_F(Renderer, GradientsBlendAcrossTheRect) {
    list_.begin_target(target, gfx::BLACK);
    list_.vertical_gradient({{0, 0}, {64, 32}}, RED, BLUE);
    list_.radial_rect({{0, 32}, {64, 32}}, {32, 48}, {16, 16}, gfx::WHITE, GREEN);
    const auto img = render(target);
    EXPECT_PIXEL(img, 10, 0, RED, 8);
    EXPECT_PIXEL(img, 10, 31, BLUE, 8);
    // Row 16 of 32 is half way from red to blue, which gives 0x80 in both channels.
    EXPECT_PIXEL(img, 10, 16, hex(0x800080), 8);
    EXPECT_PIXEL(img, 32, 48, gfx::WHITE, 12);
    // Pixel 40 is 8 from the centre at 32, half of the radius 16, so white and green mix evenly to
    // 0x80ff80. Beyond the radius the outer colour holds exactly, as the next two probes show.
    EXPECT_PIXEL(img, 40, 48, hex(0x80ff80), 16);  // half way out
    EXPECT_PIXEL(img, 60, 34, GREEN, 0);
    EXPECT_PIXEL(img, 5, 48, GREEN, 0);
}

TEST_F(Renderer, ClipTransformAndOpacity) {
    list_.begin_target(target, gfx::BLACK);
    list_.push_clip({{0, 0}, {32, 64}});
    list_.rect({{0, 0}, {64, 8}}, RED);
    list_.pop_clip();
    // A 20 × 4 bar turned a quarter clockwise about its own centre: it stands 4 wide and 20 tall.
    list_.push_transform({.position = {20, 20}, .rotation = std::numbers::pi_v<float> / 2, .pivot = {10, 2}});
    // The pivot (10, 2) lands at position + pivot = (30, 22) and stays put while the bar turns, so
    // the bar covers x 28..32 and y 12..32. Unturned it would cover x 20..40 and y 20..24, which
    // is why (25, 22) has to be black.
    list_.rect({{0, 0}, {20, 4}}, GREEN);
    list_.pop_transform();
    // Opacity is undone with pop_modulate, not with a pop of its own. White at 0.5 over black
    // gives mid grey.
    list_.push_opacity(0.5f);
    list_.rect({{40, 40}, {8, 8}}, gfx::WHITE);
    list_.pop_modulate();
    const auto img = render(target);
    EXPECT_PIXEL(img, 31, 4, RED, 0);
    EXPECT_PIXEL(img, 32, 4, gfx::BLACK, 0);
    EXPECT_PIXEL(img, 29, 13, GREEN, 0);
    EXPECT_PIXEL(img, 30, 30, GREEN, 0);
    EXPECT_PIXEL(img, 25, 22, gfx::BLACK, 0);
    EXPECT_PIXEL(img, 29, 34, gfx::BLACK, 0);
    EXPECT_PIXEL(img, 44, 44, GREY, 2);
}

TEST_F(Renderer, FrameWithPixelCornersAndBorder) {
    list_.begin_target(target, gfx::BLACK);
    // The box covers x 4..43 and y 4..33. Its border takes rows 4 and 5, so the fill begins at row
    // 6.
    list_.frame_rect({{4, 4}, {40, 30}}, BLUE, gfx::WHITE, 2, 5);
    list_.frame_rect({{50, 4}, {10, 10}}, gfx::TRANSPARENT, RED, 1, 0);  // an outline alone
    const auto img = render(target);
    EXPECT_PIXEL(img, 4, 4, gfx::BLACK, 0);   // the corner is cut
    EXPECT_PIXEL(img, 24, 4, gfx::WHITE, 0);  // top border
    EXPECT_PIXEL(img, 24, 5, gfx::WHITE, 0);
    EXPECT_PIXEL(img, 24, 6, BLUE, 0);         // fill
    EXPECT_PIXEL(img, 4, 19, gfx::WHITE, 0);   // left border
    EXPECT_PIXEL(img, 43, 33, gfx::BLACK, 0);  // bottom right corner cut
    EXPECT_PIXEL(img, 50, 9, RED, 0);
    EXPECT_PIXEL(img, 55, 9, gfx::BLACK, 0);  // the outline's inside stays clear
}

TEST_F(Renderer, PolygonFillsItsInside) {
    list_.begin_target(target, gfx::BLACK);
    // The notch runs from the bottom edge up to (20, 20). Filling the hull, or a plain fan from a
    // badly chosen point, would also colour (20, 30).
    list_.polygon({{0, 0}, {40, 0}, {40, 40}, {20, 20}, {0, 40}}, GREEN);  // a notched shape
    const auto img = render(target);
    EXPECT_PIXEL(img, 20, 5, GREEN, 0);
    EXPECT_PIXEL(img, 5, 30, GREEN, 0);
    EXPECT_PIXEL(img, 20, 30, gfx::BLACK, 0);  // in the notch
}

TEST_F(Renderer, ImagesWithFiltersAndPixelWritesUploadAgain) {
    gfx::Image checker(2, 2, RED);
    checker.set_pixel(1, 0, BLUE);
    checker.set_pixel(0, 1, BLUE);
    // This texture needs its own copy of the picture, because the next line moves checker away.
    // Swapping the two lines would leave nothing to copy.
    auto tex = gfx::Texture::from_image(checker, gfx::Filter::Nearest);
    auto copy = gfx::Texture::from_image(std::move(checker));
    list_.begin_target(target, gfx::BLACK);
    list_.image(tex, {{0, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Nearest);
    // The same texture is drawn with both filters in one pass, so the filter has to follow the
    // draw call and not stick to the texture.
    list_.image(tex, {{16, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Linear);
    list_.image(copy, {{48, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Linear);
    // The source part starts at (0.5, 0) and is half the texture in size, which is the blue top
    // right pixel. Blue times a green tint leaves black.
    list_.image(tex, {{32, 0}, {16, 16}}, GREEN, gfx::Filter::Nearest,
                {{0.5f, 0}, {0.5f, 0.5f}});  // tinted part
    auto img = render(target);
    EXPECT_PIXEL(img, 7, 7, RED, 0);
    EXPECT_PIXEL(img, 8, 7, BLUE, 0);
    EXPECT_PIXEL(img, 24, 8, hex(0x800080), 8);  // linear: the middle blends
    EXPECT_PIXEL(img, 40, 8, gfx::BLACK, 0);     // blue tinted green
    EXPECT_PIXEL(img, 56, 8, hex(0x800080), 8);
    // The write changes only the CPU copy; mark_dirty is what has the next draw upload it again.
    // One texel is 8 pixels wide here, so (3, 3) lies inside the changed one.
    tex->image().set_pixel(0, 0, gfx::WHITE);
    tex->mark_dirty();
    list_.clear();
    list_.begin_target(target, gfx::BLACK);
    list_.image(tex, {{0, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Nearest);
    img = render(target);
    EXPECT_PIXEL(img, 3, 3, gfx::WHITE, 0);
}

TEST_F(Renderer, NineSliceKeepsCornersAndStretchesTheMiddle) {
    gfx::Image src(3, 3, GREEN);
    src.set_pixel(0, 0, RED);
    src.set_pixel(2, 2, BLUE);
    auto tex = gfx::Texture::from_image(std::move(src), gfx::Filter::Nearest);
    list_.begin_target(target, gfx::BLACK);
    // Margins of 1 source pixel at scale 2 make corners of 2 × 2 target pixels: red on 0..1, blue
    // on x 38..39 and y 18..19. The green at (2, 2) and (37, 17) shows that the corners weren't
    // stretched with the middle.
    list_.nine_slice(tex, {{0, 0}, {40, 20}}, glm::vec4(1), gfx::WHITE, 2);
    const auto img = render(target);
    EXPECT_PIXEL(img, 0, 0, RED, 0);
    EXPECT_PIXEL(img, 1, 1, RED, 0);
    EXPECT_PIXEL(img, 2, 2, GREEN, 0);
    EXPECT_PIXEL(img, 20, 10, GREEN, 0);
    EXPECT_PIXEL(img, 39, 19, BLUE, 0);
    EXPECT_PIXEL(img, 38, 18, BLUE, 0);
    EXPECT_PIXEL(img, 37, 17, GREEN, 0);
}

// Counts pixels whose red byte is above 128 in a half-open area. That works as a measure of ink
// because the callers draw light text on black.
int lit_pixels(const gfx::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += (img.pixel_rgba8(x, y) & 0xff) > 128;
    return n;
}

TEST_F(Renderer, TextDrawsEveryGameSymbol) {
    auto font = gfx::Font::system_default();
    ASSERT_TRUE(font);
    auto wide = gfx::Texture::render_target(512, 64);
    list_.begin_target(wide, gfx::BLACK);
    const std::string symbols[] = {"▸", "✓", "✕", "★", "◀", "→", "·", "—",
                                   "×", "½", "⚙", "✂", "‘", "’", "“", "”"};
    float x = 4;
    std::vector<std::pair<int, int>> spans;
    // Symbols are placed by their measured width plus a gap of 8, and the pixel range of each is
    // kept, so a symbol that draws nothing can be named in the failure. The extra 1 makes up for
    // rounding the right end down.
    for (const auto& s : symbols) {
        list_.text(font, s, 20, {x, 30});
        const float w = font->measure(s, 20);
        spans.emplace_back(static_cast<int>(x), static_cast<int>(x + w) + 1);
        x += w + 8;
    }
    const auto img = render(wide);
    for (std::size_t i = 0; i < spans.size(); ++i)
        EXPECT_GT(lit_pixels(img, spans[i].first, 0, spans[i].second, 64), 2) << symbols[i];
}

// The first frame puts A in the atlas and on the GPU; W is new in the second. If the page weren't
// uploaded again, W would come out blank. The unchanged count on the left shows that A survives
// the upload.
TEST_F(Renderer, GlyphsAddedInALaterFrameDrawToo) {
    auto font = gfx::Font::system_default();
    ASSERT_TRUE(font);
    list_.begin_target(target, gfx::BLACK);
    list_.text(font, "A", 30, {4, 40});
    const auto first = render(target);
    list_.clear();
    list_.begin_target(target, gfx::BLACK);
    list_.text(font, "A", 30, {4, 40});
    list_.text(font, "W", 30, {34, 40});
    const auto second = render(target);
    EXPECT_EQ(lit_pixels(first, 34, 0, 64, 64), 0);
    EXPECT_GT(lit_pixels(second, 34, 0, 64, 64), 20);
    EXPECT_EQ(lit_pixels(second, 0, 0, 32, 64), lit_pixels(first, 0, 0, 32, 64));
}

TEST_F(Renderer, OutlinedTextHasItsOutlineAroundTheFill) {
    auto font = gfx::Font::system_default();
    ASSERT_TRUE(font);
    list_.begin_target(target, GREY);
    list_.text(font, "I", 40, {20, 50}, {.color = gfx::WHITE, .outline_color = RED, .outline = 3});
    const auto img = render(target);
    // Along the row through the middle of the I: grey, then red outline, white stem, red, grey.
    std::string seen;
    // Sorts each pixel of row 35 into a letter by its nearest expected colour and writes a letter
    // only when it changes, so a run like GGGRRWWW shrinks to GRW. Pixels further than 40 from all
    // three become '?', which would break the pattern.
    for (int px = 0; px < 64; ++px) {
        const std::uint32_t p = img.pixel_rgba8(px, 35);
        const char c = colour_diff(p, gfx::WHITE) < 40 ? 'W'
                       : colour_diff(p, RED) < 40      ? 'R'
                       : colour_diff(p, GREY) < 40     ? 'G'
                                                       : '?';
        if (seen.empty() || seen.back() != c) seen += c;
    }
    // A search and not an exact match, as only the order around the stem matters.
    EXPECT_NE(seen.find("GRWRG"), std::string::npos) << seen;
}

TEST_F(Renderer, BackBufferReadsTopRowFirst) {
    const glm::ivec2 size = platform_->drawable_size();
    list_.clear_color(gfx::BLACK);
    list_.rect({{0, 0}, {10, 10}}, RED);
    renderer_->draw(list_, {size, 1, 0});
    // With no texture to ask, the size must be passed in. GL counts rows from the bottom, so the
    // red square at the top left only appears in row 2 if the read turns the rows over.
    const auto img = renderer_->read_pixels(nullptr, size);
    ASSERT_EQ(img.width(), size.x);
    EXPECT_PIXEL(img, 2, 2, RED, 0);
    EXPECT_PIXEL(img, 2, size.y - 3, gfx::BLACK, 0);
}

TEST_F(Renderer, ScreenPassWorksOnTheBackBuffer) {
    const glm::ivec2 size = platform_->drawable_size();
    auto m = std::make_shared<gfx::Material>("screen");
    // With both effects at zero the pass should hand the picture through almost unchanged, so a
    // tolerance of 1 is enough.
    m->set("scanlines", 0.0f).set("fringe", 0.0f);
    list_.clear_color(gfx::BLACK);
    list_.rect({{0, 0}, {10, 10}}, GREEN);
    list_.push_material(m);
    // A plain white rectangle over the whole window would hide everything. The green square and
    // the black ground can only remain if the material reads what was drawn before it.
    list_.rect({{0, 0}, glm::vec2(size)}, gfx::WHITE);
    list_.pop_material();
    renderer_->draw(list_, {size, 1, 0});
    EXPECT_TRUE(renderer_->last_error().empty()) << renderer_->last_error();
    const auto img = renderer_->read_pixels(nullptr, size);
    EXPECT_PIXEL(img, 5, 5, GREEN, 1);
    EXPECT_PIXEL(img, 50, 50, gfx::BLACK, 1);
}

TEST_F(Renderer, TargetsNestAndCanBeDrawnAfterwards) {
    auto inner = gfx::Texture::render_target(8, 8);
    // The small target is finished before the next pass begins, because that pass samples it. It
    // is drawn at 4 times its size, so its red top half fills rows 0..15; a flipped target would
    // swap the two colours.
    list_.begin_target(inner, GREEN);
    list_.rect({{0, 0}, {8, 4}}, RED);  // top half red
    list_.end_target();
    list_.begin_target(target, gfx::BLACK);
    list_.image(inner, {{0, 0}, {32, 32}}, gfx::WHITE, gfx::Filter::Nearest);
    const auto img = render(target);
    EXPECT_PIXEL(img, 10, 5, RED, 0);
    EXPECT_PIXEL(img, 10, 25, GREEN, 0);
    EXPECT_PIXEL(img, 40, 40, gfx::BLACK, 0);
}

TEST_F(Renderer, SeeThroughTargetDrawsLikeItsContent) {
    // Half-transparent white drawn into a clear target, then the target over black: mid grey, as if
    // the white had been drawn straight onto the black.
    auto layer = gfx::Texture::render_target(8, 8);
    list_.begin_target(layer, gfx::TRANSPARENT);
    // Multiplying by alpha once on the way in and again on the way out would leave about 0x40
    // instead of 0x80.
    list_.rect({{0, 0}, {8, 8}}, {1, 1, 1, 0.5f});
    list_.end_target();
    list_.begin_target(target, gfx::BLACK);
    list_.image(layer, {{0, 0}, {8, 8}});
    const auto img = render(target);
    EXPECT_PIXEL(img, 4, 4, GREY, 2);
}

// A 3D scene looked at straight down -z, two world units across its 16 × 16 target.
std::shared_ptr<gfx::Scene3D> flat_scene() {
    auto scene = std::make_shared<gfx::Scene3D>();
    scene->target = gfx::Texture::render_target(16, 16, true);
    // Two units across 16 pixels make 8 pixels a unit, with the world origin at pixel (8, 8) and y
    // pointing up. Depth from -10 to 10 leaves room on both sides of z = 0, and a larger z is
    // nearer.
    scene->projection = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f);
    return scene;
}

// Lighting is off, so the drawn colour is exactly the one given and can be probed without
// tolerance.
gfx::Draw3D unlit_quad(glm::mat4 model, gfx::Color c) {
    gfx::Draw3D d;
    d.model = model;
    d.color = c;
    d.lit = false;
    return d;
}

TEST_F(Renderer, SceneDrawsNearerThingsInFrontWithTheTexturesTopUp) {
    auto scene = flat_scene();
    // A small red square in front, drawn first; a large one behind it must not cover it.
    scene->draws.push_back(unlit_quad(glm::translate(glm::mat4(1), {0, 0, 1}), RED));
    gfx::Image stripes(1, 2);
    stripes.set_pixel(0, 0, GREEN);  // the top row
    stripes.set_pixel(0, 1, BLUE);
    gfx::Draw3D back = unlit_quad(glm::scale(glm::mat4(1), {2, 2, 1}), gfx::WHITE);
    back.texture = gfx::Texture::from_image(stripes, gfx::Filter::Nearest);
    scene->draws.push_back(back);
    // Facing away and culled: nothing.
    scene->draws.push_back(unlit_quad(
        glm::translate(glm::mat4(1), {0, 0, 2}) * glm::rotate(glm::mat4(1), 3.14159265f, glm::vec3(0, 1, 0)),
        gfx::BLACK));
    // The scene is recorded before the 2D pass begins, so its target is filled by the time the
    // image below samples it.
    list_.scene3d(scene);
    list_.begin_target(target, gfx::BLACK);
    list_.image(scene->target, {{0, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Nearest);
    list_.rect({{0, 0}, {2, 2}}, gfx::WHITE);  // 2D drawing goes on after the scene
    const auto img = render(target);
    EXPECT_PIXEL(img, 8, 8, RED, 0);
    EXPECT_PIXEL(img, 8, 1, GREEN, 0);
    EXPECT_PIXEL(img, 8, 14, BLUE, 0);
    EXPECT_PIXEL(img, 1, 1, gfx::WHITE, 0);
}

TEST_F(Renderer, SceneLightsFacesTowardTheLightAndBlendsShadows) {
    auto scene = flat_scene();
    scene->light_direction = {0, 0, -1};  // straight at the faces
    scene->light_energy = 1;
    // With no ambient light and an energy of 1, a face straight toward the light comes out plain
    // white, and a turned face shows only what its angle lets through.
    scene->ambient_energy = 0;
    gfx::Draw3D lit = unlit_quad(glm::translate(glm::mat4(1), {-0.5f, 0, 0}), gfx::WHITE);
    lit.lit = true;
    scene->draws.push_back(lit);
    gfx::Draw3D away = lit;  // turned edge-on to the light: dark
    // Turning by 1.2 radians leaves cos 1.2 ≈ 0.36 of the width, so the scale by 2 widens the quad
    // again and keeps the probe at (12, 8) well inside.
    away.model = glm::translate(glm::mat4(1), {0.5f, 0, 0}) *
                 glm::rotate(glm::mat4(1), 1.2f, glm::vec3(0, 1, 0)) * glm::scale(glm::mat4(1), {2, 1, 1});
    scene->draws.push_back(away);
    // Half a unit up moves the shadow's centre 4 pixels above the lit quad's, so (4, 5) is shaded
    // and (4, 10) is not. It comes after the lit quad because blending mixes with what is already
    // there: half black over white is mid grey.
    gfx::Draw3D shade = unlit_quad(glm::translate(glm::mat4(1), {-0.5f, 0.5f, 1}), {0, 0, 0, 0.5f});
    shade.blend = true;
    scene->draws.push_back(shade);
    list_.scene3d(scene);
    list_.begin_target(target, gfx::BLACK);
    list_.image(scene->target, {{0, 0}, {16, 16}}, gfx::WHITE, gfx::Filter::Nearest);
    const auto img = render(target);
    EXPECT_PIXEL(img, 4, 10, gfx::WHITE, 2);
    EXPECT_PIXEL(img, 4, 5, GREY, 3);  // the half-black shadow over white
    const gfx::Color turned = img.pixel(12, 8);
    // The cosine alone would give about 0.36. The wide bounds ask only that the face is clearly
    // dimmer than white without being black, not for an exact falloff.
    EXPECT_LT(turned.r, 0.8f);
    EXPECT_GT(turned.r, 0.2f);
}

TEST_F(Renderer, TexturesSharingADrawEachSampleTheirOwn) {
    auto green = gfx::Texture::from_image(gfx::Image(2, 2, GREEN));
    auto blue = gfx::Texture::from_image(gfx::Image(2, 2, BLUE));
    list_.begin_target(target, gfx::BLACK);
    list_.image(green, {{0, 0}, {16, 16}});
    list_.image(blue, {{16, 0}, {16, 16}});
    list_.rect({{32, 0}, {16, 16}}, RED);
    list_.image(green, {{48, 0}, {16, 16}}, RED);  // tinted red: green × red is black
    const auto img = render(target);
    // Two textures and a plain rectangle go out in one batch, so each quad has to carry its own
    // choice of texture. The probes catch a quad that samples its neighbour's.
    EXPECT_EQ(renderer_->last_frame().batches, 1u);
    EXPECT_PIXEL(img, 8, 8, GREEN, 0);
    EXPECT_PIXEL(img, 24, 8, BLUE, 0);
    EXPECT_PIXEL(img, 40, 8, RED, 0);
    EXPECT_PIXEL(img, 56, 8, gfx::BLACK, 0);
}

TEST_F(Renderer, BatchesStayFewForManyQuads) {
    list_.begin_target(target, gfx::BLACK);
    auto font = gfx::Font::system_default();
    // Positions stay within x 0..60 and y 0..49, so all the quads lie inside the target.
    for (int i = 0; i < 500; ++i)
        list_.rect({{static_cast<float>(i % 60), static_cast<float>(i / 10)}, {2, 2}}, RED);
    list_.text(font, "Chips x Mult", 12, {2, 60});
    // The picture itself isn't needed, but the batch count is only there once a frame has been
    // drawn. One batch for 500 rectangles and the text means that switching from shapes to glyphs
    // doesn't split it.
    render(target);
    EXPECT_EQ(renderer_->last_frame().batches, 1u);
}

}  // namespace
