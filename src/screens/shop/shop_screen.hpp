#pragma once
// THE BACK ROOM: the shop between Points. The offers of the run's shop in four sections, the
// charms and tricks owned, the boss to come, the detail panel of what is picked, and the way on.
// Buying a pack hands over to the pack opening; a face kept there waits here until applied.
#include <string>
#include <vector>

#include "rules/run.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/screen.hpp"

namespace ui {
class Button;
class Control;
class VBox;
}  // namespace ui

namespace screens {

// What is picked for reading: an offer of the shop, or a trick the player holds.
struct ShopPick {
    enum class Kind { None, Offer, Own };
    Kind kind = Kind::None;
    int index = -1;
    bool operator==(const ShopPick&) const = default;
};

// A trick held, or its empty slot: one size, so the row holds still as tricks come and go.
inline constexpr glm::vec2 OWN_TRICK_TILE{48, 40};

struct ShopChoices {
    ShopPick shop_pick;
    bool show_card = false;
    int sel_relic = -1;
    // The shop the pick belongs to (Night and Point): a pick never carries over to the next shop.
    tumbra::Int visit_ante = -1;
    int visit_blind = -1;
};

class ShopScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    void entered() override;
    ShopChoices choices;

  private:
    void _shop();
    void header(ui::VBox* page);
    void pending_reminder(ui::Control* page);
    void yours_row(ui::Control* page);
    void tricks_row(ui::Control* page);
    void _boss_strip(ui::Control* page);
    void offers(ui::Control* page);
    ui::Control* section(ui::Control* page, const std::string& heading, const std::string& target,
                         const std::vector<int>& items, std::vector<ui::Control*>& tiles);
    ui::Control* _shop_tile(ui::Control* parent, int i);
    ui::Control* own_trick_tile(ui::Control* parent, int k);
    ui::Button* tile_button(ui::Control* parent, Color edge, bool picked, float height);
    ui::Control* offer_art(ui::Control* parent, const tumbra::ShopItem& item, float scale);
    void footer(ui::VBox* page);
    void _shop_detail(ui::Control* parent);
    void offer_detail(ui::Control* row, int i);
    void trick_detail(ui::Control* row, int k);
    void _detail_text(ui::Control* parent, const std::string& title, const std::string& sub, Color sub_color,
                      const std::string& desc);

    void _pick(ShopPick pick);
    void _buy(int i);
    void _sell_trick(int k);
    void restock();
    void next_point();
};

}  // namespace screens
