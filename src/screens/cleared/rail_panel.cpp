// The Rail panel: two wagers on the next Point with their odds, the stake chips and the return,
// chosen here and placed when the player leaves the cleared screen.
#include <cmath>

#include "art/art.hpp"
#include "rules/data.hpp"
#include "screens/cleared/cleared_screen.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/kit/rail_chip.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"

namespace screens {
namespace {

constexpr Color FIRE_ORANGE = hex(0xff9a3a);
constexpr float CHIP_PICTURE = 40;

std::string chip_picture(int value) {
    return "ui/bets/chip_" + std::to_string(value) + ".png";
}

}  // namespace

void ClearedScreen::rail_block(ui::Control* page) {
    const tumbra::Run& r = run();
    if (!r.bets_on()) return;
    if (r.rail_used_tonight() || r.s.rail) {
        kit._label(page, "THE RAIL · one wager a Night · yours is placed", T_S, MUTED, ui::Align::Center)
            ->name = "rail_placed";
        return;
    }
    _rail_panel(page);
}

ui::Panel* ClearedScreen::_rail_panel(ui::Control* page) {
    const tumbra::Run& r = run();
    auto* panel = kit._panel(page, choices.rail_pick.empty() ? "dark" : "gold");
    panel->name = "rail";
    main._mark("rail", panel);
    auto* box = kit._vbox(panel, 6);
    kit._wrap(box, "THE RAIL · one wager a Night, on the next Point", T_B, GOLD, ui::Align::Center);
    auto* offers = kit._hbox(box, 6);
    for (const auto id : r.rail_offers()) offer_button(offers, std::string(id));
    stake_row(box);
    if (r.on_fire())
        kit._label(box, "ON FIRE · the Rail pays ×" + tumbra::Run::num(tumbra::Data::RAIL_FIRE), T_S,
                   FIRE_ORANGE, ui::Align::Center);
    else if (const auto tip = r.s.fx.find("tout"); tip != r.s.fx.end() && tip->second > 0)
        kit._label(box, "THE TOUT'S TIP · this wager pays ×5", T_S, GOLD, ui::Align::Center);
    return panel;
}

void ClearedScreen::offer_button(ui::Control* row, const std::string& id) {
    const tumbra::Run& r = run();
    const auto* bet = tumbra::Data::rail(id);
    const bool chosen = choices.rail_pick == id;
    auto* b = kit._button(row, "", chosen ? "gold" : "dark", {});
    b->on_pressed = kit.when_free([this, id] { _rail_toggle(id); });  // its own click, a shade higher
    b->name = "rail:" + id;
    b->size_flags_h = ui::EXPAND_FILL;
    const Color ink = BTN(chosen ? "gold" : "dark").text;
    auto* words = kit._vbox(b, 2);
    auto* name = kit._label(words, upper(wager_name(id)), T_B, ink, ui::Align::Center);
    name->set_ellipsis(true);
    name->set_custom_min_size({1, 0});  // the two offers share the row equally, whatever their names
    kit._wrap(words, std::string(bet ? bet->desc : ""), T_S, ink, ui::Align::Center);
    const auto percent = static_cast<long>(std::lround(r.rail_prob(id) * 100));
    // The odds take a second line rather than widen the offer past its half of the row.
    kit._wrap(words,
              "pays ×" + tumbra::Run::num(r.rail_pays(id)) + " · you: " + std::to_string(percent) + "%", T_S,
              ink, ui::Align::Center);
    kit._ignore_mouse(words);
    main._mark("rail:" + id, b);
}

void ClearedScreen::stake_row(ui::Control* panel) {
    auto* row = kit._hbox(panel, 6);
    row->set_alignment(ui::Align::Center);
    kit._label(row, "STAKE", T_B, MUTED)->size_flags_v = ui::SHRINK_CENTER;
    for (const int value : tumbra::Data::RAIL_CHIPS) stake_chip(row, value);
    kit._spacer(row);
    std::string back;
    if (!choices.rail_pick.empty() && choices.rail_stake > 0)
        back = "→ " + money_text(std::llround(choices.rail_stake * run().rail_pays(choices.rail_pick)));
    auto* ret = kit._label(row, back, T_H, GOLD, ui::Align::End);
    ret->name = "rail_return";
    // The chips stay put as the return comes, goes and grows: at most ×19 on a $10 chip.
    Kit::_reserve_width(ret, {"→ $999"});
    ret->size_flags_v = ui::SHRINK_CENTER;
}

ui::Control* ClearedScreen::stake_chip(ui::Control* row, int value) {
    const bool chosen = !choices.rail_pick.empty();
    const bool stake = chosen && choices.rail_stake == value;
    const bool covered = run().s.money + run().payout_total() >= value;
    const std::string text = "$" + std::to_string(value);
    auto picture = art::art().tex(chip_picture(value));
    auto* b = kit._button(row, picture ? "" : text, stake ? "gold" : "dark", {});
    b->on_pressed =
        kit.when_free([this, value] { _rail_stake_set(value); });  // the chip's sound instead of a click
    b->name = "stake:" + std::to_string(value);
    b->size_flags_v = ui::SHRINK_CENTER;
    b->set_disabled(!chosen || !covered);
    if (picture) {
        // The chip's own picture stands in for the button's frame.
        b->flat = true;
        b->set_custom_min_size({CHIP_PICTURE, CHIP_PICTURE});
        auto* pic = kit._pic(b, chip_picture(value), CHIP_PICTURE);
        pic->mouse_filter = ui::MouseFilter::Ignore;
        if (stake) kit._ring(b, GOLD, 2, 0);
        if (chosen && !stake) b->modulate = {0.75f, 0.75f, 0.75f, 1};
        if (b->disabled()) b->modulate.a = 0.45f;
    }
    return b;
}

void ClearedScreen::_rail_toggle(const std::string& id) {
    choices.rail_pick = choices.rail_pick == id ? "" : id;
    if (!choices.rail_pick.empty() && choices.rail_stake == 0)
        choices.rail_stake = tumbra::Data::RAIL_CHIPS[0];
    main.sound().sfx("click", 1.1f);
    main.refresh();
}

void ClearedScreen::_rail_stake_set(int value) {
    choices.rail_stake = value;
    main.sound().sfx("bet_place", 1.0f + 0.05f * static_cast<float>(value));
    main.refresh();
}

void ClearedScreen::_place_rail() {
    // A wager the rules refuse (the Rail shut, one already placed, a stake not covered) is
    // dropped without a word and costs nothing.
    if (!choices.rail_pick.empty() && choices.rail_stake > 0)
        main.session().act(session::PlaceRail{choices.rail_pick, choices.rail_stake});
    choices = {};
}

}  // namespace screens
