/*
 * Converts between UTF-8 bytes and code points. The decoder takes the length from the first byte,
 * collects six bits from each following one, and then checks the result.
 */
#include "gfx/utf8.hpp"

namespace gfx {

// Needs i < s.size(). It moves i on by at least one byte, so a loop over the text always ends.
char32_t next_codepoint(std::string_view s, std::size_t& i) {
    constexpr char32_t BAD = 0xFFFD;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return BAD;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return BAD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        // Skips just the first byte, so a valid character that starts at the unexpected byte is
        // still read.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return BAD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses values written with more bytes than they need: C0 80 decodes to 0, below the 0x80
    // required for two bytes.
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
    if (cp < MIN_FOR_LENGTH[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return BAD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Does not check its input. U+00E9 becomes C3 A9.
std::string encode_utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace gfx
