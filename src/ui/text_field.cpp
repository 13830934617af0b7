#include "ui/text_field.hpp"

#include <cmath>

#include "gfx/draw_list.hpp"
#include "gfx/utf8.hpp"
#include "ui/label.hpp"
#include "ui/ui.hpp"

namespace ui {

TextField::TextField(std::shared_ptr<const gfx::Font> font, float size) {
    mouse_filter = MouseFilter::Stop;
    style = StyleBox::flat(gfx::hex(0x1d1210), gfx::hex(0x8a6a30), 2);
    style.set_content(10, 8, 10, 8);
    focus_style = StyleBox::flat(gfx::hex(0x1d1210), gfx::hex(0xf0c35a), 2);
    focus_style.set_content(10, 8, 10, 8);
    label_ = add<Label>("", size);
    label_->set_font(std::move(font));
    label_->set_clip_text(true);
    label_->mouse_filter = MouseFilter::Ignore;
    show();
}

void TextField::set_text(std::string t) {
    text_ = std::move(t);
    show();
}

void TextField::show() {
    const bool empty = text_.empty();
    // The caret is a bar after the text while the field has the focus.
    label_->set_text(empty && !focused_ ? placeholder : text_ + (focused_ ? "|" : ""));
    label_->color = empty && !focused_ ? placeholder_color : text_color;
}

glm::vec2 TextField::content_min_size() {
    const StyleBox& s = focused_ ? focus_style : style;
    return glm::vec2(60, label_->min_size().y) + s.min_size();
}

void TextField::layout_children() {
    const StyleBox& s = focused_ ? focus_style : style;
    label_->set_rect(s.content_rect({{0, 0}, size()}));
}

void TextField::draw(gfx::DrawList& list, const Rect& r) {
    (focused_ ? focus_style : style).draw(list, r);
}

bool TextField::gui_input(const PointerEvent& e) {
    if (e.kind != PointerKind::Down) return false;
    if (auto* u = ui()) u->focus(this);
    return true;
}

void TextField::typed(const TypedEvent& e) {
    switch (e.kind) {
        case TypedKind::Text:
            for (std::size_t i = 0; i < e.text.size();) {
                const char32_t cp = gfx::next_codepoint(e.text, i);
                const std::string kept = filter ? filter(cp) : gfx::encode_utf8(cp);
                if (text_.size() + kept.size() <= max_length) text_ += kept;
            }
            break;
        case TypedKind::Erase:
            // Drop the last character, with all the bytes of its code point.
            while (!text_.empty()) {
                const bool continuation = (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80;
                text_.pop_back();
                if (!continuation) break;
            }
            break;
        case TypedKind::Submit:
            if (on_submit) on_submit();
            return;
    }
    show();
    if (on_change) on_change(text_);
}

void TextField::focus_changed(bool on) {
    focused_ = on;
    show();
    minimum_size_changed();
}

}  // namespace ui
