// The three fonts in the build's assets: each is a font our renderer reads, has its licence
// beside it, and, with the body font behind the display and small fonts as the game sets them
// up, draws every letter and sign the game's texts use (the drawn stand-ins cover the symbols no
// font has), without help from the machine's fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/font.hpp"
#include "gfx/utf8.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kFonts = fs::path(ASSETS_DIR) / "fonts";

// Every character the screens and the rules' texts put on screen beyond plain ASCII.
constexpr std::string_view kSigns = "×·→≥≤✓▸−–—✕÷½★◀↔•✂⚙›“”‘’…🔒";

// And every one the sources write, as the build lists them for the fonts' subsetter: the fonts
// keep those letters only, and a browser has no machine's fonts to fall back on.
std::u32string game_letters() {
    std::u32string all;
    for (char32_t c = 0x20; c < 0x7f; ++c) all += c;
    for (std::size_t i = 0; i < kSigns.size();) all += gfx::next_codepoint(kSigns, i);
    std::ifstream listed(GAME_GLYPHS);
    for (std::string line; std::getline(listed, line);)
        if (line.starts_with("U+")) all += static_cast<char32_t>(std::stoul(line.substr(2), nullptr, 16));
    return all;
}

TEST(FontFiles, EachFontReadsAndDrawsEveryLetterOfTheGame) {
    ASSERT_TRUE(fs::is_regular_file(GAME_GLYPHS)) << GAME_GLYPHS;
    auto body = gfx::Font::load((kFonts / "body.ttf").string(), {.pixel = true});
    ASSERT_NE(body, nullptr) << "body.ttf is missing or not a font";
    for (const char* name : {"body", "display", "small"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(kFonts / (std::string(name) + ".LICENSE")));
        auto font = gfx::Font::load((kFonts / (std::string(name) + ".ttf")).string(), {.pixel = true});
        ASSERT_NE(font, nullptr);
        if (std::string(name) != "body") font->add_fallback(body);
        for (char32_t c : game_letters())
            EXPECT_TRUE(font->can_draw(c)) << "U+" << std::hex << static_cast<int>(c);
    }
}

}  // namespace
