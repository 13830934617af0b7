#pragma once
// The Night overview: the Night's three Points, tonight's card, the tags waiting, the charms,
// and PLAY for the Point up next.
#include <string>
#include <vector>

#include "screens/screen.hpp"

namespace ui {
class Control;
class VBox;
}  // namespace ui

namespace screens {

// The charm whose pop-over is open stays open across rebuilds until it is closed.
struct NightChoices {
    int sel_relic = -1;
};

class NightScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override { choices = {}; }
    NightChoices choices;

  private:
    void _select();
    void _select_on(ui::VBox* page);  // the page's blocks, on a fixed or a scrolling page
    void _night_header(ui::Control* page);
    void _card_strip(ui::Control* page);
    ui::Control* _played_row(ui::Control* page, int b);
    ui::Control* _later_row(ui::Control* page, int b);
    ui::Control* _point_card(ui::Control* page, int b);
    ui::Control* _boss_card(ui::Control* page);
    void _tags_waiting(ui::Control* page);
    void give_room(ui::VBox* page, const std::vector<ui::Control*>& rows,
                   const std::vector<ui::Control*>& cards, ui::Control* charms);
    void _play_blind();
    // Display size for a Point's title when it fits beside an item that wide, else heading size.
    float title_size(const std::string& title, float beside) const;
    // Size for the boss rule on the encounter card.
    float rule_size(const std::string& rule) const;
};

}  // namespace screens
