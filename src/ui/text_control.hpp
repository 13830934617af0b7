#pragma once
// What a label and a button share: a text in a font at a size (size 0: the theme's).
#include <memory>
#include <string>
#include <string_view>

#include "gfx/font.hpp"
#include "ui/control.hpp"

namespace ui {

// How a text sits in its control: its own size, the box it is drawn in (local to the control),
// where in that box it starts, and whether the control cuts it on purpose (an ellipsis).
struct TextFit {
    glm::vec2 need{0.0f};
    Rect box;
    glm::vec2 offset{0.0f};
    bool cut_on_purpose = false;
};

class TextControl : public Control {
  public:
    std::string_view text() const override { return text_; }
    void set_text(std::string t);
    void set_font(std::shared_ptr<const gfx::Font> f);
    // The size as given (0: the theme's); what it is drawn at is font_size(), after the player's
    // text size.
    void set_font_size(float s);
    float given_font_size() const;
    float font_size() const;
    // The text as laid out now, for the check of text cut by its box.
    virtual TextFit text_fit() = 0;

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
