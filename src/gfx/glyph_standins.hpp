#pragma once
// Drawn stand-ins for the symbols the screens use, for when no installed font has them.
// Each is drawn from simple shapes into a coverage bitmap at the requested size.
#include <cstdint>

#include "gfx/font.hpp"

namespace gfx {

// A plain ASCII character that can stand for cp (curly quotes become straight ones), or 0.
char32_t standin_substitute(char32_t cp);
// True when a drawing exists for cp.
bool has_standin_drawing(char32_t cp);
// Advance of the drawing, as a fraction of the em size.
float standin_advance(char32_t cp);
// The drawing at an em size of pixel_size, placed like a font glyph; empty for a space-like cp.
GlyphBitmap draw_standin(char32_t cp, int pixel_size, bool antialias);

}  // namespace gfx
