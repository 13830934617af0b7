#pragma once
// The face application: a face upgrade or split face waits to go on one face of one die. The
// player taps a face, sees it before and after, and applies it, or steps back (in the Back Alley,
// walks away and the free face is lost).
#include <memory>
#include <string>

#include "rules/run.hpp"
#include "screens/screen.hpp"

namespace ui {
class Control;
}

namespace screens {

struct ApplyChoices {
    int sel_die = -1, sel_face = -1;  // apply_sel
    std::string apply_why;            // the refusal shown
};

class ApplyScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override { choices = {}; }
    // It takes the screen of the shop or the Back Alley for a while: compared only with itself.
    std::string substate() const override { return "+apply"; }
    ApplyChoices choices;

  private:
    void _apply();
    void item_panel(ui::Control* page);
    void faces_panel(ui::Control* page);
    ui::Control* face_button(ui::Control* row, int die, int f, float size);
    void preview(ui::Control* page);
    void buttons(ui::Control* page);
    float face_size() const;
    bool in_alley() const;

    void _tap_face(int die, int f);
    void _do_apply();
    void back();

    std::weak_ptr<ui::Control> selected_face_;
};

}  // namespace screens
