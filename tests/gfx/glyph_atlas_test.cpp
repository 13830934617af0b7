/*
 * Checks how glyphs get from the font into atlas pages and how a page reports its changes. A first
 * request for a glyph writes its coverage into a page, raises that page's version and marks rows
 * dirty; a repeat request returns the stored entry and does neither. Texture coordinates are
 * turned back into pixels by multiplying with the page size, so these factors must match the size
 * each atlas was built with.
 */
#include "gfx/glyph_atlas.hpp"

#include <gtest/gtest.h>

namespace {

class GlyphAtlasTest : public ::testing::Test {
  protected:
    // The font is loaded while the fixture is constructed, before SetUp runs. A fatal failure here
    // keeps the test body from running, so the tests can dereference the font.
    void SetUp() override { ASSERT_TRUE(font); }
    std::shared_ptr<gfx::Font> font = gfx::Font::system_default();
};

// Scales a 0..1 position to a pixel, rounding down, and takes the top byte, which holds alpha in
// the packed format.
std::uint8_t alpha_at(const gfx::Image& img, glm::vec2 uv) {
    return static_cast<std::uint8_t>(
        img.pixel_rgba8(static_cast<int>(uv.x * static_cast<float>(img.width())),
                        static_cast<int>(uv.y * static_cast<float>(img.height()))) >>
        24);
}

TEST_F(GlyphAtlasTest, GlyphIsCopiedIntoThePageAndCached) {
    gfx::GlyphAtlas atlas(512);
    const std::uint64_t before = atlas.page_version(0);
    const gfx::AtlasGlyph& g = atlas.glyph(*font, U'M', 20);
    ASSERT_GT(g.size.x, 5);
    ASSERT_GT(g.size.y, 5);
    EXPECT_LT(g.offset.y, 0);  // above the baseline
    EXPECT_GT(atlas.page_version(0), before);
    // The atlas holds the same coverage as the rasteriser, in alpha over white.
    const gfx::GlyphBitmap b = font->rasterize(U'M', 20);
    const gfx::Image& page = atlas.page(g.page);
    // uv.x and uv.y are the glyph's top left corner as a fraction of the page, so times 512 they
    // give its first pixel.
    const int x0 = static_cast<int>(g.uv.x * 512), y0 = static_cast<int>(g.uv.y * 512);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const std::uint32_t p = page.pixel_rgba8(x0 + x, y0 + y);
            EXPECT_EQ(p >> 24, b.coverage[static_cast<std::size_t>(y * b.width + x)]);
            // The colour must be white even where coverage is 0, so that alpha alone carries the
            // shape.
            EXPECT_EQ(p & 0xffffff, 0xffffffu);
        }
    const std::uint64_t after = atlas.page_version(0);
    // Comparing addresses shows that the second request finds the very same entry, not an equal
    // copy.
    EXPECT_EQ(&atlas.glyph(*font, U'M', 20), &g);
    EXPECT_EQ(atlas.page_version(0), after) << "a cached glyph does not touch the page";
}

TEST_F(GlyphAtlasTest, DirtyRowsCoverWhatChanged) {
    gfx::GlyphAtlas atlas(512);
    EXPECT_EQ(atlas.take_dirty_rows(0), std::make_pair(0, 512)) << "a new page goes up whole";
    // An empty range is reported as two equal ends. Taking the rows also resets them, so both
    // calls here come back empty.
    EXPECT_EQ(atlas.take_dirty_rows(0).first, atlas.take_dirty_rows(0).second) << "then nothing is left";
    const auto& g = atlas.glyph(*font, U'Q', 24);
    const auto [top, bottom] = atlas.take_dirty_rows(0);
    // The range must include every row of the glyph, from uv.y to uv.w, yet stay under 100 of the
    // 512 rows, so that one new glyph doesn't mean uploading the whole page.
    EXPECT_LE(top, static_cast<int>(g.uv.y * 512));
    EXPECT_GE(bottom, static_cast<int>(g.uv.w * 512));
    EXPECT_LT(bottom - top, 100);
    atlas.glyph(*font, U'Q', 24);  // cached: nothing new
    const auto again = atlas.take_dirty_rows(0);
    EXPECT_EQ(again.first, again.second);
}

TEST_F(GlyphAtlasTest, OutlineAndSoftVariantsAreLarger) {
    gfx::GlyphAtlas atlas;
    const auto plain = atlas.glyph(*font, U'O', 30);
    const auto outlined = atlas.glyph(*font, U'O', 30, {3, false});
    const auto soft = atlas.glyph(*font, U'O', 30, {3, true});
    // An outline of 3 adds 3 pixels on each side: 6 to both dimensions, with the offset moved back
    // by 3 so the letter stays in place. The soft variant needs 2 more on each side.
    EXPECT_EQ(outlined.size, plain.size + 6);
    EXPECT_EQ(outlined.offset, plain.offset - 3);
    EXPECT_EQ(soft.size, outlined.size + 4);
}

TEST_F(GlyphAtlasTest, BuiltinBlocks) {
    gfx::GlyphAtlas atlas;
    // The factor 1024 relies on the default page size.
    EXPECT_EQ(atlas.page(0).pixel_rgba8(static_cast<int>(atlas.white_uv().x * 1024),
                                        static_cast<int>(atlas.white_uv().y * 1024)),
              0xffffffffu);
    const glm::vec4 r = atlas.radial_uv();
    EXPECT_GT(alpha_at(atlas.page(0), {(r.x + r.z) / 2, (r.y + r.w) / 2}), 250);
    EXPECT_EQ(alpha_at(atlas.page(0), {r.x, r.y}), 0);
    // The middle of the left edge is where the round falloff just ends, so a trace of alpha up to
    // 3 is accepted there, while the corner must be exactly clear.
    EXPECT_LE(alpha_at(atlas.page(0), {r.x, (r.y + r.w) / 2}), 3);
}

TEST_F(GlyphAtlasTest, FullPageOpensAnother) {
    gfx::GlyphAtlas atlas(256);
    // Twenty-six letters at size 60 don't fit a 256 × 256 page. Z comes last, so it lands on a
    // later page and the request below finds it in the cache.
    for (char32_t cp = U'A'; cp <= U'Z'; ++cp) atlas.glyph(*font, cp, 60);
    EXPECT_GT(atlas.page_count(), 1);
    // Glyphs on a later page still carry their own coverage.
    const auto& z = atlas.glyph(*font, U'Z', 60);
    EXPECT_GT(z.page, 0);
    int ink = 0;
    const gfx::Image& page = atlas.page(z.page);
    for (int y = static_cast<int>(z.uv.y * 256); y < static_cast<int>(z.uv.w * 256); ++y)
        for (int x = static_cast<int>(z.uv.x * 256); x < static_cast<int>(z.uv.z * 256); ++x)
            ink += (page.pixel_rgba8(x, y) >> 24) > 0;
    EXPECT_GT(ink, 100);
    atlas.clear();
    EXPECT_EQ(atlas.page_count(), 1);
}

TEST_F(GlyphAtlasTest, BlankGlyphTakesNoRoom) {
    gfx::GlyphAtlas atlas;
    EXPECT_EQ(atlas.glyph(*font, U' ', 15).size, glm::ivec2(0));
}

}  // namespace
