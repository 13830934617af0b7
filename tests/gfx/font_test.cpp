#include "gfx/font.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "gfx/glyph_standins.hpp"
#include "gfx/utf8.hpp"

namespace {

// The glyphs the screens put in their texts.
const char32_t SYMBOLS[] = {U'\u25B8', U'\u2713', U'\u2715', U'\u2605', U'\u25C0',    U'\u2192',
                            U'\u00B7', U'\u2014', U'\u00D7', U'\u00BD', U'\u2699',    U'\u2702',
                            U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\U0001F512'};

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = gfx::Font::system_default();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the font
        // without checking it again.
        ASSERT_TRUE(font) << "no system font installed (fonts-dejavu-core)";
    }
    std::shared_ptr<gfx::Font> font;
};

TEST_F(FontTest, MetricsScaleWithSize) {
    EXPECT_GT(font->ascent(15), 10.0f);
    EXPECT_GT(font->descent(15), 1.0f);
    // The line height may exceed ascent plus descent, since a font can ask for a gap between
    // lines.
    EXPECT_GE(font->line_height(15), font->ascent(15) + font->descent(15));
    EXPECT_NEAR(font->line_height(30), 2 * font->line_height(15), 1e-3);
    EXPECT_NEAR(font->measure("Chips x Mult", 40), 4 * font->measure("Chips x Mult", 10), 1e-2);
}

TEST_F(FontTest, MeasureAddsAdvancesAndKerning) {
    EXPECT_EQ(font->measure("", 15), 0.0f);
    // Kerning belongs to a pair, so two letters have one kerning term between them and none at the
    // ends.
    const float expected = font->advance(U'A', 15) + font->kerning(U'A', U'V', 15) + font->advance(U'V', 15);
    EXPECT_FLOAT_EQ(font->measure("AV", 15), expected);
    EXPECT_GT(font->measure("WWW", 15), font->measure("iii", 15));
    // The widest line counts.
    EXPECT_FLOAT_EQ(font->measure("ab\nabcd\nc", 15), font->measure("abcd", 15));
}

TEST_F(FontTest, EveryGameSymbolCanBeDrawn) {
    for (char32_t cp : SYMBOLS) EXPECT_TRUE(font->can_draw(cp)) << static_cast<std::uint32_t>(cp);
    for (char32_t cp : SYMBOLS) {
        const gfx::GlyphBitmap b = font->rasterize(cp, 20);
        int ink = 0;
        for (auto c : b.coverage) ink += c > 0;
        EXPECT_GT(ink, 0) << static_cast<std::uint32_t>(cp);
        EXPECT_GT(font->advance(cp, 20), 0.0f);
    }
}

TEST(GlyphStandins, DrawEverySymbolWithInk) {
    for (char32_t cp : SYMBOLS) {
        if (gfx::standin_substitute(cp)) continue;  // the quotes become straight ones instead
        ASSERT_TRUE(gfx::has_standin_drawing(cp)) << static_cast<std::uint32_t>(cp);
        for (bool aa : {true, false}) {
            const gfx::GlyphBitmap b = gfx::draw_standin(cp, 24, aa);
            // Coverage is one byte per pixel with no padding between rows, so its size must be
            // exactly width times height.
            ASSERT_EQ(b.coverage.size(), static_cast<std::size_t>(b.width * b.height));
            int ink = 0;
            for (auto c : b.coverage) {
                ink += c > 0;
                if (!aa) {
                    // Without antialiasing a pixel is either empty or full.
                    EXPECT_TRUE(c == 0 || c == 255);
                }
            }
            EXPECT_GT(ink, 8) << static_cast<std::uint32_t>(cp);
            // Vertical offsets grow downwards from the baseline, so a top above it is negative.
            EXPECT_LT(b.top, 0) << "drawn above the baseline";
        }
    }
    EXPECT_EQ(gfx::standin_substitute(U'\u201C'), U'"');
    EXPECT_EQ(gfx::standin_substitute(U'\u2019'), U'\'');
    EXPECT_FALSE(gfx::has_standin_drawing(U'A'));
}

TEST_F(FontTest, WrapBreaksAtSpacesAndNewlines) {
    // The width is exactly that of the first line: a line that just fits must not be broken early.
    // The space at the break belongs to neither line.
    const float w = font->measure("Roll five", 15);
    EXPECT_EQ(font->wrap("Roll five dice", 15, w), (std::vector<std::string>{"Roll five", "dice"}));
    EXPECT_EQ(font->wrap("one\ntwo", 15, 1000), (std::vector<std::string>{"one", "two"}));
    // Empty text still makes one empty line, not an empty list.
    EXPECT_EQ(font->wrap("", 15, 100), (std::vector<std::string>{""}));
    // A word longer than the line is cut between letters, never lost.
    const auto cut = font->wrap("TUMBRA", 15, font->measure("TUM", 15));
    std::string joined;
    for (const auto& l : cut) {
        EXPECT_LE(font->measure(l, 15), font->measure("TUM", 15) + 1e-3f);
        joined += l;
    }
    EXPECT_EQ(joined, "TUMBRA");
    // A width of 1 is less than any of these letters needs. Each line must take a letter all the
    // same, or wrapping would give empty lines or never get on.
    for (const auto& l : font->wrap("a b c d e f g h", 15, 1)) EXPECT_FALSE(l.empty());
}

// Lines grow word by word with the kerning at their joins; each must still measure within the
// width as a whole, and no letter may be lost or moved.
TEST_F(FontTest, WrappedLinesFitAndKeepEveryLetter) {
    // The texts cover plain words, a word too long for narrow lines, repeated spaces with an empty
    // paragraph, and kerned pairs next to multi-byte characters.
    const char* const texts[] = {
        "Glass faces break one time in eight, but double the Mult while they last.",
        "Supercalifragilisticexpialidocious words are cut between letters",
        "Two\nparagraphs  with  double spaces\n\nand an empty line",
        "AVAWAY To kerned pairs: \xC3\x97 Mult \xE2\x98\x85 stars",
    };
    // Breaks may swallow spaces and newlines, so both sides are compared without them. Going byte
    // by byte is fine in UTF-8, where neither byte occurs inside a longer character.
    auto letters = [](std::string_view s) {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '\n') out += c;
        return out;
    };
    for (const char* text : texts)
        for (float width : {1.0f, 30.0f, 64.0f, 130.0f, 280.0f, 1000.0f})
            for (float size : {10.0f, 15.0f, 20.0f}) {
                std::string kept;
                for (const auto& line : font->wrap(text, size, width)) {
                    std::size_t i = 0;
                    gfx::next_codepoint(line, i);
                    // After the first character is read, i stands at the end if the line has no
                    // more. Such a line may be wider than asked, because a single letter cannot be
                    // cut; an empty line passes here as well.
                    const bool one_letter = i >= line.size();
                    if (!one_letter) {
                        EXPECT_LE(font->measure(line, size), width + 1e-3f) << line;
                    }
                    kept += letters(line);
                }
                // Comparing the joined lines in order catches moved or repeated letters as well as
                // lost ones.
                EXPECT_EQ(kept, letters(text)) << text << " at " << width << " size " << size;
            }
}

TEST_F(FontTest, PixelFontAdvancesByWholePixelsWithoutAntialiasing) {
    auto pixel = gfx::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {.pixel = true});
    ASSERT_TRUE(pixel);
    for (char32_t cp : {U'a', U'W', U'1'}) {
        const float a = pixel->advance(cp, 15);
        // A value equal to its own rounding is a whole number of pixels.
        EXPECT_EQ(a, std::round(a));
    }
    for (auto c : pixel->rasterize(U'g', 15).coverage) EXPECT_TRUE(c == 0 || c == 255);
}

TEST(Font, RejectsWhatIsNotAFont) {
    // Each failure shows as a null result: a missing path, no bytes at all, 64 equal bytes, and a
    // short block too small to hold a font.
    EXPECT_FALSE(gfx::Font::load("/nonexistent/body.ttf"));
    EXPECT_FALSE(gfx::Font::from_memory({}));
    EXPECT_FALSE(gfx::Font::from_memory(std::vector<std::uint8_t>(64, 0xAB)));
    std::vector<std::uint8_t> fake = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(gfx::Font::from_memory(fake));
}

TEST_F(FontTest, MissingSymbolsComeFromTheFallbackThenFromTheStandIns) {
    // DejaVu Serif has no star, check mark, cross, gear or scissors.
    const std::string serif_path = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    auto serif = gfx::Font::load(serif_path);
    ASSERT_TRUE(serif);
    ASSERT_FALSE(serif->has_glyph(U'\u2605'));
    auto same = [](const gfx::GlyphBitmap& a, const gfx::GlyphBitmap& b) {
        return a.width == b.width && a.height == b.height && a.left == b.left && a.top == b.top &&
               a.coverage == b.coverage;
    };
    // Alone it draws its own stand-in.
    for (char32_t cp : {U'\u2605', U'\u2713', U'\u2715', U'\u2699', U'\u2702'}) {
        EXPECT_TRUE(serif->can_draw(cp));
        EXPECT_TRUE(same(serif->rasterize(cp, 20), gfx::draw_standin(cp, 20, true)))
            << static_cast<std::uint32_t>(cp);
        EXPECT_FLOAT_EQ(serif->advance(cp, 20), gfx::standin_advance(cp) * 20);
    }
    // With the system font behind it, the real glyph is used; its own letters stay its own.
    auto chained = gfx::Font::load(serif_path);
    chained->add_fallback(font);
    chained->add_fallback(nullptr);  // ignored
    // has_glyph looks through the fallbacks too: the same file answered false for the star when
    // loaded alone.
    EXPECT_TRUE(chained->has_glyph(U'\u2605'));
    EXPECT_TRUE(same(chained->rasterize(U'\u2605', 20), font->rasterize(U'\u2605', 20)));
    EXPECT_FLOAT_EQ(chained->advance(U'\u2605', 20), font->advance(U'\u2605', 20));
    EXPECT_TRUE(same(chained->rasterize(U'g', 20), serif->rasterize(U'g', 20)));
    // Shows that the two fonts draw this letter differently; otherwise the check before it would
    // not prove whose glyph was used.
    EXPECT_FALSE(same(chained->rasterize(U'g', 20), font->rasterize(U'g', 20)));
    // Kerning never pairs glyphs of two different fonts.
    EXPECT_EQ(chained->kerning(U'A', U'\u2605', 20), 0.0f);
}

}  // namespace
