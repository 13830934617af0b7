// The Back Room's detail panel for what is picked, and the strip that names the boss to come.
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/shop/shop_screen.hpp"
#include "screens/shop/shop_words.hpp"

namespace screens {
namespace {

constexpr Color LIGHT_VIOLET = hex(0xd2c2f5);

}  // namespace

// The footer calls this only while something is picked, yet the pick may point past the end of its
// list, so both branches check the index against the list as it is now. With two tricks held, a
// pick of Own 2 fails the test 2 < 2 and the hint at the end is shown instead of a read outside
// the vector.
void ShopScreen::_shop_detail(ui::Control* parent) {
    auto* panel = kit._panel(parent, "gold");
    panel->name = "detail";
    panel->set_custom_min_size({0, 100});
    main._mark("detail", panel);
    auto* row = kit._hbox(panel, 8);
    const ShopPick pick = choices.shop_pick;
    const auto& s = run().s;
    if (pick.kind == ShopPick::Kind::Offer && pick.index < static_cast<int>(s.shop.size()))
        return offer_detail(row, pick.index);
    if (pick.kind == ShopPick::Kind::Own && pick.index < static_cast<int>(s.tricks.size()))
        return trick_detail(row, pick.index);
    kit._wrap(row, "Tap anything to see what it does, then press BUY.", T_B, MUTED, ui::Align::Center)
        ->size_flags_v = ui::SHRINK_CENTER;
}

// Reads the offer without a range check of its own: _shop_detail has already tested i.
void ShopScreen::offer_detail(ui::Control* row, int i) {
    const auto& item = run().s.shop[static_cast<std::size_t>(i)];
    const OfferWords words = offer_words(run(), item);
    auto* slot = row->add<ui::CenterBox>();
    slot->set_custom_min_size({64, 64});
    slot->size_flags_v = ui::SHRINK_CENTER;
    offer_art(slot, item, 1.0f);
    // The kind line takes the edge colour only where the offer has one of its own. A charm of
    // rarity "c" keeps the shared green edge on its tile, but its kind line here is muted.
    _detail_text(row, words.title, words.sub, words.own_edge ? words.edge : MUTED, words.desc);
    auto* buy = kit._button(row, buy_label(run(), i), "green", kit.when_free([this, i] { _buy(i); }));
    buy->set_custom_min_size({76, 40});
    buy->size_flags_v = ui::SHRINK_CENTER;
    // The same test that chooses the label decides whether the button works. At $5 in hand and a
    // price of $8 it reads "NEED $3" and is disabled; with a face upgrade pending it still reads
    // "BUY $8", but is disabled too.
    buy->set_disabled(!_why_not(run(), i).empty());
    main._mark("buy", buy);
}

void ShopScreen::trick_detail(ui::Control* row, int k) {
    const std::string& id = run().s.tricks[static_cast<std::size_t>(k)];
    const auto* trick = tumbra::Data::trick(id);
    auto* slot = row->add<ui::CenterBox>();
    slot->set_custom_min_size({64, 64});
    slot->size_flags_v = ui::SHRINK_CENTER;
    kit._trick_icon(slot, id, 48);
    // An id missing from the table is shown as its own name with no description, so the trick can
    // still be sold.
    _detail_text(row, trick ? std::string(trick->name) : id, "YOUR TRICK", LIGHT_VIOLET,
                 trick ? std::string(trick->desc) : "");
    auto* sell = kit._button(row, "SELL $" + std::to_string(tumbra::Run::trick_sell_price(id)), "dark",
                             kit.when_free([this, k] { _sell_trick(k); }));
    sell->set_custom_min_size({76, 40});
    sell->size_flags_v = ui::SHRINK_CENTER;
}

void ShopScreen::_detail_text(ui::Control* parent, const std::string& title, const std::string& sub,
                              Color sub_color, const std::string& desc) {
    auto* box = kit._vbox(parent, 2);
    // The text takes the width left between the picture and the button, both of which have minimum
    // sizes.
    box->size_flags_h = ui::EXPAND_FILL;
    box->size_flags_v = ui::SHRINK_CENTER;
    kit._label(box, title, T_H, GOLD)->set_ellipsis(true);
    // The kind line takes a second line on a narrow phone rather than lose its end.
    kit._wrap(box, sub, T_S, sub_color);
    kit._wrap(box, desc, T_B, TEXT);
}

void ShopScreen::_boss_strip(ui::Control* page) {
    const BossLine line = next_boss_line(run());
    // The red panel and the pink text go together, and appear only when the boss is the very next
    // Point (blind 1).
    auto* panel = kit._panel(page, line.pit_next ? "boss" : "dark");
    panel->name = "boss_strip";
    auto* row = kit._hbox(panel, 8);
    kit._boss_icon(row, line.boss)->size_flags_v = ui::SHRINK_CENTER;
    kit._wrap(row, line.text, T_B, line.pit_next ? hex(0xffc2ba) : MUTED)->size_flags_v = ui::SHRINK_CENTER;
}

}  // namespace screens
