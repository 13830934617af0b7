#pragma once
// Text sizes that fit a width known before layout (the window's), so a row never needs more
// width than the phone has and its size does not change from one build to the next.
#include <string_view>

namespace screens {

// The smallest size a fit may give a text: the one that, at the player's text size, is drawn at
// the smallest text (T_S at 100 %).
float smallest_fit();
// The size that, at the player's text size, is drawn as large as `size` is at 100 %: the floor for
// a fit whose smallest size is its own.
float drawn_as(float size);
// The size, or a smaller one down to `smallest`, at which the text is at most `room` wide.
float fit_size(std::string_view text, float size, float room, float smallest);
// The width of the text at that size, as drawn at the player's text size, in the font for the size
// (0 without a font).
float text_width(std::string_view text, float size);

}  // namespace screens
