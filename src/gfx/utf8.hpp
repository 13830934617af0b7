#pragma once
// UTF-8 decoding for text drawing: malformed bytes come out as U+FFFD, one per bad byte.
//   for (std::size_t i = 0; i < s.size();) { char32_t cp = gfx::next_codepoint(s, i); ... }
#include <string>
#include <string_view>

namespace gfx {

char32_t next_codepoint(std::string_view s, std::size_t& i);
std::string encode_utf8(char32_t cp);

}  // namespace gfx
