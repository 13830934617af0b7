#pragma once
// The window's default text style: the font and size a label or button uses when given none.
// The game sets it once at start-up to its body font at body size.
#include <memory>

#include "gfx/color.hpp"
#include "gfx/font.hpp"

namespace ui {

struct Theme {
    std::shared_ptr<const gfx::Font> font;  // none: the platform's default font
    float font_size = 15;
    gfx::Color font_color = gfx::WHITE;
    // The player's text size: every text is drawn this many times its given size.
    float text_scale = 1;
};

Theme& theme();
// The size a text given `size` is drawn at, after the player's text size: what to measure it at.
inline float shown_size(float size) {
    return size * theme().text_scale;
}
// The theme's font, or the platform's default font; null only on a machine with no font at all.
std::shared_ptr<const gfx::Font> default_font();

}  // namespace ui
