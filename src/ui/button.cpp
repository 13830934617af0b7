/*
 * Turns pointer events and a disabled flag into one of four looks, and measures, lays out and
 * draws a text inside a frame. gui_input(), set_disabled() and the hover hooks change a few flags,
 * state() derives the look from them, and state_changed() asks for a layout because the content
 * rectangle depends on the look. content_min_size() leaves the text's size in text_size_, which
 * text_fit() and draw() read, so both call min_size() first.
 */
#include "ui/button.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/theme.hpp"

namespace ui {

Button::Button(std::string text, float size) : TextControl(std::move(text), size) {}

void Button::set_styles(const StyleBox& normal, const StyleBox& hover, const StyleBox& pressed,
                        const StyleBox& disabled) {
    styles = {normal, hover, pressed, disabled};
    minimum_size_changed();
}

void Button::set_disabled(bool d) {
    if (d == disabled_) return;
    disabled_ = d;
    // Dropping the press here keeps a later release from activating a button that was disabled
    // while held.
    if (d) pressing_ = false;
    state_changed();
}

Button::State Button::state() const {
    // The order is the priority: disabled beats a press, a press beats hover. A held button whose
    // pointer has moved off it falls through to Hover or Normal, though pressing_ stays true.
    if (disabled_) return Disabled;
    if (pressing_ && inside_) return Pressed;
    if (hovered_) return Hover;
    return Normal;
}

void Button::state_changed() {
    // The pressed frame may have other insets (a face that sinks onto its lip): the children
    // move, the button's size stays.
    queue_layout();
}

void Button::cancel_press() {
    refused_press_ = false;
    if (!pressing_) return;
    pressing_ = false;
    state_changed();
    // The press is over for the look too (a button shrunk on press springs back).
    if (on_up) on_up();
}

glm::vec2 Button::content_min_size() {
    // Reset first, so that an empty text or a missing font leaves no old size behind.
    text_size_ = {0, 0};
    if (!text_.empty()) {
        auto f = font_ ? font_ : default_font();
        if (f)
            text_size_ = {f->measure(text_, font_size()), f->ascent(font_size()) + f->descent(font_size())};
    }
    glm::vec2 inner = text_size_;
    // Children and text share one rectangle, so the larger counts per axis, not the sum: text of
    // 60x20 and a child of 30x32 need 60x32.
    for (auto* c : visible_children()) inner = glm::max(inner, c->min_size());
    // As large as the largest frame needs, so the button keeps its size from state to state.
    glm::vec2 frame{0.0f};
    if (!flat)
        for (const auto& st : styles) frame = glm::max(frame, st.min_size());
    return inner + frame;
}

TextFit Button::text_fit() {
    min_size();  // measures the text
    const Rect inner = flat ? Rect{{0, 0}, size()} : current_style().content_rect({{0, 0}, size()});
    return {.need = text_size_,
            .box = inner,
            .offset = glm::floor((inner.size - text_size_) / 2.0f),
            .cut_on_purpose = false};
}

void Button::layout_children() {
    const Rect inner = flat ? Rect{{0, 0}, size()} : current_style().content_rect({{0, 0}, size()});
    for (auto* c : visible_children()) fit_child_in_rect(*c, inner);
}

void Button::draw(gfx::DrawList& list, const Rect& r) {
    const StyleBox& style = current_style();
    if (!flat) style.draw(list, r);
    if (text_.empty()) return;
    auto f = font_ ? font_ : default_font();
    if (!f) return;
    const float fs = font_size();
    const Rect inner = flat ? r : style.content_rect(r);
    // The text's size was measured with the minimum, which layout always asks for first.
    min_size();
    // The pen sits on the baseline, hence the ascent added to the top of the text. Text 41 wide in
    // 100 px starts at floor(29.5) = 29.
    const glm::vec2 pen{
        inner.pos.x + std::floor((inner.size.x - text_size_.x) / 2),
        std::round(inner.pos.y + std::floor((inner.size.y - text_size_.y) / 2) + f->ascent(fs))};
    list.text(f, text_, fs, pen, {.color = font_colors[state()]});
}

bool Button::gui_input(const PointerEvent& e) {
    switch (e.kind) {
        case PointerKind::Down:
            if (disabled_) {
                refused_press_ = true;
                return true;
            }
            pressing_ = true;
            inside_ = true;
            state_changed();
            if (on_down) on_down();
            return true;
        case PointerKind::Move: {
            if (!pressing_) return false;
            const bool in = has_point(e.local);
            if (in != inside_) {
                inside_ = in;
                state_changed();
            }
            return true;
        }
        case PointerKind::Up: {
            // The flag is cleared wherever the release lands, so one refused press is answered at
            // most once.
            if (std::exchange(refused_press_, false)) {
                if (has_point(e.local) && on_refused) on_refused();
                return true;
            }
            if (!pressing_) return false;
            pressing_ = false;
            // Settled before on_up runs, so disabling the button in that callback does not stop
            // on_pressed.
            const bool activate = has_point(e.local) && !disabled_;
            state_changed();
            if (on_up) on_up();
            if (activate && on_pressed) on_pressed();
            return true;
        }
        case PointerKind::Wheel:
            return false;
    }
    return false;
}

void Button::mouse_entered() {
    hovered_ = true;
    state_changed();
}

void Button::mouse_exited() {
    hovered_ = false;
    state_changed();
}

}  // namespace ui
