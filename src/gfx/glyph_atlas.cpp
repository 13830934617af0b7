/*
 * Keeps rasterised glyphs, a radial falloff and a white block packed together in square pages, so
 * that many shapes can be drawn from one texture. A request for a glyph looks in the cache first;
 * on a miss the glyph is rasterised, optionally thickened and blurred, given room by allocate()
 * and written as white with its coverage in alpha. allocate() also raises the page's version and
 * widens its range of dirty rows, which take_dirty_rows() hands over and resets. Since the rows
 * are marked before the pixels are written, the block must be filled before they are taken.
 */
#include "gfx/glyph_atlas.hpp"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr int GAP = 1;  // empty pixels between blocks, so linear filtering does not bleed
constexpr int RADIAL_SIZE = 128;
constexpr int WHITE_SIZE = 4;

// Grows a coverage bitmap by r pixels on every side, taking the largest coverage within a disc.
GlyphBitmap dilate(const GlyphBitmap& in, int r) {
    // With r = 0 this is a plain copy, which soften() uses as its starting point.
    GlyphBitmap out;
    out.width = in.width + 2 * r;
    out.height = in.height + 2 * r;
    out.left = in.left - r;
    out.top = in.top - r;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            const std::uint8_t c = in.coverage[static_cast<std::size_t>(y * in.width + x)];
            if (!c) continue;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // Adding r makes the disc about half a pixel wider, for rounder small
                    // outlines. At r = 1 the limit is 2, so the diagonals (1 + 1) count; at r = 2
                    // it is 6, so (2, 1) with 5 is in and (2, 2) with 8 is out.
                    if (dx * dx + dy * dy > r * r + r) continue;
                    auto& o = out.coverage[static_cast<std::size_t>((y + r + dy) * out.width + (x + r + dx))];
                    o = std::max(o, c);
                }
        }
    return out;
}

// A 3 × 3 box blur, twice, growing the bitmap by 2 pixels on every side.
GlyphBitmap soften(const GlyphBitmap& in) {
    GlyphBitmap cur = dilate(in, 0);
    for (int pass = 0; pass < 2; ++pass) {
        GlyphBitmap out;
        out.width = cur.width + 2;
        out.height = cur.height + 2;
        out.left = cur.left - 1;
        out.top = cur.top - 1;
        out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Output pixel x lies over input pixel x - 1, because the bitmap grew by
                        // one on each side. Neighbours outside the input count as zero but the sum
                        // is still divided by 9, so edges fade: a lone 255 spreads as 28.
                        const int sx = x - 1 + dx, sy = y - 1 + dy;
                        if (sx >= 0 && sy >= 0 && sx < cur.width && sy < cur.height)
                            sum += cur.coverage[static_cast<std::size_t>(sy * cur.width + sx)];
                    }
                out.coverage[static_cast<std::size_t>(y * out.width + x)] =
                    static_cast<std::uint8_t>(sum / 9);
            }
        cur = std::move(out);
    }
    return cur;
}

}  // namespace

// Doubling the outline leaves the low bit for soft, so outline 3 gives 6 when sharp and 7 when
// soft.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.font;
    h = h * 1000003u ^ k.cp;
    h = h * 1000003u ^ static_cast<std::size_t>(k.size);
    h = h * 1000003u ^ static_cast<std::size_t>(k.outline * 2 + (k.soft ? 1 : 0));
    return h;
}

// Pages are at least 256 pixels wide, which leaves room for both built-in blocks on the first one.
GlyphAtlas::GlyphAtlas(int page_size) : page_size_(std::max(page_size, 2 * RADIAL_SIZE)) {
    add_builtin_blocks();
}

// Drops every cached glyph, so references from glyph() and the page numbers and texture
// coordinates in them must not be used afterwards.
void GlyphAtlas::clear() {
    pages_.clear();
    glyphs_.clear();
    add_builtin_blocks();
}

void GlyphAtlas::add_builtin_blocks() {
    const float page = static_cast<float>(page_size_);
    auto [p0, radial] = allocate(RADIAL_SIZE, RADIAL_SIZE);
    // Valid only until the next allocate(), which may add a page and move the others. The white
    // block therefore looks its page up again.
    Image& img = pages_[static_cast<std::size_t>(p0)].image;
    const float half = RADIAL_SIZE / 2.0f;
    for (int y = 0; y < RADIAL_SIZE; ++y)
        for (int x = 0; x < RADIAL_SIZE; ++x) {
            // Measured from pixel centres on a scale where the rim is 1: x = 0 gives (0.5 - 64) /
            // 64, about -0.99. Corners lie beyond 1 and clamp to no coverage.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            img.set_pixel(radial.x + x, radial.y + y, {1, 1, 1, a});
        }
    // Sample half a texel inside, so the rim's value is that of the outermost texels.
    radial_uv_ = {(static_cast<float>(radial.x) + 0.5f) / page, (static_cast<float>(radial.y) + 0.5f) / page,
                  (static_cast<float>(radial.x + RADIAL_SIZE) - 0.5f) / page,
                  (static_cast<float>(radial.y + RADIAL_SIZE) - 0.5f) / page};
    auto [p1, white] = allocate(WHITE_SIZE, WHITE_SIZE);
    for (int y = 0; y < WHITE_SIZE; ++y)
        for (int x = 0; x < WHITE_SIZE; ++x)
            pages_[static_cast<std::size_t>(p1)].image.set_pixel(white.x + x, white.y + y, WHITE);
    // A single point in the middle of the block, two texels from its edges, so filtering there
    // reads nothing but white.
    white_uv_ = {(static_cast<float>(white.x) + WHITE_SIZE / 2.0f) / page,
                 (static_cast<float>(white.y) + WHITE_SIZE / 2.0f) / page};
}

void GlyphAtlas::add_page() {
    // Blank texels are white with no coverage, so that filtering at a glyph's edge stays white.
    Page p{Image(page_size_, page_size_, {1, 1, 1, 0})};
    p.dirty_bottom = page_size_;  // a new page goes up whole
    pages_.push_back(std::move(p));
}

// Gives the rows changed since the last call as top and one past the bottom, and forgets them, so
// the caller has to use them now. With nothing changed both ends are equal.
std::pair<int, int> GlyphAtlas::take_dirty_rows(int i) {
    Page& p = pages_[static_cast<std::size_t>(i)];
    const std::pair<int, int> rows{p.dirty_top, std::max(p.dirty_top, p.dirty_bottom)};
    // An inverted range, so the next block's min and max replace it outright.
    p.dirty_top = page_size_;
    p.dirty_bottom = 0;
    return rows;
}

// Packs blocks left to right on shelves as high as their tallest block. Only the last page is
// filled; space left on earlier shelves and pages is not returned to. Oversized blocks are cut to
// the page, and callers must limit their writes likewise.
std::pair<int, glm::ivec2> GlyphAtlas::allocate(int w, int h) {
    w = std::min(w, page_size_ - GAP);
    h = std::min(h, page_size_ - GAP);
    if (pages_.empty()) add_page();
    Page* p = &pages_.back();
    // On a page of 256 with the cursor at 200, a block 60 wide needs 261 and starts a new shelf.
    if (p->cursor_x + w + GAP > page_size_) {  // next shelf
        p->shelf_y += p->shelf_h;
        p->shelf_h = 0;
        p->cursor_x = 0;
    }
    if (p->shelf_y + h + GAP > page_size_) {  // next page
        add_page();
        p = &pages_.back();
    }
    // The gap goes to the left and above. The cursor then stops at the block's right edge, so
    // neighbours are exactly one pixel apart.
    const glm::ivec2 at{p->cursor_x + GAP, p->shelf_y + GAP};
    p->cursor_x += w + GAP;
    p->shelf_h = std::max(p->shelf_h, h + GAP);
    ++p->version;
    p->dirty_top = std::min(p->dirty_top, at.y);
    p->dirty_bottom = std::max(p->dirty_bottom, at.y + h);
    return {static_cast<int>(pages_.size()) - 1, at};
}

// Sizes and outlines are clamped before the key is made, so out-of-range requests share an entry:
// on a page of 1024, sizes 300 and 5000 both give the glyph of size 256.
const AtlasGlyph& GlyphAtlas::glyph(const Font& font, char32_t cp, int pixel_size, GlyphVariant variant) {
    pixel_size = std::clamp(pixel_size, 1, page_size_ / 4);
    variant.outline = std::clamp(variant.outline, 0, 32);
    const Key key{font.id(), cp, pixel_size, variant.outline, variant.soft};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    GlyphBitmap bmp = font.rasterize(cp, pixel_size);
    // Thickening comes before blurring, so the soft edge lies around the outline rather than being
    // spread out by it.
    if (variant.outline > 0) bmp = dilate(bmp, variant.outline);
    if (variant.soft) bmp = soften(bmp);
    AtlasGlyph g;
    // A glyph without pixels keeps the default entry and takes no room, but is cached all the
    // same, so it isn't rasterised again.
    if (bmp.width > 0 && bmp.height > 0) {
        auto [page, at] = allocate(bmp.width, bmp.height);
        Image& img = pages_[static_cast<std::size_t>(page)].image;
        // The same limits as in allocate(), so an oversized bitmap loses its right and bottom
        // parts instead of running out of its block.
        const int w = std::min(bmp.width, page_size_ - GAP), h = std::min(bmp.height, page_size_ - GAP);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c = bmp.coverage[static_cast<std::size_t>(y * bmp.width + x)];
                // Coverage goes in the top byte, the alpha: 128 gives 0x80ffffff.
                img.set_pixel_rgba8(at.x + x, at.y + y, 0x00ffffffu | (c << 24));
            }
        const float ps = static_cast<float>(page_size_);
        g = {page,
             {bmp.left, bmp.top},
             {w, h},
             {static_cast<float>(at.x) / ps, static_cast<float>(at.y) / ps, static_cast<float>(at.x + w) / ps,
              static_cast<float>(at.y + h) / ps}};
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace gfx
