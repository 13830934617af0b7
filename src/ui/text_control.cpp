#include "ui/text_control.hpp"

#include "ui/theme.hpp"

namespace ui {

void TextControl::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    text_changed();
}

void TextControl::set_font(std::shared_ptr<const gfx::Font> f) {
    font_ = std::move(f);
    text_changed();
}

void TextControl::set_font_size(float s) {
    size_ = s;
    text_changed();
}

float TextControl::given_font_size() const {
    return size_ > 0 ? size_ : theme().font_size;
}

float TextControl::font_size() const {
    return shown_size(given_font_size());
}

}  // namespace ui
