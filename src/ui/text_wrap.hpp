#pragma once
// Word wrapping in one pass: each word is measured once and lines grow by the word's width, the
// space and the kerning at their joins. Gives the lines of gfx::Font::wrap (breaks at spaces and
// newlines; a word wider than the line is cut between letters) at a fraction of its cost, which
// matters because every rebuild of a screen wraps every text again.
#include <string>
#include <string_view>
#include <vector>

#include "gfx/font.hpp"

namespace ui {

std::vector<std::string> wrap_lines(const gfx::Font& font, std::string_view utf8, float size,
                                    float max_width);

}  // namespace ui
