#include "gfx/font.hpp"

#include <stb_truetype.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gfx/glyph_standins.hpp"
#include "gfx/utf8.hpp"

namespace gfx {

struct Font::Face {
    // info points into this buffer, so the bytes must stay unchanged for as long as the face is
    // used.
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
    float unit_scale = 0;  // pixels per font unit at an em size of 1 px
    int ascent = 0, descent = 0, line_gap = 0;
};

namespace {

// Atomic, so fonts created on different threads still get different ids.
std::atomic<std::uint32_t> next_font_id{1};

std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives no bytes, which from_memory refuses, so load returns null for it.
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr char32_t NEWLINE = U'\n';

}  // namespace

Font::Font(std::unique_ptr<Face> face, FontOptions options)
    : face_(std::move(face)), options_(options), id_(next_font_id++) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::from_memory(std::vector<std::uint8_t> bytes, FontOptions options) {
    // 12 bytes is the length of the header that opens a TrueType file.
    if (bytes.size() < 12) return nullptr;
    auto face = std::make_unique<Face>();
    // The bytes move into the face before stb_truetype sees them, because the font info keeps a
    // pointer to the data it was given.
    face->bytes = std::move(bytes);
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || static_cast<std::size_t>(offset) >= face->bytes.size()) return nullptr;
    if (!stbtt_InitFont(&face->info, face->bytes.data(), offset)) return nullptr;
    // stb_truetype trusts the tables it finds; refuse fonts whose basic tables are missing.
    if (face->info.numGlyphs <= 0 || face->info.hmtx == 0 || face->info.loca == 0) return nullptr;
    face->unit_scale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
    // Written as a negation so that NaN is refused too; the second test catches infinity, which an
    // em of zero units would give.
    if (!(face->unit_scale > 0) || !std::isfinite(face->unit_scale)) return nullptr;
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->line_gap);
    return std::shared_ptr<Font>(new Font(std::move(face), options));
}

std::shared_ptr<Font> Font::load(const std::string& path, FontOptions options) {
    return from_memory(read_file(path), options);
}

std::shared_ptr<Font> Font::system_default() {
    // Runs once, on the first call. The result is kept for later calls, and so is a null when no
    // primary font loads.
    static const std::shared_ptr<Font> font = [] {
        static const char* const primary[] = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        };
        // Fonts with wide symbol coverage, consulted for glyphs the primary font lacks.
        static const char* const symbols[] = {
            "/usr/share/fonts/truetype/freefont/FreeSerif.ttf",
            "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
        };
        std::shared_ptr<Font> found;
        for (const char* path : primary)
            if ((found = load(path))) break;
        if (!found) return found;
        // A symbol font that does not load is skipped; the primary font works without it.
        for (const char* path : symbols)
            if (auto extra = load(path)) found->add_fallback(extra);
        return found;
    }();
    return font;
}

void Font::add_fallback(std::shared_ptr<const Font> fallback) {
    // A font listed as its own fallback would make resolve call itself without end.
    if (!fallback || fallback.get() == this) return;
    fallbacks_.push_back(std::move(fallback));
    resolved_.clear();
}

Font::Resolved Font::resolve(char32_t cp) const {
    // The answer is remembered per code point, so the font tables are searched once until a new
    // fallback clears the cache.
    if (auto it = resolved_.find(cp); it != resolved_.end()) return it->second;
    Resolved r;
    // stb_truetype returns glyph 0 for a code point the font does not have.
    if (int g = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp)); g != 0) r = {this, g, 0};
    for (std::size_t i = 0; !r.font && i < fallbacks_.size(); ++i) {
        Resolved sub = fallbacks_[i]->resolve(cp);
        if (sub.font) r = sub;
    }
    if (!r.font) {
        if (has_standin_drawing(cp)) {
            r = {nullptr, 0, cp};
        } else if (char32_t ascii = standin_substitute(cp)) {
            // The substitute is resolved like any character, and its answer ends up cached under
            // both code points.
            r = resolve(ascii);
        } else {
            r = {this, 0, 0};  // the font's own "missing glyph" box
        }
    }
    if (!r.font) {
        r.advance_em = standin_advance(r.standin);
    } else {
        int advance = 0, bearing = 0;
        // Metrics and unit scale both come from the font that owns the glyph, since fonts can
        // differ in units per em.
        stbtt_GetGlyphHMetrics(&r.font->face_->info, r.glyph, &advance, &bearing);
        r.advance_em = static_cast<float>(advance) * r.font->face_->unit_scale;
    }
    resolved_.emplace(cp, r);
    return r;
}

float Font::scale(float size) const {
    // With 2048 units to the em, size 16 gives 1/128 pixel per unit, so an ascent of 1900 units is
    // about 14.8 pixels.
    return face_->unit_scale * size;
}

float Font::ascent(float size) const {
    return static_cast<float>(face_->ascent) * scale(size);
}
float Font::descent(float size) const {
    // The font file stores descent as a negative number below the baseline; the sign is turned so
    // callers get a distance.
    return static_cast<float>(-face_->descent) * scale(size);
}
float Font::line_height(float size) const {
    // Subtracting the negative descent adds it: 1900 + 500 units with no gap, at 2048 per em and
    // size 16, make 18.75 pixels. Fallback fonts do not affect the line height.
    return static_cast<float>(face_->ascent - face_->descent + face_->line_gap) * scale(size);
}

float Font::advance(char32_t cp, float size) const {
    const float adv = resolve(cp).advance_em * size;
    // Whole-pixel advances keep a pixel font's glyphs on the pixel grid.
    return options_.pixel ? std::round(adv) : adv;
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    const Resolved a = resolve(left), b = resolve(right);
    if (!a.font || a.font != b.font || options_.pixel) return 0;
    // The left glyph fills the high 32 bits, so a pair and its reverse are separate entries.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(a.glyph) << 32) | static_cast<std::uint32_t>(b.glyph);
    // Glyph numbers belong to the font that has them, so that font keeps the pair.
    auto& cache = a.font->kerning_em_;
    auto it = cache.find(key);
    if (it == cache.end()) {
        const int k = stbtt_GetGlyphKernAdvance(&a.font->face_->info, a.glyph, b.glyph);
        it = cache.emplace(key, static_cast<float>(k) * a.font->face_->unit_scale).first;
    }
    return it->second * size;
}

float Font::measure(std::string_view utf8, float size) const {
    float widest = 0, width = 0;
    char32_t prev = 0;
    // next_codepoint moves i forward, so the loop has no step of its own.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = next_codepoint(utf8, i);
        if (cp == NEWLINE) {
            widest = std::max(widest, width);
            width = 0;
            // Zero means no left neighbour, so nothing is kerned across a line break.
            prev = 0;
            continue;
        }
        if (prev) width += kerning(prev, cp, size);
        width += advance(cp, size);
        prev = cp;
    }
    // The last line has no newline to record it, so it is compared here.
    return std::max(widest, width);
}

bool Font::can_draw(char32_t cp) const {
    const Resolved r = resolve(cp);
    return !r.font || r.glyph != 0;
}

bool Font::has_glyph(char32_t cp) const {
    if (stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp)) != 0) return true;
    for (const auto& f : fallbacks_)
        if (f->has_glyph(cp)) return true;
    return false;
}

std::vector<std::string> Font::wrap(std::string_view utf8, float size, float max_width) const {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& s) { return measure(s, size) <= max_width; };
    auto add_word = [&](std::string_view word) {
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (fits(candidate)) {
            line = std::move(candidate);
            return;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        line.clear();
        // A word wider than the whole line is cut between letters.
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t start = i;
            next_codepoint(word, i);
            std::string longer = line + std::string(word.substr(start, i - start));
            // The emptiness test puts at least one letter on each line, even if it is wider than
            // max_width. With room for five equal letters, "ab abcdefg" becomes "ab", "abcde",
            // "fg", and the next word may join "fg".
            if (!line.empty() && !fits(longer)) {
                lines.push_back(std::move(line));
                line = std::string(word.substr(start, i - start));
            } else {
                line = std::move(longer);
            }
        }
    };
    std::size_t pos = 0;
    // The <= lets empty text give one empty line, and a trailing newline a last empty line.
    while (pos <= utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', pos), utf8.size());
        const std::string_view paragraph = utf8.substr(pos, end - pos);
        for (std::size_t w = 0; w < paragraph.size();) {
            const std::size_t space = std::min(paragraph.find(' ', w), paragraph.size());
            // Empty stretches between spaces are skipped, so runs of spaces shrink to one and
            // leading spaces vanish.
            if (space > w) add_word(paragraph.substr(w, space - w));
            w = space + 1;
        }
        lines.push_back(std::move(line));
        line.clear();
        pos = end + 1;
    }
    return lines;
}

GlyphBitmap Font::rasterize(char32_t cp, int pixel_size) const {
    const Resolved r = resolve(cp);
    if (!r.font) return draw_standin(r.standin, pixel_size, !options_.pixel);
    GlyphBitmap out;
    const float s = r.font->scale(static_cast<float>(pixel_size));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen on the baseline with y down, so y0 is negative for a glyph
    // rising above it.
    stbtt_GetGlyphBitmapBox(&r.font->face_->info, r.glyph, s, s, &x0, &y0, &x1, &y1);
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    // A glyph box this large is a broken font, not a glyph.
    if (out.width > 4 * pixel_size + 64 || out.height > 4 * pixel_size + 64) out.width = out.height = 0;
    out.left = x0;
    out.top = y0;
    // A blank glyph such as a space, or a refused box, has no area and leaves the coverage empty.
    // At pixel_size 16 a side above 128 pixels is refused.
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    if (out.width > 0 && out.height > 0)
        stbtt_MakeGlyphBitmap(&r.font->face_->info, out.coverage.data(), out.width, out.height, out.width, s,
                              s, r.glyph);
    // Pixel fonts get hard edges: coverage 127 becomes 0 and 128 becomes 255.
    if (options_.pixel)
        for (auto& c : out.coverage) c = c >= 128 ? 255 : 0;
    return out;
}

}  // namespace gfx
