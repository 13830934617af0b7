#pragma once
// DieView: a flat 2D die showing one face (its value, the face upgrade, held, dead and wild
// marks), drawn from the die images when they exist and fully drawn when they do not. It is a
// flat push button, 40 wide and 44 high, never stretched by its container.
//   auto* d = row->add<dice::DieView>();
//   d->setup(4, /*held=*/true, "mult", /*active=*/true, /*dead=*/false, /*wild_value=*/0);
//   d->on_pressed = [&] { toggle_hold(0); };
#include <array>
#include <string>
#include <vector>

#include "ui/button.hpp"

namespace dice {

// Cells of a 3 × 3 grid, numbered 0 to 8 row by row from the top left, that carry a pip.
const std::vector<int>& PIP_CELLS(int value);
// The corner text of a face upgrade ("+M" for "mult"); "" for none.
std::string_view SYMBOL(std::string_view mod);
// The body image's name for a face kind ("red" for "mult"); "plain" for "" and unknown kinds.
std::string_view body_image_name(std::string_view kind);

class DieView : public ui::Button {
  public:
    DieView();

    // Fills the die from a die's showing value and hold, and the face shown.
    void setup(int value, bool held, std::string mod = "", bool active = true, bool dead = false,
               int wild_value = 0);
    void set_lift(float lift) { lift_ = lift; }
    float lift() const { return lift_; }

    int value() const { return value_; }
    const std::string& mod() const { return mod_; }
    bool active() const { return active_; }
    bool held() const { return held_; }
    bool dead() const { return dead_; }
    int wild_value() const { return wild_value_; }
    // The face kind drawn: the upgrade, unless the die is inactive.
    std::string_view kind() const;

    void draw(gfx::DrawList& list, const ui::Rect& r) override;

  private:
    int value_ = 1;
    std::string mod_;
    bool active_ = true, held_ = false, dead_ = false;
    int wild_value_ = 0;
    float lift_ = 0;
};

}  // namespace dice
