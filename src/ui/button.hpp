#pragma once
// A push button: normal, hover, pressed and disabled looks (a style box and a text colour each),
// activated when the pointer is released over it after a press on it. A press can be cancelled
// (by a drag that scrolls, or a long press), and then the release does nothing.
//   auto* b = row->add<ui::Button>("ROLL");
//   b->styles[ui::Button::Normal] = ui::StyleBox::flat(gfx::hex(0xefbd55));
//   b->on_pressed = [&] { roll(); };
// Children of a button fill its content rectangle (composite buttons); make them ignore the
// pointer so that the button gets the tap.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gfx/font.hpp"
#include "ui/control.hpp"
#include "ui/style_box.hpp"
#include "ui/text_control.hpp"

namespace ui {

class Button : public TextControl {
  public:
    enum State { Normal, Hover, Pressed, Disabled, STATE_COUNT };

    explicit Button(std::string text = "", float size = 0);

    std::array<StyleBox, STATE_COUNT> styles{};
    std::array<Color, STATE_COUNT> font_colors{gfx::WHITE, gfx::WHITE, gfx::WHITE, gfx::hex(0x7d6f5c)};
    void set_styles(const StyleBox& normal, const StyleBox& hover, const StyleBox& pressed,
                    const StyleBox& disabled);
    // A flat button draws no frame in any state.
    bool flat = false;

    void set_disabled(bool d);
    bool disabled() const { return disabled_; }
    State state() const;
    bool is_pressing() const { return pressing_; }
    bool is_hovered() const { return hovered_; }
    // Forgets the press under way: the release will not activate the button.
    void cancel_press() override;

    std::function<void()> on_pressed;  // activated: released over the button after a press on it
    std::function<void()> on_down;     // the press starts
    std::function<void()> on_up;       // the press ends: activated, released elsewhere or cancelled
    // Tapped while disabled: the place to say why nothing happens ("Locked · Reach Night 4").
    std::function<void()> on_refused;

    TextFit text_fit() override;
    glm::vec2 content_min_size() override;
    void layout_children() override;
    void draw(gfx::DrawList& list, const Rect& r) override;
    bool gui_input(const PointerEvent& e) override;
    void mouse_entered() override;
    void mouse_exited() override;

  protected:
    const StyleBox& current_style() const { return styles[state()]; }
    void text_changed() override { minimum_size_changed(); }

  private:
    void state_changed();

    glm::vec2 text_size_{0.0f};
    bool disabled_ = false;
    bool pressing_ = false;
    bool refused_press_ = false;  // a press on the button while disabled
    bool inside_ = false;
    bool hovered_ = false;
};

}  // namespace ui
