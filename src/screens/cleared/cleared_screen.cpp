// The Point cleared screen: its blocks top to bottom, and what COLLECT and the skip do.
#include "screens/cleared/cleared_screen.hpp"

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/card_summary.hpp"
#include "screens/kit/feat_moment.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"

namespace screens {
namespace {

constexpr Color ON_PACE = hex(0x7fc79a), BEHIND = hex(0xff9a8a), TAG_GREEN = hex(0x7fc79a);

bool pit_boss(const tumbra::Run& run) {
    return run.s.blind == 2;
}

}  // namespace

void ClearedScreen::build(ui::Control*) {
    _cleared();
}

void ClearedScreen::_cleared() {
    // A framed page that scrolls when a short phone can't hold it all.
    auto* scroll = kit._scroll_page();
    scroll->name = "cleared";
    auto* frame = kit._panel(scroll, "brass");
    frame->size_flags_v = ui::EXPAND_FILL;
    auto* page = kit._vbox(frame, 0);
    const float gap = main._short() ? 4 : 8;

    standing(page);
    kit._grow(page, gap);
    if (pit_boss(run()))
        _card_rating(page);
    else
        _card_summary(main, page);
    kit._grow(page, gap);
    pay_panel(page);
    settlement(page);
    kit._grow(page, gap);
    rail_block(page);
    kit._grow(page, gap);
    collect_button(page);
    if (!pit_boss(run())) {
        kit._grow(page, gap / 2);
        skip_button(page);
    }
    give_room(scroll, page);
}

// A tall window's spare height opens up the blocks (the card, the rating, the pay rows, the Rail)
// and makes COLLECT taller; the gaps between the blocks keep the rest.
void ClearedScreen::give_room(ui::VBox* scroll, ui::VBox* page) {
    constexpr float ROOMY = 240;  // spare height from which the blocks have their most room
    const float r = std::min(1.0f, kit._spare_height(scroll) / ROOMY);
    if (r <= 0) return;
    for (const auto& block : page->children())
        if (dynamic_cast<ui::Panel*>(block.get()))
            for (const auto& inner : block->children())
                if (auto* box = dynamic_cast<ui::VBox*>(inner.get()))
                    box->set_separation(box->separation() + 6 * r);
    if (auto* collect = main.marked("collect"))
        collect->set_custom_min_size({0, collect->custom_min_size().y + 14 * r});
}

void ClearedScreen::standing(ui::Control* page) {
    const tumbra::Run& r = run();
    kit._label(page, kit._ante_label() + " · " + upper(r.blind_name()), T_B, MUTED, ui::Align::Center);
    const std::string words = pit_boss(r) ? "NIGHT CLEARED" : "POINT DONE";
    // A large text size on a narrow phone steps the title down rather than cut it: the page's
    // margins and the frame's.
    const float size = fit_size(words, T_X, main.column().size.x - 2 * M - 24, T_H);
    auto* title = kit._label(page, words, size, GOLD, ui::Align::Center);
    title->name = "cleared_title";
    kit._label(page, commas(r.s.score) + " / " + commas(r.target()), T_H, TEXT, ui::Align::Center);
    if (pit_boss(r)) return;
    const tumbra::Int ahead = r.s.score - r.pace();
    if (ahead >= 0)
        kit._label(page, "On pace · +" + commas(ahead), T_B, ON_PACE, ui::Align::Center);
    else
        kit._label(
            page,
            "Behind pace by " + commas(-ahead) + " · " + std::to_string(r.open_boxes()) + " boxes to go", T_B,
            BEHIND, ui::Align::Center);
}

void ClearedScreen::collect_button(ui::Control* page) {
    const std::string pay = money_text(run().payout_total());
    const std::string label =
        pit_boss(run()) ? "COLLECT " + pay + "  ▸" : "COLLECT " + pay + " & VISIT THE SHOP  ▸";
    auto* b = kit._share_button(page, label, "gold", kit.when_free([this] { _collect(); }), T_H);
    b->name = "collect";
    b->set_custom_min_size({0, main._short() ? 44.0f : 52.0f});
    kit._breathe(b, 0.08f);
    main._mark("collect", b);
}

void ClearedScreen::skip_button(ui::Control* page) {
    const std::string tag_id = run().s.skipTags[static_cast<std::size_t>(run().s.blind)];
    const auto* tag = tumbra::Data::tag(tag_id);
    auto* b = kit._button(page, "", "dark", kit.when_free([this] { _skip_shop(); }));
    b->name = "skipshop";
    auto* row = kit._hbox(b, 8);
    kit._pic(row, "tags/" + tag_id + ".png", 40);
    auto* words = kit._vbox(row, 0);
    words->size_flags_h = ui::EXPAND_FILL;
    kit._label(words, "COLLECT " + money_text(run().payout_total()) + ", SKIP THE SHOP FOR:", T_S, MUTED);
    kit._label(words, upper(tag ? tag->name : tag_id), T_B, TAG_GREEN);
    if (tag) kit._wrap(words, std::string(tag->desc), T_S, TEXT);
    kit._ignore_mouse(row);
    main._hold_info(b, "SKIP THE SHOP · " + upper(tag ? tag->name : tag_id),
                    "Collect " + money_text(run().payout_total()) +
                        " and go on without the Back Room, taking this tag" +
                        (tag ? ": " + std::string(tag->desc) : "") + ".");
    main._mark("skipshop", b);
}

void ClearedScreen::_collect() {
    if (!main.run()) return;
    // The wager goes on first, while its stake may still lean on the pay not yet collected.
    _place_rail();
    const glm::vec2 w = main.ui().window_size();
    main.burst({w.x * 0.5f, w.y * 0.75f}, GOLD, 22, "coin");
    const session::Outcome out = main.act(session::Collect{});
    for (const auto* feat : out.feats) _comp_moment(main, *feat);
}

void ClearedScreen::_skip_shop() {
    if (!main.run()) return;
    _place_rail();
    const glm::vec2 w = main.ui().window_size();
    main.burst({w.x * 0.5f, w.y * 0.8f}, hex(0x3fbf6a), 22, "coin");
    main.act(session::SkipShop{});
}

}  // namespace screens
