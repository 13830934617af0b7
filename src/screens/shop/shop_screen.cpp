// THE BACK ROOM: its fixed header and footer, the blocks above the offers, and what its buttons do.
#include "screens/shop/shop_screen.hpp"

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/card_summary.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/pack/face_words.hpp"
#include "screens/shop/shop_words.hpp"
#include "session/sound.hpp"

namespace screens {

// Drops only the selected charm. The picked offer or trick stays, and is cleared by _shop when
// Night or Point has changed.
void ShopScreen::entered() {
    choices.sel_relic = -1;
}

void ShopScreen::build(ui::Control*) {
    _shop();
}

void ShopScreen::_shop() {
    const auto& s = run().s;
    // Must run before anything below reads choices. The reset also closes the card summary and
    // drops the selected charm, and it sets both visit fields back to -1, so they are stored after
    // it. Without that, each rebuild would count as a new shop and no pick would last.
    if (choices.visit_ante != s.ante || choices.visit_blind != s.blind) {
        choices = {};
        choices.visit_ante = s.ante;
        choices.visit_blind = s.blind;
    }
    // Nothing waits to be applied: there is nothing to keep hidden either.
    if (s.pending.empty()) main.apply_hidden = false;

    // Stays an empty function while nothing is picked, so the page gets a callback only when there
    // is something to put down.
    std::function<void()> put_down;
    if (choices.shop_pick.kind != ShopPick::Kind::None)
        put_down = kit.when_free([this] {
            choices.shop_pick = {};
            main.refresh();
        });
    auto* content = kit._scroll_page(std::move(put_down));
    content->name = "shop";
    // What goes into content scrolls; the header and footer go into this parent and stay fixed.
    ui::VBox* page = kit.footer_parent();
    header(page);
    pending_reminder(content);
    yours_row(content);
    CharmStripOptions strip;
    // A pointer to the screen's own field, not to a local, so it is still valid after this
    // function has returned.
    strip.selected = &choices.sel_relic;
    kit._relic_strip(content, strip);
    tricks_row(content);
    if (choices.show_card) _card_summary(main, content);
    _boss_strip(content);
    offers(content);
    footer(page);
}

void ShopScreen::header(ui::VBox* page) {
    auto* panel = kit._panel(page, "brass");
    // The parent already holds the scrolling page, so the header is moved to the front to stand
    // above it.
    page->move_child(panel, 0);
    auto* row = kit._hbox(panel, 6);
    auto* title = kit._label(row, "THE BACK ROOM", T_X, GOLD);
    kit._spacer(row);
    // The word over the amount, in room for any amount: the title keeps its size and place
    // while the cash counts.
    auto* cash = kit._vbox(row, 0);
    cash->size_flags_v = ui::SHRINK_CENTER;
    kit._label(cash, "CASH", T_B, MUTED, ui::Align::End);
    kit._money_slot(cash, T_H);
    // Comes last, when the spacer and the cash are already in the row the title has to fit.
    kit._fit_title(row, title);
}

void ShopScreen::pending_reminder(ui::Control* page) {
    const std::string& pending = run().s.pending;
    if (pending.empty()) return;
    auto* panel = kit._panel(page, "gold");
    auto* row = kit._hbox(panel, 8);
    kit._wrap(row, "You still need to apply your " + _pending_name(pending) + ".", T_B, TEXT)->size_flags_v =
        ui::SHRINK_CENTER;
    auto* apply = kit._button(row, "Apply", "gold", kit.when_free([this] {
        // Lifts the flag that keeps the waiting upgrade out of sight, then rebuilds. The upgrade
        // itself is not applied here.
        main.apply_hidden = false;
        main.refresh();
    }));
    apply->size_flags_v = ui::SHRINK_CENTER;
}

void ShopScreen::yours_row(ui::Control* page) {
    auto* row = kit._hbox(page, 6);
    kit._label(row, "YOURS", T_B, MUTED);
    kit._spacer(row);
    // The flag lives in choices, so the card stays open through the rebuilds that picking and
    // restocking cause, until the next shop.
    kit._button(row, "CARD", choices.show_card ? "gold" : "dark", [this] {
        choices.show_card = !choices.show_card;
        main.refresh();
    });
    main._mark("build", kit._button(row, "BUILD", "dark", [this] { main.go(View::Build, View::Game); }));
}

void ShopScreen::tricks_row(ui::Control* page) {
    const auto& tricks = run().s.tricks;
    const auto slots = run().max_tricks();
    auto* row = kit._hbox(page, 6);
    auto* count =
        kit._label(row, "TRICKS " + std::to_string(tricks.size()) + "/" + std::to_string(slots), T_B, MUTED);
    count->size_flags_v = ui::SHRINK_CENTER;
    Kit::_reserve_width(count, {"TRICKS 9/9"});
    // Runs over the slots, not the tricks: two tricks in three slots give two tiles and one empty
    // panel.
    for (int k = 0; k < static_cast<int>(slots); ++k) {
        if (k < static_cast<int>(tricks.size())) {
            own_trick_tile(row, k);
            continue;
        }
        auto* empty = kit._panel(row, "dark");
        empty->set_custom_min_size(OWN_TRICK_TILE);
        kit._label(empty, "·", T_H, MUTED, ui::Align::Center);
    }
    // The hint takes the row's free width, and a second line where a large text size leaves little.
    kit._wrap(row, "tap to sell", T_S, MUTED, ui::Align::End)->size_flags_v = ui::SHRINK_CENTER;
}

void ShopScreen::footer(ui::VBox* page) {
    // Added before the buttons, so the detail stands above them, outside the scrolling part.
    if (choices.shop_pick.kind != ShopPick::Kind::None) _shop_detail(page);
    auto* row = kit._hbox(page, 6);
    const tumbra::Int cost = run().restock_cost();
    auto* restock_btn =
        kit._share_button(row, "RESTOCK " + (cost == 0 ? std::string("FREE") : "$" + std::to_string(cost)),
                          "dark", kit.when_free([this] { restock(); }));
    restock_btn->set_custom_min_size({0, 46});
    // A cost of 0 reads "FREE" and passes this test even with no cash.
    restock_btn->set_disabled(run().s.money < cost);
    auto* next = kit._share_button(row, run().s.blind >= 2 ? "NEXT NIGHT" : "NEXT POINT", "gold",
                                   kit.when_free([this] { next_point(); }));
    next->set_custom_min_size({0, 46});
    // A kept face must be applied before moving on; pending_reminder shows the button for it.
    next->set_disabled(!run().s.pending.empty());
    main._mark("next", next);
}

// Picking the same thing again puts it down. The selected charm is dropped either way, so a charm
// and an offer are not selected at once. The tutorial hears only of an offer being picked, not of
// one put down or of a held trick.
void ShopScreen::_pick(ShopPick pick) {
    choices.sel_relic = -1;
    if (choices.shop_pick == pick) {
        choices.shop_pick = {};
    } else {
        choices.shop_pick = pick;
        if (pick.kind == ShopPick::Kind::Offer) main._tut("pick", std::to_string(pick.index));
    }
    main.sound().sfx("click", 1.1f, -8.0f);
    main.refresh();
}

void ShopScreen::_buy(int i) {
    // Asked before the purchase is tried, while the run is still in the state that the button
    // showed.
    const std::string why = _why_not(run(), i);
    if (main.session().act(session::Buy{i}).done) {
        main.apply_hidden = false;
        choices.shop_pick = {};
        main.refresh();
        return;
    }
    // A refused purchase keeps the pick, so the detail stays open under the message. The toast
    // follows the rebuild here and in _sell_trick.
    main.refresh();
    main.toast(why);
}

void ShopScreen::_sell_trick(int k) {
    const session::Outcome out = main.session().act(session::SellTrick{k});
    // The pick is an index, and once trick k is gone the same index would mean another trick or
    // none.
    choices.shop_pick = {};
    main.refresh();
    main.toast(out.message);
}

void ShopScreen::restock() {
    // Cleared first, because the index would otherwise point at whatever offer takes that place
    // after the restock.
    choices.shop_pick = {};
    main.act(session::Restock{});
}

void ShopScreen::next_point() {
    choices.shop_pick = {};
    main.act(session::NextPoint{});
}

}  // namespace screens
