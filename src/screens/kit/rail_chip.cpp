#include "screens/kit/rail_chip.hpp"

#include <algorithm>
#include <cctype>

#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/number_text.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/tween.hpp"
#include "ui/ui.hpp"

namespace screens {
namespace {

constexpr float CHIP_WIDTH = 62;
constexpr float PILL_INSET = 2;  // the pill's text keeps the chip's width for itself
constexpr Color WON = hex(0x7fc79a), LOST = hex(0xe0574a);

struct ChipLook {
    Color status, fill, ink;
};

ChipLook look_of(const std::string& state) {
    if (state == "won") return {WON, hex(0x1f4d33), TEXT};
    if (state == "lost") return {LOST, hex(0x5a1a15), MUTED};
    return {GOLD, hex(0x4a3a12), TEXT};
}

// "CLEAN SO FAR" -> "Clean So Far".
std::string title_case(const std::string& text) {
    std::string out = text;
    bool first = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(first ? std::toupper(u) : std::tolower(u));
        first = c == ' ';
    }
    return out;
}

// The pill grows and settles back, with sparks rising from it and the sound of the outcome.
void celebrate(KitHost& main, ui::Control* pill, const std::string& state, Color colour) {
    auto& ui = main.ui();
    pill->pivot_at_center = true;
    pill->scale = glm::vec2(1.6f);
    ui.tween(pill)
        ->property(ui::props::scale(pill), glm::vec2(1.0f), 0.3f)
        .trans(ui::Trans::Back)
        .ease(ui::Ease::Out);
    const bool won = state == "won";
    main.sound().sfx(won ? session::SoundName("bet_win") : session::SoundName("bet_lose"), 1.0f, -4.0f);
    // Where the pill is is known once the page is laid out.
    ui.defer(
        [&main, pill, won, colour] {
            const auto at = pill->global_rect();
            main.burst(at.pos + at.size * 0.5f, colour, won ? 14 : 6);
        },
        pill);
}

}  // namespace

std::string wager_name(std::string_view id) {
    const auto* bet = tumbra::Data::rail(id);
    return std::string(bet ? bet->name : id);
}

ui::Control* _rail_chip(KitHost& main, ui::Control* slot) {
    if (!main.run() || !main.run()->rail_riding() || !main.run()->s.rail) return nullptr;
    const tumbra::Run& run = *main.run();
    const tumbra::RailWager& wager = *run.s.rail;
    const tumbra::Run::RailStatus status = run.rail_status();
    const ChipLook look = look_of(status.state);
    Kit& kit = main.kit();
    const std::string name = upper(wager_name(wager.id));
    const std::string pays = tumbra::Run::num(wager.pays);

    // Packed tight: the chip stands no taller than the pad's own lines.
    auto* col = kit._vbox(slot, 0);
    col->name = "rail_chip";
    col->set_full_rect();
    col->set_alignment(ui::Align::Center);
    col->set_custom_min_size({CHIP_WIDTH, 0});
    // A long name or status is cut at its end, with a mark, and read whole on a long press.
    auto cut_to_fit = [&](const std::string& text) {
        kit._label(col, text, T_S, look.status, ui::Align::Center)->set_ellipsis(true);
    };
    cut_to_fit(name);
    auto style = ui::StyleBox::flat(look.fill, look.status, 2);
    style.set_content(PILL_INSET, 1, PILL_INSET, 1);
    auto* pill = col->add<ui::Panel>(style);
    pill->name = "rail_pill";
    pill->mouse_filter = ui::MouseFilter::Ignore;
    // Long odds step down to the small size rather than lose their last digit, and at a large
    // text size on down to the smallest text as drawn.
    const std::string riding = money_text(wager.stake) + " ×" + pays;
    const float room = CHIP_WIDTH - 2 * PILL_INSET;
    const float size = text_width(riding, T_B) > room ? fit_size(riding, T_S, room, smallest_fit()) : T_B;
    kit._label(pill, riding, size, look.ink, ui::Align::Center)->set_clip_text(true);
    main._mark("rail", pill);
    cut_to_fit(status.text);
    slot->set_custom_min_size({std::max(CHIP_WIDTH, slot->custom_min_size().x), col->min_size().y});

    const auto* bet = tumbra::Data::rail(wager.id);
    main._hold_info(col, "THE RAIL · " + name,
                    std::string(bet ? bet->desc : "") + ". " + money_text(wager.stake) + " riding at ×" +
                        pays + ", settled at this Point's payout. Right now: " + title_case(status.text) +
                        ".");

    // The chip remembers how it stood; a wager that has just turned won or lost celebrates once.
    const std::string key = wager.id + ":" + status.state;
    const std::string& last = main._rail_state;
    const bool same_wager = last.rfind(wager.id + ":", 0) == 0;
    if (same_wager && last != key && status.state != "open") celebrate(main, pill, status.state, look.status);
    main._rail_state = key;
    return col;
}

}  // namespace screens
