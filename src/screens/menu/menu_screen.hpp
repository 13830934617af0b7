#pragma once
// The title menu: the logo, the tutorial offer, the set, table and level of the next run,
// LET'S PLAY and the way to the other views; with the table picker and the resume dialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "screens/screen.hpp"

namespace ui {
class Button;
class Panel;
class VBox;
}  // namespace ui

namespace screens {

// The choices for the next new run, and which dialog is open over the menu.
struct MenuChoices {
    std::string pick_set = "standard";
    int pick_level = 1;
    std::string pick_table = "standard";
    bool play_dialog = false;
    bool table_dialog = false;
    // The seed dialog: the code typed so far, and why the last one was refused.
    bool seed_dialog = false;
    std::string seed_text;
    std::string seed_error;
};

class MenuScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override;
    std::string substate() const override;
    // Closes an open dialog.
    bool back_pressed() override;

    MenuChoices choices;

  private:
    void close_dialogs();
    void _menu();
    // The menu's page in its compact or roomy form; returns what it added to the screen area.
    ui::Control* _menu_page(bool small, bool can_resume, bool scrolls = false);
    // The blocks of the menu, top to bottom.
    void _set_cards(ui::VBox* page);
    void _table_row(ui::VBox* page, float gap);  // only once a table other than the standard one is open
    void _level_cards(ui::VBox* page);
    void _nav_row(ui::VBox* page);
    void _record_line(ui::VBox* page);  // a new version waiting; wins, best Night and the version
    void _logo(ui::Control* parent);
    ui::Button* _choice_card(ui::Control* parent, const std::string& title, const std::string& subtitle,
                             bool picked, bool available, const std::function<void(ui::Control*)>& icon,
                             std::function<void()> action);
    ui::Panel* _dialog_panel();
    void _table_dialog();
    void _play_dialog(const tumbra::Run& saved);
    void _seed_dialog(bool saved_exists);
    void _daily_button(ui::Control* row, bool compact);  // today's daily run, beside SEED
    void _run_line(ui::VBox* page);
    void _play_seed();
    void _lets_play(const tumbra::Run* saved);
    void _resume();
    void _start_new(bool saved_exists);
    // A new run of that deal; a seed of -1 deals a fresh one.
    void _deal(const std::string& set, int level, const std::string& table, std::int64_t seed, bool seeded);
    void _start_tutorial();

    std::unique_ptr<tumbra::Run> saved_;  // the saved run, read when the player comes to the menu
    bool small_ = false;                  // the menu is built in its compact form
    std::string _last_dialog;             // the dialog open at the last build; it grows in only when it opens
};

}  // namespace screens
