#pragma once
// The Point cleared screen: how the Night stands, the card (rated after the Pit Boss Point), the
// pay counted in row by row, how the Rail wager on this Point ended, the Rail panel for the next
// one, and COLLECT (to the shop) or, after the First and Second Point, the skip for the tag.
#include <string>
#include <vector>

#include "screens/screen.hpp"

namespace ui {
class Panel;
class VBox;
class Ui;
}  // namespace ui

namespace screens {

// The wager chosen on the Rail panel and its stake, placed when the player leaves the screen.
struct ClearedChoices {
    std::string rail_pick;  // wager id, "" for none
    int rail_stake = 0;     // dollars, 0 for none
};

// A row or a star arriving: it fades in while it shrinks from `from_scale` to its size.
void pop_in(ui::Ui& ui, ui::Control* c, float from_scale, float fade);

class ClearedScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override { choices = {}; }

    ClearedChoices choices;

  private:
    void _cleared();
    void give_room(ui::VBox* scroll, ui::VBox* page);
    void standing(ui::Control* page);
    ui::Panel* _card_rating(ui::Control* page);
    void _pop_stars(const std::vector<ui::Control*>& stars, bool perfect);
    void pay_panel(ui::Control* page);
    void _count_in(const std::vector<ui::Control*>& rows, float delay);
    void settlement(ui::Control* page);
    void collect_button(ui::Control* page);
    void skip_button(ui::Control* page);
    void _collect();
    void _skip_shop();

    // The Rail panel (rail_panel.cpp).
    void rail_block(ui::Control* page);
    ui::Panel* _rail_panel(ui::Control* page);
    void offer_button(ui::Control* row, const std::string& id);
    void stake_row(ui::Control* panel);
    ui::Control* stake_chip(ui::Control* row, int value);
    void _rail_toggle(const std::string& id);
    void _rail_stake_set(int value);
    void _place_rail();
};

}  // namespace screens
