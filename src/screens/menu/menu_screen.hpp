#pragma once
// The title menu: the logo, the tutorial offer, the set, table and level of the next run,
// LET'S PLAY and the way to the other views; with the table picker and the resume dialog.
#include <functional>
#include <memory>
#include <string>

#include "screens/screen.hpp"

namespace ui {
class Button;
class Panel;
}  // namespace ui

namespace screens {

// The choices for the next new run, and which dialog is open over the menu.
struct MenuChoices {
    std::string pick_set = "standard";
    int pick_level = 1;
    std::string pick_table = "standard";
    bool play_dialog = false;
    bool table_dialog = false;
};

class MenuScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override;
    std::string substate() const override;

    MenuChoices choices;

  private:
    void _menu();
    void _logo(ui::Control* parent);
    ui::Button* _choice_card(ui::Control* parent, const std::string& title, const std::string& subtitle,
                             bool picked, bool available, const std::function<void(ui::Control*)>& icon,
                             std::function<void()> action);
    ui::Panel* _dialog_panel();
    void _table_dialog();
    void _play_dialog(const tumbra::Run& saved);
    void _lets_play(const tumbra::Run* saved);
    void _resume();
    void _start_new(bool saved_exists);
    void _start_tutorial();

    std::unique_ptr<tumbra::Run> saved_;  // the run on disk, read when the player comes to the menu
    std::string _last_dialog;             // the dialog open at the last build; it grows in only when it opens
};

}  // namespace screens
