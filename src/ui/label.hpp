#pragma once
// Text: one or more lines in a font at a size, aligned in the label's rectangle; optionally
// wrapping at word boundaries, clipped, or cut with an ellipsis when too wide.
//   auto* title = row->add<ui::Label>("THE POINTS", 40, gfx::hex(0xf0c35a));
//   auto* tip = box->add<ui::Label>("A long tip ...", 15);
//   tip->set_autowrap(true);              // minimum width small, height follows the given width
//   name->set_ellipsis(true);             // "TWO PAI…" when the row is too narrow
#include <memory>
#include <string>
#include <vector>

#include "gfx/font.hpp"
#include "ui/text_control.hpp"

namespace ui {

class Label : public TextControl {
  public:
    // size 0: the theme's size.
    explicit Label(std::string text = "", float size = 0, Color color = gfx::WHITE);

    const gfx::Font* font() const;
    void set_align(Align h, Align v = Align::Center);
    Align h_align() const { return h_align_; }
    void set_autowrap(bool on);
    // Cut off what does not fit, with no minimum width of its own.
    void set_clip_text(bool on);
    // Like clipping, but the cut is marked with "…".
    void set_ellipsis(bool on);
    // Extra pixels between lines (negative packs them).
    void set_line_spacing(float px);
    // At most this many lines are shown and measured; 0 for all. With the ellipsis on, the last
    // line shown ends in "…" when lines were left out.
    void set_max_lines(int n);

    Color color;
    int outline = 0;
    Color outline_color = gfx::hex(0x140c07);
    Color shadow_color = gfx::TRANSPARENT;
    glm::vec2 shadow_offset{0, 2};

    // The lines as laid out at the current width.
    const std::vector<std::string>& lines();
    float line_step() const;  // baseline to baseline

    bool ellipsis() const { return ellipsis_; }
    TextFit text_fit() override;
    glm::vec2 content_min_size() override;
    void draw(gfx::DrawList& list, const Rect& r) override;

  protected:
    void size_changed() override;
    void text_changed() override;

  private:
    std::vector<std::string> shown_lines(float width) const;

    Align h_align_ = Align::Begin, v_align_ = Align::Center;
    bool autowrap_ = false, clip_ = false, ellipsis_ = false;
    float line_spacing_ = 0;
    int max_lines_ = 0;
    std::vector<std::string> lines_;
    float lines_width_ = -1;  // width the lines were made for; negative when stale
};

// The text cut to fit max_width, ending in "…" when anything was cut (or always, when asked:
// the last line shown of a longer text).
std::string ellipsize(const gfx::Font& font, const std::string& text, float size, float max_width,
                      bool always = false);

}  // namespace ui
