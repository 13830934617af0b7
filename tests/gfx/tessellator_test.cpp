/*
 * Records drawing commands in a list, turns them into vertices, indices, batches and passes, and
 * checks that geometry without drawing it. A pass names its target and its range of batches, a
 * batch names its range of indices and its textures, and the indices lead to the vertices. A
 * rectangle or glyph takes four vertices and six indices, so tests step through the vertices by
 * four to reach the next shape. Each test records first and calls `build` once at the end.
 */
#include "gfx/tessellator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace {

class TessellatorTest : public ::testing::Test {
  protected:
    // The scale is cut to a whole number for the pixel size but passed on unchanged, so only whole
    // scales give a size that matches. A scale of 2 makes 900 by 1800 pixels.
    gfx::FrameGeometry build(float scale = 1) {
        gfx::FrameGeometry geo;
        tess.build(list, {{450 * static_cast<int>(scale), 900 * static_cast<int>(scale)}, scale}, geo);
        return geo;
    }
    // The atlas has to be declared before the tessellator, because members are built in order and
    // `tess` is constructed from it.
    gfx::GlyphAtlas atlas;
    gfx::Tessellator tess{atlas};
    gfx::DrawList list;
    std::shared_ptr<gfx::Font> font = gfx::Font::system_default();
};

TEST_F(TessellatorTest, RectsAndTextShareOneBatch) {
    ASSERT_TRUE(font);
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);
    list.vertical_gradient({{0, 10}, {10, 10}}, gfx::WHITE, gfx::BLACK);
    list.text(font, "Hi", 15, {0, 40});
    list.radial_rect({{0, 0}, {450, 900}}, {225, 450}, {300, 300}, gfx::WHITE, gfx::BLACK);
    const auto geo = build();
    ASSERT_EQ(geo.passes.size(), 1u);
    EXPECT_EQ(geo.passes[0].target, nullptr);
    EXPECT_EQ(geo.batches.size(), 1u);
    // The one batch must own every index, so no shape was left outside it.
    EXPECT_EQ(geo.batches[0].index_count, geo.indices.size());
    EXPECT_EQ(geo.indices.size() % 3, 0u);
}

TEST_F(TessellatorTest, TexturesShareABatchUntilMaterialOrClipChanges) {
    auto tex = gfx::Texture::from_image(gfx::Image(4, 4, gfx::WHITE));
    auto foil = std::make_shared<gfx::Material>("foil");
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);
    list.image(tex, {{0, 0}, {8, 8}});
    list.image(tex, {{8, 0}, {8, 8}});
    // A slot is a texture together with its filter, so this draw takes a third slot but stays in
    // the same batch.
    list.image(tex, {{8, 0}, {8, 8}}, gfx::WHITE, gfx::Filter::Nearest);  // the same texture, other filter
    list.push_material(foil);
    list.image(tex, {{16, 0}, {8, 8}});
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);  // a material batch samples one texture only
    list.pop_material();
    list.push_clip({{1, 2}, {30, 40}});
    list.image(tex, {{16, 0}, {8, 8}});
    list.pop_clip();
    const auto geo = build();
    // The first four draws share batch 0, the two under the foil material get one each, and the
    // clipped image makes the fourth.
    ASSERT_EQ(geo.batches.size(), 4u);
    const auto& plain = geo.batches[0];
    ASSERT_EQ(plain.slot_count, 3);
    EXPECT_EQ(plain.slots[0].texture, nullptr);
    EXPECT_EQ(plain.slots[1], (gfx::TextureSlot{tex.get(), 0, gfx::Filter::Linear}));
    EXPECT_EQ(plain.slots[2], (gfx::TextureSlot{tex.get(), 0, gfx::Filter::Nearest}));
    // Four quads of two triangles each make 4 × 6 = 24 indices.
    EXPECT_EQ(plain.index_count, 24u);
    // Each vertex names the slot of its texture.
    EXPECT_EQ(geo.vertices[0].slot, 0);
    EXPECT_EQ(geo.vertices[4].slot, 1);
    EXPECT_EQ(geo.vertices[8].slot, 1);
    EXPECT_EQ(geo.vertices[12].slot, 2);
    EXPECT_EQ(geo.batches[1].material, foil.get());
    EXPECT_EQ(geo.batches[1].slot_count, 1);
    EXPECT_EQ(geo.batches[2].material, foil.get());
    ASSERT_TRUE(geo.batches[3].scissor);
    EXPECT_EQ(*geo.batches[3].scissor, (gfx::ScissorRect{1, 2, 30, 40}));
    EXPECT_FALSE(geo.batches[1].scissor);
}

TEST_F(TessellatorTest, ManyTexturesSpillIntoAnotherBatch) {
    std::vector<std::shared_ptr<gfx::Texture>> icons;
    // The images have equal pixels but are separate textures, and each needs its own slot. No
    // plain rectangle is drawn, so none of the slots goes to the untextured entry, and exactly two
    // textures are left for the second batch.
    for (int i = 0; i < gfx::MAX_TEXTURE_SLOTS + 2; ++i) {
        icons.push_back(gfx::Texture::from_image(gfx::Image(2, 2, gfx::WHITE)));
        list.image(icons.back(), {{0, 0}, {4, 4}});
    }
    const auto geo = build();
    ASSERT_EQ(geo.batches.size(), 2u);
    EXPECT_EQ(geo.batches[0].slot_count, gfx::MAX_TEXTURE_SLOTS);
    EXPECT_EQ(geo.batches[1].slot_count, 2);
}

TEST_F(TessellatorTest, TransformsRotateAboutThePivotAndScaleToPixels) {
    // The pivot is in the shape's own coordinates, before the position is added. The rotation uses
    // a rounded pi, which is why the positions are compared with a tolerance.
    list.push_transform({.position = {100, 50}, .rotation = std::numbers::pi_v<float> / 2, .pivot = {5, 5}});
    list.rect({{0, 0}, {10, 2}}, gfx::WHITE);
    list.pop_transform();
    list.rect({{1, 1}, {1, 1}}, gfx::WHITE);
    const auto geo = build(2);
    ASSERT_EQ(geo.vertices.size(), 8u);
    // Top left (0,0) turns a quarter clockwise about (5,5) → (10,0), then moves by (100,50), then ×2.
    EXPECT_NEAR(geo.vertices[0].pos.x, 220, 1e-3);
    EXPECT_NEAR(geo.vertices[0].pos.y, 100, 1e-3);
    // Top right (10,0) → (10,10) → (110,60) → (220,120).
    EXPECT_NEAR(geo.vertices[1].pos.x, 220, 1e-3);
    EXPECT_NEAR(geo.vertices[1].pos.y, 120, 1e-3);
    // After the pop only the pixel scale applies.
    EXPECT_NEAR(geo.vertices[4].pos.x, 2, 1e-4);
    EXPECT_NEAR(geo.vertices[4].pos.y, 2, 1e-4);
}

TEST_F(TessellatorTest, TintAndOpacityMultiplyAndNest) {
    list.push_opacity(0.5f);
    list.push_tint({1, 0, 0, 1});
    list.rect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    // The same pop undoes a tint or an opacity, whichever was pushed last. Here the tint goes
    // first, so the second rectangle keeps only the opacity of 0.5.
    list.pop_modulate();
    list.rect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    list.pop_modulate();
    list.rect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    const auto geo = build();
    EXPECT_EQ(geo.vertices[0].color, gfx::pack_rgba8({1, 0, 0, 0.5f}));
    EXPECT_EQ(geo.vertices[4].color, gfx::pack_rgba8({1, 1, 1, 0.5f}));
    EXPECT_EQ(geo.vertices[8].color, 0xffffffffu);
}

TEST_F(TessellatorTest, RenderTargetsMakePassesInDrawingOrder) {
    auto target = gfx::Texture::render_target(64, 32);
    list.clear_color(gfx::BLACK);
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);
    list.push_transform({.position = {100, 100}});
    list.begin_target(target, gfx::WHITE);
    list.rect({{0, 0}, {5, 5}}, gfx::BLACK);  // no transform from outside the target
    list.end_target();
    list.image(target, {{0, 0}, {64, 32}});
    list.pop_transform();
    const auto geo = build(2);
    // Entering and leaving the target splits the screen's drawing in two, so the passes run
    // screen, target, screen.
    ASSERT_EQ(geo.passes.size(), 3u);
    EXPECT_EQ(geo.passes[0].clear, std::optional<gfx::Color>(gfx::BLACK));
    EXPECT_EQ(geo.passes[1].target, target.get());
    EXPECT_EQ(geo.passes[1].size, glm::ivec2(64, 32));
    EXPECT_EQ(geo.passes[1].clear, std::optional<gfx::Color>(gfx::WHITE));
    EXPECT_EQ(geo.passes[2].target, nullptr);
    // A clear here would wipe what the first pass drew on the screen.
    EXPECT_FALSE(geo.passes[2].clear);
    const auto& inner = geo.batches[geo.passes[1].first_batch];
    // The value in the index buffer is used directly as a position in the whole vertex array, not
    // as an offset within the batch.
    EXPECT_EQ(geo.vertices[geo.indices[inner.first_index]].pos, glm::vec2(0, 0)) << "targets draw at scale 1";
    const auto& after = geo.batches[geo.passes[2].first_batch];
    // The outer position of 100 times the scale of 2 gives 200. The target's own drawing had
    // neither.
    EXPECT_EQ(geo.vertices[geo.indices[after.first_index]].pos, glm::vec2(200, 200))
        << "the outer transform is back";
}

TEST_F(TessellatorTest, UnbalancedAndEmptyDrawsAreHarmless) {
    // These calls have no matching push or begin, so they meet empty stacks and must change
    // nothing.
    list.pop_transform();
    list.pop_clip();
    list.end_target();
    list.push_clip({{0, 0}, {0, 0}});
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);  // clipped away entirely
    list.pop_clip();
    list.rect({{0, 0}, {-5, 10}}, gfx::WHITE);
    list.text(nullptr, "x", 15, {0, 0});
    list.image(nullptr, {{0, 0}, {5, 5}});
    // Drawing between a null target and its end is dropped. If it fell through to the screen, the
    // rectangle would leave vertices behind.
    list.begin_target(nullptr);
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);
    list.end_target();
    // Two points enclose no area, so no triangle can be made from them.
    list.polygon({{0, 0}, {1, 1}}, gfx::WHITE);
    const auto geo = build();
    EXPECT_TRUE(geo.vertices.empty());
    EXPECT_TRUE(geo.batches.empty());
}

TEST_F(TessellatorTest, FrameBorderAndFillDoNotOverlap) {
    list.frame_rect({{0, 0}, {20, 20}}, gfx::WHITE, gfx::BLACK, 2, 0);
    const auto geo = build();
    float fill = 0, border = 0;
    for (std::size_t i = 0; i < geo.vertices.size(); i += 4) {
        // The fourth vertex of a quad is the corner opposite the first, so their difference is the
        // quad's size. White quads are added to the fill and all others to the border.
        const glm::vec2 size = geo.vertices[i + 3].pos - geo.vertices[i].pos;
        (geo.vertices[i].color == 0xffffffffu ? fill : border) += size.x * size.y;
    }
    // A border of 2 leaves 20 - 4 = 16 on each side, so the fill is 256 and the border 400 - 256 =
    // 144. Overlapping quads would make the sum exceed 400.
    EXPECT_FLOAT_EQ(fill, 16 * 16);
    EXPECT_FLOAT_EQ(border, 20 * 20 - 16 * 16);
}

TEST_F(TessellatorTest, OutlinedTextDrawsShadowOutlineThenFill) {
    ASSERT_TRUE(font);
    list.text(
        font, "AB", 20, {10, 30},
        {.color = gfx::WHITE, .outline_color = gfx::BLACK, .outline = 3, .shadow_color = {0, 0, 0, 0.55f}});
    const auto geo = build();
    // Three layers of two glyphs with four vertices each make 24. A layer therefore takes eight
    // vertices, and 0, 8 and 16 are the first of the shadow, the outline and the fill.
    ASSERT_EQ(geo.vertices.size(), 3u * 2u * 4u);
    EXPECT_EQ(geo.vertices[0].color, gfx::pack_rgba8({0, 0, 0, 0.55f}));
    EXPECT_EQ(geo.vertices[8].color, 0xff000000u);
    EXPECT_EQ(geo.vertices[16].color, 0xffffffffu);
    // Glyph quads land on whole pixels when nothing rotates or scales.
    for (const auto& v : geo.vertices) EXPECT_EQ(v.pos.x, std::round(v.pos.x));
}

TEST_F(TessellatorTest, LocalCoordinatesRunAcrossTheWholeShape) {
    list.frame_rect({{10, 10}, {100, 50}}, gfx::WHITE, gfx::BLACK, 2, 0);
    const auto geo = build();
    // Each bound starts at the opposite end of the range, so it reaches 0 or 1 only if some vertex
    // does. The frame is made of several quads, and coordinates that restarted in each would fail
    // the check below.
    glm::vec2 lo{1}, hi{0};
    for (const auto& v : geo.vertices) {
        lo = glm::min(lo, v.local);
        hi = glm::max(hi, v.local);
        // A point's local coordinate is its place in the frame's box.
        EXPECT_NEAR(v.local.x, (v.pos.x - 10) / 100, 1e-5);
        EXPECT_NEAR(v.local.y, (v.pos.y - 10) / 50, 1e-5);
    }
    EXPECT_EQ(lo, glm::vec2(0, 0));
    EXPECT_EQ(hi, glm::vec2(1, 1));
}

TEST_F(TessellatorTest, ASceneTakesAPassOfItsOwnBetweenTheDrawingAroundIt) {
    auto scene = std::make_shared<gfx::Scene3D>();
    scene->target = gfx::Texture::render_target(32, 16, true);
    list.rect({{0, 0}, {10, 10}}, gfx::WHITE);
    list.scene3d(scene);
    // This image reads what the scene draws, so the scene's pass has to come before the one
    // holding it.
    list.image(scene->target, {{0, 0}, {32, 16}});
    list.scene3d(std::make_shared<gfx::Scene3D>());  // no target: nothing
    list.scene3d(nullptr);
    const auto geo = build();
    // The scene without a target and the null one add no pass, and they do not split the screen's
    // last pass either.
    ASSERT_EQ(geo.passes.size(), 3u);
    EXPECT_EQ(geo.passes[0].target, nullptr);
    EXPECT_EQ(geo.passes[0].batch_count, 1u);
    EXPECT_EQ(geo.passes[1].scene, scene.get());
    EXPECT_EQ(geo.passes[1].target, scene->target.get());
    EXPECT_EQ(geo.passes[1].size, glm::ivec2(32, 16));
    EXPECT_EQ(geo.passes[1].batch_count, 0u);
    EXPECT_EQ(geo.passes[2].target, nullptr);  // the screen again, not cleared
    EXPECT_FALSE(geo.passes[2].clear);
    EXPECT_EQ(geo.passes[2].batch_count, 1u);
}

}  // namespace
