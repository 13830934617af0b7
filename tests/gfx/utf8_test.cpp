/*
 * Checks decoding of UTF-8 text, where each malformed byte becomes one U+FFFD, and encoding by a
 * round trip.
 */
#include "gfx/utf8.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    // The call moves `i` past what it read, so the loop has no step of its own and ends only
    // because even a bad byte advances it.
    for (std::size_t i = 0; i < s.size();) out.push_back(gfx::next_codepoint(s, i));
    return out;
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::vector<char32_t> out;
    };
    const Case cases[] = {
        {"Ab", {U'A', U'b'}},
        {"\xE2\x96\xB8 \xC3\x97", {U'\u25B8', U' ', U'\u00D7'}},
        {"\xF0\x9F\x8E\xB2", {U'\U0001F3B2'}},
        {"\xE2\x96", {0xFFFD, 0xFFFD}},              // cut short at the end
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
        {"\xFFx", {0xFFFD, U'x'}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.in), c.out) << c.in;
}

TEST(Utf8, EncodeRoundTrips) {
    for (char32_t cp : {U'a', U'\u00BD', U'\u2699', U'\U0001F3B2'})
        EXPECT_EQ(decode(gfx::encode_utf8(cp)), std::vector<char32_t>{cp});
}

}  // namespace
