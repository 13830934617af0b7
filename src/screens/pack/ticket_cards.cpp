// The tickets of a torn pack as cards fanned out in one or two rows, and how they are dealt.

#include "dice/die_view.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/pack/face_widgets.hpp"
#include "screens/pack/pack_screen.hpp"
#include "screens/pack/pack_words.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

// These three colours belong to the card itself; the four below colour its band and its stamp.
constexpr Color CARD_FILL = hex(0xf3ead2);
constexpr Color CARD_BORDER = hex(0x7a5a2a);
constexpr Color RED = hex(0xc0392b);
constexpr Color VIOLET = hex(0x8e44ad);
constexpr Color BLUE = hex(0x2f6fc9);
constexpr Color BROWN_GOLD = hex(0xa8741a);
constexpr float GAP = 8;

// Matches the band by its exact text, so a band that card_words or face_card_words spells
// differently falls through to red.
Color band_color(const std::string& band) {
    if (band == "LEVEL UP") return BROWN_GOLD;
    if (band == "FACE") return BLUE;
    if (band == "JACKPOT" || band == "LEGENDARY") return VIOLET;
    return RED;
}

}  // namespace

// Up to three tickets share one row; with more, the first three fill the upper row and the rest go
// below, so five split into 3 and 2. The lower row starts at index 3 because every card is known
// by its place in the whole pack, not in its row.
void PackScreen::cards(ui::Control* parent) {
    const int n = static_cast<int>(run().s.pack.size());
    auto* rows = kit._vbox(parent, row_gap_);
    if (n <= 3) {
        card_row(rows, 0, n, false);
        return;
    }
    card_row(rows, 0, 3, true);
    card_row(rows, 3, n - 3, true);
}

// A row of cards fanned out, each turned by its place; the picked one lies on top.
ui::Control* PackScreen::card_row(ui::Control* parent, int first, int count, bool two_rows) {
    const glm::vec2 size = (two_rows ? TWO_ROW_CARD : ONE_ROW_CARD) * card_scale_;
    auto* fan = parent->add<ui::Control>();
    fan->mouse_filter = ui::MouseFilter::Pass;
    fan->size_flags_h = ui::SHRINK_CENTER;
    // The width is the cards plus the gaps between them: three cards 100 wide need 3 * 100 + 2 * 8
    // = 316. The 16 of extra height is split by the y of 8 below, leaving 8 above and 8 under each
    // card for the tilt.
    fan->set_custom_min_size({count * size.x + (count - 1) * GAP, size.y + 16});
    for (int j = 0; j < count; ++j) {
        const int k = first + j;
        const auto& t = run().s.pack[static_cast<std::size_t>(k)];
        const bool face = t.type == "face" || t.type == "die";
        auto* card = face ? _face_ticket_card(fan, k, size) : _ticket_card(fan, k, size);
        card->set_place({j * (size.x + GAP), 8}, size);
        // Five degrees per place, counted from the middle of the row: three cards stand at -5, 0
        // and 5, two at -2.5 and 2.5, and a single card stays straight.
        card->rotation = radians((static_cast<float>(j) - static_cast<float>(count - 1) / 2) * 5);
        // Raised rather than moved to the end, so each card keeps its place among its siblings.
        card->raised = k == choices.pack_pick;
    }
    return fan;
}

// The start of both kinds of card: the caller adds the band and content to the button, then ends
// with card_done. The slot k of cards_ must exist before this runs, since it is assigned and not
// appended.
ui::Button* PackScreen::card_frame(ui::Control* parent, int k, glm::vec2 size) {
    const bool picked = k == choices.pack_pick;
    auto style = ui::StyleBox::flat(CARD_FILL, picked ? GOLD : CARD_BORDER, picked ? 4 : 2, 5);
    style.set_content(5, 5, 5, 5);
    auto* card = parent->add<ui::Button>();
    card->name = "ticket:" + std::to_string(k);
    // One style fills all four slots, so the frame changes with the pick alone.
    card->set_styles(style, style, style, style);
    card->set_custom_min_size(size);
    card->pivot_at_center = true;
    if (picked) {
        card->scale = glm::vec2(1.1f);
        card->translation = {0, -8};
    } else if (choices.pack_pick >= 0) {
        // The others dim only once something is picked; a negative pack_pick means no pick yet,
        // and then all cards keep their full colour.
        card->modulate = {0.6f, 0.6f, 0.6f, 1};
    }
    card->on_pressed = kit.when_free([this, k] { _tap_ticket(k); });
    main._mark("ticket:" + std::to_string(k), card);
    // Held weakly, so the list doesn't keep a card alive after its row is gone; _deal_anim skips
    // the ones it can no longer lock.
    cards_[static_cast<std::size_t>(k)] = card->weak();
    return card;
}

// Returns the column under the band, where the caller stacks the rest of the card.
ui::VBox* PackScreen::card_band(ui::Button* card, const std::string& band) {
    auto* box = kit._vbox(card, 2);
    auto* strip = kit._panel(box, "dark");
    strip->set_style(ui::StyleBox::flat(band_color(band), gfx::TRANSPARENT, 0, 3).set_content(2, 2, 2, 2));
    kit._label(strip, band, T_S, TEXT, ui::Align::Center);
    return box;
}

// The last step of a card. It comes after the content, because the mouse setting has to reach
// children that are already there.
ui::Control* PackScreen::card_done(ui::Button* card, int k, const std::string& stamp_text) {
    // A card without a stamp leaves its slot in stamps_ as it was. The deal looks the stamp up
    // there to slam it on.
    if (!stamp_text.empty())
        stamps_[static_cast<std::size_t>(k)] =
            stamp(card, stamp_text, stamp_text == "RARE" ? RED : VIOLET, 14)->weak();
    // The labels and the stamp must not catch the press meant for the card. The card's own filter
    // is set after this call, so it ends as Stop whatever the call did to it.
    kit._ignore_mouse(card);
    card->mouse_filter = ui::MouseFilter::Stop;
    const TicketWords words = ticket_words(run(), run().s.pack[static_cast<std::size_t>(k)]);
    main._hold_info(card, words.heading, words.text);
    return card;
}

ui::Control* PackScreen::_ticket_card(ui::Control* parent, int k, glm::vec2 size) {
    const auto& t = run().s.pack[static_cast<std::size_t>(k)];
    const CardWords words = card_words(run(), t);
    auto* card = card_frame(parent, k, size);
    auto* box = card_band(card, words.band);
    kit._wrap(box, std::string(tumbra::Data::cat(t.cat).name), T_B, INK, ui::Align::Center);
    kit._grow(box, 2);
    // The large line is cut with an ellipsis when it is too long for the card, while the name
    // above it may wrap.
    kit._label(box, words.big, T_H, INK, ui::Align::Center)->set_ellipsis(true);
    kit._grow(box, 2);
    kit._label(box, "- - - - - - - -", T_S, INK_DIM, ui::Align::Center)->set_clip_text(true);
    kit._label(box, ticket_serial(choices.pack_key, k), T_S, INK_DIM);  // left, clear of a stamp
    return card_done(card, k, words.stamp);
}

ui::Control* PackScreen::_face_ticket_card(ui::Control* parent, int k, glm::vec2 size) {
    const auto& t = run().s.pack[static_cast<std::size_t>(k)];
    const CardWords words = face_card_words(t);
    auto* card = card_frame(parent, k, size);
    auto* box = card_band(card, words.band);
    kit._grow(box, 2);
    auto* pic = box->add<ui::CenterBox>();
    if (t.type == "die") {
        // The mini die is the fallback when the picture can't be placed.
        if (!kit._pic(pic, "shop/item_die.png", 44 * card_scale_)) kit._mini_die(pic, 6);
    } else {
        // A face ticket carries one id that may name an upgrade or a split. It goes into the
        // matching argument and the other stays empty, so the two are never drawn together.
        const bool split = tumbra::Data::split(t.face) != nullptr;
        _face_rect(pic, 6, split ? "" : t.face, split ? t.face : "", 44 * card_scale_);
    }
    kit._grow(box, 2);
    kit._wrap(box, face_ticket_name(t), T_B, INK, ui::Align::Center);
    if (!words.stamp.empty()) kit._grow(box, 22, 0.01f);  // the stamp's place, clear of the name
    return card_done(card, k, words.stamp);
}

// Each card comes in after the one before; a rare one with a fanfare and its stamp slammed on.
void PackScreen::_deal_anim() {
    const auto& pack = run().s.pack;
    for (std::size_t k = 0; k < cards_.size(); ++k) {
        // The weak handle may have outlived its card, and such a slot is passed over without
        // shifting the delays of the others.
        auto card = cards_[k].lock();
        if (!card) continue;
        auto* c = card.get();
        // Hidden and shrunk at once, before the tween's first wait, or the cards would show at
        // full size until their turn. Only the alpha is touched, so a dimmed card keeps its tint.
        c->modulate.a = 0;
        c->scale = glm::vec2(0.3f);
        const bool rare = rare_ticket(pack[k]);
        auto stamp_ptr = stamps_[k];
        auto t = main.ui().tween(c);
        // The wait grows with the place in the pack: the first card starts after 0.05 s, the
        // second after 0.15 s, the fifth after 0.45 s.
        t->interval(0.05f + 0.1f * static_cast<float>(k));
        t->callback([this, c, rare, k, stamp_ptr] {
            // Read when the card's turn comes, not when the deal is set up, so the burst starts
            // from where the card lies by then.
            const gfx::Rect r = c->global_rect();
            const glm::vec2 centre = r.pos + r.size * 0.5f;
            if (!rare) {
                // The pitch climbs card by card: 0.9, 1.02, 1.14 and so on.
                main.sound().sfx("star", 0.9f + 0.12f * static_cast<float>(k), -6.0f);
                main.sound().buzz(15, 0.5f);
                main.burst(centre, hex(0xf3ead2), 10);
                return;
            }
            main.sound().sfx("target", 1.0f, -2.0f);
            main.sound().buzz_twice(main.ui(), 40);
            main.burst(centre, GOLD, 30);
            // A rare card may have no stamp, or have lost it since the deal began; then the
            // fanfare plays without the slam.
            if (auto s = stamp_ptr.lock()) {
                s->scale = glm::vec2(2.5f);
                main.ui()
                    .tween(s.get())
                    ->property(ui::props::scale(s.get()), glm::vec2(1.0f), 0.18f)
                    .trans(ui::Trans::Back)
                    .ease(ui::Ease::Out);
            }
        });
        t->property(ui::props::opacity(c), 1.0f, 0.06f);
        // Runs beside the fade instead of after it: the card is opaque after 0.06 s and goes on
        // growing until 0.2 s.
        t->parallel()
            .property(ui::props::scale(c), glm::vec2(1.0f), 0.2f)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
    }
}

}  // namespace screens
