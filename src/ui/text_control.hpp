#pragma once
// What a label and a button share: a text in a font at a size (size 0: the theme's).
#include <memory>
#include <string>
#include <string_view>

#include "gfx/font.hpp"
#include "ui/control.hpp"

namespace ui {

class TextControl : public Control {
  public:
    std::string_view text() const override { return text_; }
    void set_text(std::string t);
    void set_font(std::shared_ptr<const gfx::Font> f);
    void set_font_size(float s);
    float font_size() const;

  protected:
    TextControl(std::string text, float size) : text_(std::move(text)), size_(size) {}
    // After the text, the font or the size changed.
    virtual void text_changed() = 0;

    std::string text_;
    std::shared_ptr<const gfx::Font> font_;  // none: the theme's

  private:
    float size_ = 0;
};

}  // namespace ui
