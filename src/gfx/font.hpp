#pragma once
// A TrueType font read through stb_truetype, with an ordered chain of fallback fonts and drawn
// stand-ins for the game's symbols that no font has. Measuring needs no GL context.
//   auto body = gfx::Font::load("assets/fonts/body.ttf");         // nullptr when absent or not a font
//   if (body) body->add_fallback(gfx::Font::system_default());     // symbols the game's font lacks
//   else body = gfx::Font::system_default();                       // DejaVu Sans or another installed font
//   float w = body->measure("Chips × Mult", 15);                   // logical pixels
//   float baseline = top + body->ascent(15);
//   auto lines = body->wrap("a long tip text ...", 15, 200);
// Sizes are em sizes in pixels (a 15 px font has an em square 15 px tall).
// A pixel font (FontOptions::pixel) draws without anti-aliasing and advances by whole pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gfx {

class Image;

struct FontOptions {
    bool pixel = false;
};

// An 8-bit coverage bitmap of one glyph, placed relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the bitmap's left edge
    int top = 0;   // pixels from the baseline down to the bitmap's top edge (negative above)
    std::vector<std::uint8_t> coverage;
};

class Font {
  public:
    static std::shared_ptr<Font> load(const std::string& path, FontOptions options = {});
    static std::shared_ptr<Font> from_memory(std::vector<std::uint8_t> bytes, FontOptions options = {});
    // The platform's font, found among the usual system font folders; nullptr if none is installed.
    static std::shared_ptr<Font> system_default();

    // Glyphs this font lacks are looked for in the fallbacks, in the order they were added.
    void add_fallback(std::shared_ptr<const Font> fallback);

    std::uint32_t id() const { return id_; }
    bool pixel() const { return options_.pixel; }

    float ascent(float size) const;       // baseline to the top of the tallest letters, positive
    float descent(float size) const;      // baseline to the bottom of descenders, positive
    float line_height(float size) const;  // distance between the baselines of two lines
    float measure(std::string_view utf8, float size) const;
    float advance(char32_t cp, float size) const;
    float kerning(char32_t left, char32_t right, float size) const;

    // True when this font or a fallback has the glyph, or a drawn stand-in exists for it.
    bool can_draw(char32_t cp) const;
    // True when this font or a fallback has an outline for the glyph (stand-ins do not count).
    bool has_glyph(char32_t cp) const;

    // Breaks text into lines no wider than max_width, at spaces and at explicit newlines;
    // a word wider than the line stands alone on its line, cut between letters.
    std::vector<std::string> wrap(std::string_view utf8, float size, float max_width) const;

    // Rasterises one glyph at a whole pixel size (the size the atlas keeps).
    GlyphBitmap rasterize(char32_t cp, int pixel_size) const;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

  private:
    struct Face;
    struct Resolved {
        const Font* font = nullptr;  // nullptr: a drawn stand-in
        int glyph = 0;
        char32_t standin = 0;  // the code point whose stand-in is drawn
        float advance_em = 0;  // advance at an em size of 1 px
    };
    Font(std::unique_ptr<Face> face, FontOptions options);
    Resolved resolve(char32_t cp) const;
    float scale(float size) const;

    std::unique_ptr<Face> face_;
    FontOptions options_;
    std::uint32_t id_;
    std::vector<std::shared_ptr<const Font>> fallbacks_;
    mutable std::unordered_map<char32_t, Resolved> resolved_;
    // Kerning of glyph pairs at an em size of 1 px; stb_truetype's own lookup is slow for GPOS fonts.
    mutable std::unordered_map<std::uint64_t, float> kerning_em_;
};

}  // namespace gfx
