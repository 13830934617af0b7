// The pack opening: its header, the detail panel of the picked ticket, SKIP and KEEP, and what
// keeping a ticket does on screen.
#include "screens/pack/pack_screen.hpp"

#include <algorithm>

#include "screens/kit/column_growth.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/pack/pack_words.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

constexpr Color VIOLET = hex(0xc77dff);

}  // namespace

void PackScreen::build(ui::Control*) {
    _pack_open();
}

void PackScreen::_pack_open() {
    const auto& pack = run().s.pack;
    const std::string key = pack_text(pack);
    // A different ticket list starts over: sealed, nothing picked, no animation due. With the same
    // list the choices survive the rebuild.
    if (key != choices.pack_key) choices = {key, true, -1, ""};
    pack_.reset();
    strip_.reset();
    // One empty handle per ticket, so a card is found by its ticket's index. While the pack is
    // sealed they stay empty.
    cards_.assign(pack.size(), {});
    stamps_.assign(pack.size(), {});

    auto* page = kit._page(8);
    page->name = "pack";
    header(page);
    kit._grow(page);
    auto* middle = page->add<ui::CenterBox>();
    middle->mouse_filter = ui::MouseFilter::Pass;
    kit._grow(page);
    auto* panel = detail(page);
    auto* row = buttons(page);
    // Has to come after the panel and buttons exist, as it enlarges them, and before the middle is
    // filled, as _sealed_pack reads the pack_scale_ it sets.
    give_room(page, panel, row);
    if (choices.pack_sealed)
        _sealed_pack(middle, static_cast<int>(pack.size()));
    else
        cards(middle);
    if (choices._pack_anim == "deal") {
        // Cleared before the deal starts, so a later rebuild of the same pack shows the cards
        // without dealing them again.
        choices._pack_anim.clear();
        _deal_anim();
    }
}

// A tall window's spare height goes to the detail panel and the buttons first, then to the pack
// and its cards: the pack a little larger, the cards larger on a column wider than a phone's, as
// far as the height lets them.
void PackScreen::give_room(ui::VBox* page, ui::Control* panel, ui::Control* row) {
    constexpr float ROOMY = 400;  // spare height from which the panel and buttons have their most
    // Runs up to 1 as spare height nears ROOMY: 200 spare gives 0.5, which adds 20 to the panel
    // and 5 to each button.
    const float r = std::min(1.0f, kit._spare_height(page) / ROOMY);
    // This growth comes before the spare height is measured a second time, so the cards are
    // offered only what the panel and buttons leave.
    panel->set_custom_min_size({0, panel->custom_min_size().y + 40 * r});
    for (const auto& b : row->children()) b->set_custom_min_size({0, b->custom_min_size().y + 10 * r});

    // What the cards may take of the height left, keeping some for the gaps around them.
    const float room = 0.8f * kit._spare_height(page);
    const float grow = column_growth(main.column());
    const int n = static_cast<int>(run().s.pack.size());
    const float rows = n <= 3 ? 1.0f : 2.0f;
    const float card_h = n <= 3 ? ONE_ROW_CARD.y : TWO_ROW_CARD.y;
    // Solves for the scale at which the rows, 16 of margin for each and 12 between two of them,
    // fill the room exactly. Four cards in a room of 400 give (400 - 32 - 12) / 264, about 1.35.
    const float fits = (room - rows * 16 - (rows - 1) * 12) / (rows * card_h);
    // The smaller of the two limits wins, but the cards never go below their phone size, even
    // where that doesn't fit.
    card_scale_ = std::max(1.0f, std::min(grow, fits));
    const float left = room - rows * (card_h * card_scale_ + 16) - (rows - 1) * 12;
    // A share of what is still left widens the gap, from 12 up to 48. In the example above with
    // grow at 1.2, 39.2 is left and the gap becomes about 23.8.
    row_gap_ = 12 + std::clamp(0.3f * left, 0.0f, 36.0f);
    // The sealed pack follows the height alone: a room of 252 over 210 gives 1.2, and 1.3 is the
    // most.
    pack_scale_ = std::clamp(room / SEALED_PACK.y, 1.0f, 1.3f);
}

void PackScreen::header(ui::Control* page) {
    auto* panel = kit._panel(page, "brass");
    auto* row = kit._hbox(panel, 6);
    auto* left = kit._vbox(row, 0);
    kit._label(left, "THE BACK ROOM", T_S, MUTED);
    auto* title = kit._label(left, pack_title(run().s.pack), T_X, GOLD);
    kit._spacer(row);
    kit._label(row, "Keep one", T_B, MUTED)->size_flags_v = ui::SHRINK_CENTER;
    kit._fit_title(row, title);
}

ui::Control* PackScreen::detail(ui::Control* page) {
    const auto& pack = run().s.pack;
    const int pick = choices.pack_pick;
    // A pick of -1 means none, and the upper bound keeps the index below from running past the
    // tickets.
    const bool picked = pick >= 0 && pick < static_cast<int>(pack.size());
    auto* panel = kit._panel(page, picked ? "gold" : "dark");
    panel->name = "pack_detail";
    panel->set_custom_min_size({0, 100});
    auto* box = kit._vbox(panel, 4);
    box->size_flags_v = ui::SHRINK_CENTER;
    if (!picked) {
        kit._wrap(box,
                  choices.pack_sealed ? "Tap the pack to tear it open."
                                      : "Tap a ticket to choose it, then keep it.",
                  T_B, MUTED, ui::Align::Center);
        return panel;
    }
    const TicketWords words = ticket_words(run(), pack[static_cast<std::size_t>(pick)]);
    kit._wrap(box, words.heading, T_H, words.violet ? VIOLET : GOLD);
    kit._wrap(box, words.text, T_B, TEXT);
    return panel;
}

ui::Control* PackScreen::buttons(ui::Control* page) {
    auto* row = kit._hbox(page, 6);
    auto* skip_btn = kit._share_button(row, "SKIP", "dark", kit.when_free([this] { skip(); }));
    skip_btn->set_custom_min_size({0, 46});
    skip_btn->set_stretch_ratio(0.6f);
    ui::Button* main_btn = nullptr;
    if (choices.pack_sealed) {
        main_btn = kit._share_button(row, "TEAR IT OPEN", "gold", kit.when_free([this] { _tear_pack(); }));
    } else {
        main_btn =
            kit._share_button(row, "KEEP THIS TICKET", "gold", kit.when_free([this] { _keep_ticket(); }));
        main_btn->set_disabled(choices.pack_pick < 0);
    }
    main_btn->set_custom_min_size({0, 46});
    // The mark "keep" goes to whichever main button is shown, TEAR IT OPEN or KEEP THIS TICKET.
    main._mark("keep", main_btn);
    return row;
}

void PackScreen::skip() {
    choices.pack_pick = -1;
    // An index of -1 chooses no ticket. This goes through main.act, while _keep_ticket calls the
    // session directly and sees to its own animation and refresh.
    main.act(session::ChooseTicket{-1});
}

void PackScreen::_tap_ticket(int k) {
    // A second tap on the same ticket takes the choice back: tapping ticket 2 twice gives 2, then
    // -1.
    choices.pack_pick = choices.pack_pick == k ? -1 : k;
    main._tut("ticket", std::to_string(k));
    main.sound().sfx("click", 1.1f, -8.0f);
    main.refresh();
}

void PackScreen::rebuild_after(float seconds) {
    // Set at once, not in the callback, so that no action slips in during the wait. The refresh
    // comes after busy is lifted.
    main.session().set_busy(true);
    // Owned by the screen area, which outlives every rebuild but not Main.
    main.ui().after(
        seconds,
        [this] {
            main.session().set_busy(false);
            main.refresh();
        },
        main.screen_area());
}

void PackScreen::_keep_ticket() {
    if (choices.pack_pick < 0) return;
    const int k = choices.pack_pick;
    // The choice is made in the run before anything moves; what follows only shows it on the cards
    // already on screen. The index was copied because the pick is cleared next.
    main.session().act(session::ChooseTicket{k});
    choices.pack_pick = -1;
    // Without a live card there is nothing to animate, so the screen is refreshed at once.
    auto card = k < static_cast<int>(cards_.size()) ? cards_[static_cast<std::size_t>(k)].lock() : nullptr;
    if (!card) return main.refresh();

    auto* kept = stamp(card.get(), "KEPT", hex(0x2f9a55), 12, true);
    // The stamp starts at more than twice its size and shrinks onto the card, as if pressed down.
    kept->scale = glm::vec2(2.2f);
    main.ui()
        .tween(kept)
        ->property(ui::props::scale(kept), glm::vec2(1.0f), 0.15f)
        .trans(ui::Trans::Back)
        .ease(ui::Ease::Out);
    const gfx::Rect r = card->global_rect();
    main.burst(r.pos + r.size * 0.5f, GOLD, 20);
    for (auto& w : cards_)
        if (auto other = w.lock(); other && other != card)
            main.ui().tween(other.get())->property(ui::props::opacity(other.get()), 0.0f, 0.25f);
    auto rise = main.ui().tween(card.get());
    // The card waits while the stamp lands and the others fade, then rises for 0.3 seconds. The
    // sum, 0.85, is the delay given to rebuild_after, so change them together.
    rise->interval(0.55f);
    rise->property(ui::props::translation(card.get()), card->translation + glm::vec2(0, -260), 0.3f)
        .trans(ui::Trans::Quad)
        .ease(ui::Ease::In);
    // Runs beside the rise. As a step of its own it would start at 0.85 seconds, just when the
    // page is rebuilt.
    rise->parallel().property(ui::props::opacity(card.get()), 0.0f, 0.3f);
    rebuild_after(0.85f);
}

ui::Control* PackScreen::stamp(ui::Control* card, const std::string& text, Color color, float degrees,
                               bool middle) {
    // On the card's cream, so the words under it don't show through.
    auto style = ui::StyleBox::flat(hex(0xf3ead2, 0.9f), color, 2, 3);
    style.set_content(4, 1, 4, 1);
    auto* s = card->add<ui::Panel>(style);
    const int place = middle ? ui::SHRINK_CENTER : ui::SHRINK_END;
    s->set_size_flags(place, place);
    // The stamp lies over the card and must not catch the taps meant for it.
    s->mouse_filter = ui::MouseFilter::Ignore;
    s->pivot_at_center = true;
    s->rotation = -radians(degrees);  // anticlockwise
    kit._label(s, text, middle ? T_H : T_B, color);
    return s;
}

}  // namespace screens
