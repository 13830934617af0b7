#pragma once
// The pack opening: a pack just bought lies sealed; torn open, its tickets are dealt face up as
// cards, and the player keeps one of them or skips them all.
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "rules/run.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/screen.hpp"

namespace ui {
class Button;
class Control;
class Panel;
class VBox;
}  // namespace ui

namespace screens {

struct PackChoices {
    std::string pack_key;  // the text form of the pack on screen: another one is a new pack
    bool pack_sealed = true;
    int pack_pick = -1;
    std::string _pack_anim;  // "deal" for the one build after tearing
};

class PackScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;
    // Coming from the shop means a pack just bought, even one with the same tickets as the last.
    void entered() override { choices = {}; }
    // Each pack, sealed or torn, is compared only with itself: one row of cards is not two.
    std::string substate() const override {
        return (choices.pack_sealed ? "+sealed:" : "+torn:") + choices.pack_key;
    }
    PackChoices choices;

  private:
    static constexpr glm::vec2 SEALED_PACK{150, 210}, ONE_ROW_CARD{104, 168}, TWO_ROW_CARD{94, 132};
    static float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
    void _pack_open();
    void header(ui::Control* page);
    ui::Control* _sealed_pack(ui::Control* parent, int tickets);
    ui::Control* _tear_strip(ui::Control* parent, float width);
    void cards(ui::Control* parent);
    ui::Control* card_row(ui::Control* parent, int first, int count, bool two_rows);
    ui::Button* card_frame(ui::Control* parent, int k, glm::vec2 size);
    // The band across a card's top; returns the stack below it.
    ui::VBox* card_band(ui::Button* card, const std::string& band);
    // The card's stamp, if it has one; the card then takes the taps of all it holds.
    ui::Control* card_done(ui::Button* card, int k, const std::string& stamp_text);
    ui::Control* _ticket_card(ui::Control* parent, int k, glm::vec2 size);
    ui::Control* _face_ticket_card(ui::Control* parent, int k, glm::vec2 size);
    // A framed stamp on a card: near its lower right corner, or across its middle.
    ui::Control* stamp(ui::Control* card, const std::string& text, Color color, float degrees,
                       bool middle = false);
    ui::Control* detail(ui::Control* page);
    ui::Control* buttons(ui::Control* page);
    void give_room(ui::VBox* page, ui::Control* panel, ui::Control* row);

    void _tear_pack();
    void _tap_ticket(int k);
    void _keep_ticket();
    void skip();
    void _deal_anim();
    // Holds every action off while an animation plays, then rebuilds.
    void rebuild_after(float seconds);

    // Per build: the pack and its strip, each card and its stamp (for the animations).
    std::weak_ptr<ui::Control> pack_, strip_;
    std::vector<std::weak_ptr<ui::Control>> cards_, stamps_;
    // The pack's and the cards' size over their size on a phone, for this build.
    float pack_scale_ = 1, card_scale_ = 1;
    float row_gap_ = 12;  // between two rows of cards
};

}  // namespace screens
