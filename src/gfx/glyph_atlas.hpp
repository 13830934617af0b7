#pragma once
// The glyph atlas: rasterised glyphs packed into CPU pages (RGBA8, white with the coverage in
// alpha), ready for the renderer to upload. Needs no GL context.
//   gfx::GlyphAtlas atlas;
//   const gfx::AtlasGlyph& g = atlas.glyph(*font, U'★', 30);       // rasterised once, then cached
//   const gfx::Image& page = atlas.page(g.page);
// Page 0 also holds a white block (solid fills) and a radial falloff (radial gradients), so that
// rectangles, gradients and text share one texture and one batch.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

#include "gfx/font.hpp"
#include "gfx/image.hpp"

namespace gfx {

struct AtlasGlyph {
    int page = 0;
    glm::ivec2 offset{0};  // bitmap top left relative to the pen on the baseline, in pixels
    glm::ivec2 size{0};    // bitmap size in pixels (0 for a blank glyph)
    glm::vec4 uv{0.0f};    // u0, v0, u1, v1 in the page
};

// A glyph variant: outline widens the shape by that many pixels; soft blurs it (for shadows).
struct GlyphVariant {
    int outline = 0;
    bool soft = false;
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int page_size = 1024);

    const AtlasGlyph& glyph(const Font& font, char32_t cp, int pixel_size, GlyphVariant variant = {});

    int page_count() const { return static_cast<int>(pages_.size()); }
    const Image& page(int i) const { return pages_[static_cast<std::size_t>(i)].image; }
    // Grows with each change of a page, so the renderer knows to upload it again.
    std::uint64_t page_version(int i) const { return pages_[static_cast<std::size_t>(i)].version; }
    // The rows [first, second) of a page written since the last call, so that only they go up again.
    std::pair<int, int> take_dirty_rows(int i);

    // Texture coordinates of the centre of the white block on page 0.
    glm::vec2 white_uv() const { return white_uv_; }
    // The radial falloff on page 0: alpha 1 at the centre down to 0 at the rim of the square.
    glm::vec4 radial_uv() const { return radial_uv_; }

    // Drops every glyph (after a change of pixel scale, say); the built-in blocks stay.
    void clear();

  private:
    struct Page {
        Image image;
        std::uint64_t version = 1;
        int shelf_y = 0, shelf_h = 0, cursor_x = 0;
        int dirty_top = 0, dirty_bottom = 0;
    };
    struct Key {
        std::uint32_t font;
        char32_t cp;
        int size;
        int outline;
        bool soft;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Finds room for a w × h block; returns the page and the top-left corner.
    std::pair<int, glm::ivec2> allocate(int w, int h);
    void add_builtin_blocks();
    void add_page();

    int page_size_;
    std::vector<Page> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    glm::vec2 white_uv_{0.0f};
    glm::vec4 radial_uv_{0.0f};
};

}  // namespace gfx
