#pragma once
// A one-line text field: a tap gives it the focus (and the platform its keyboard), typed text
// is added up to a length and through a filter, Erase takes the last character away and Submit
// calls on_submit. It shows a placeholder while empty.
//   auto* f = row->add<ui::TextField>(theme_font, 15);
//   f->placeholder = "Type a code";
//   f->on_change = [&](const std::string& t) { ... };
#include <functional>
#include <memory>
#include <string>

#include "gfx/font.hpp"
#include "ui/control.hpp"
#include "ui/style_box.hpp"

namespace ui {

class Label;

class TextField : public Control {
  public:
    TextField(std::shared_ptr<const gfx::Font> font, float size);

    std::string_view text() const override { return text_; }
    void set_text(std::string t);

    std::string placeholder;
    std::size_t max_length = 64;
    // Turns one typed character into what is kept: "" drops it (a filter for codes, digits...).
    std::function<std::string(char32_t)> filter;
    std::function<void(const std::string&)> on_change;
    std::function<void()> on_submit;

    StyleBox style, focus_style;
    Color text_color = gfx::WHITE, placeholder_color = gfx::hex(0x9a8766);

    bool has_focus() const { return focused_; }

    glm::vec2 content_min_size() override;
    void layout_children() override;
    void draw(gfx::DrawList& list, const Rect& r) override;
    bool gui_input(const PointerEvent& e) override;
    void typed(const TypedEvent& e) override;
    void focus_changed(bool on) override;

  private:
    void show();

    std::string text_;
    bool focused_ = false;
    Label* label_ = nullptr;
};

}  // namespace ui
