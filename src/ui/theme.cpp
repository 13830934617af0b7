#include "ui/theme.hpp"

namespace ui {

Theme& theme() {
    static Theme t;
    return t;
}

std::shared_ptr<const gfx::Font> default_font() {
    if (theme().font) return theme().font;
    return gfx::Font::system_default();
}

}  // namespace ui
