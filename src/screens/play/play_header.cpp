// The head of the play screen: the Night, "?" and BUILD, the rule banner, the turn, the card
// total against the Night target, the cash, and the target bar.
#include <algorithm>
#include <cmath>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "rules/data.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

constexpr float CAPTION_BOX = 64;  // the least width of the turn and cash boxes

// The cash box keeps the width of the widest amount with as many digits (and never less than
// three), so it does not change as the money counts.
float cash_box_width(tumbra::Int money) {
    std::string widest = money_text(money);
    for (char& c : widest)
        if (c >= '0' && c <= '9') c = '9';
    if (text_width(widest, T_H) < text_width("$999", T_H)) widest = "$999";
    return std::max(CAPTION_BOX, std::ceil(text_width(widest, T_H)) + 12);
}

// The least width of a caption box: its caption, and its icon where the art has one.
float caption_width(Kit& kit, const std::string& caption, const std::string& icon) {
    const auto t = kit._icon_tex(icon);
    return std::max(CAPTION_BOX,
                    std::ceil(text_width(caption, T_B) + (t ? static_cast<float>(t->width()) + 3 : 0)) + 12);
}

// A small panel with a caption and its icon over a value.
ui::VBox* caption_box(Kit& kit, ui::Control* row, const std::string& caption, const std::string& icon,
                      bool tight) {
    auto* panel = kit._panel(row, "dark");
    auto style = panel->style();
    style.set_content(6, tight ? 2 : 4, 6, tight ? 2 : 4);
    panel->set_style(style);
    panel->set_custom_min_size({caption_width(kit, caption, icon), 0});
    panel->mouse_filter = ui::MouseFilter::Pass;
    auto* box = kit._vbox(panel, 0);
    auto* top = kit._hbox(box, 3);
    top->set_alignment(ui::Align::Center);
    kit._tex_rect(top, "ui/icons/" + icon + ".png");
    kit._label(top, caption, T_B, MUTED);
    return box;
}

}  // namespace

void PlayScreen::header(ui::Control* page) {
    auto* panel = kit._panel(page, "brass");
    auto* box = kit._vbox(panel, tight() ? 1 : main._short() ? 3 : 5);
    auto* top = kit._hbox(box, 6);
    auto* night = kit._label(top, kit._ante_label(), T_H, TEXT);
    night->size_flags_h = ui::EXPAND_FILL;
    night->set_ellipsis(true);
    auto* help =
        kit._button(top, "?", "dark", kit.when_free([this] { main.go(View::Howto, View::Game); }), T_H);
    help->set_custom_min_size({40, 0});
    if (tight()) Kit::_pack(help, 0);
    main._mark("howto", help);
    // Its picture leads the word where the art has one; the word alone says it otherwise.
    auto* build = kit._icon_button(top, "BUILD", "build", "", "dark",
                                   kit.when_free([this] { main.go(View::Build, View::Game); }), T_H);
    if (tight()) Kit::_pack(build, 0);
    main._mark("build", build);
    banner(box);
    middle_row(box);
    target_bar(box);
}

void PlayScreen::banner(ui::Control* box) {
    const auto& r = run();
    ui::Panel* panel = nullptr;
    if (!r.boss().empty()) {
        panel = kit._panel(box, "boss");
        auto* row = kit._hbox(panel, 8);
        if (auto* icon = kit._boss_icon(row, r.boss(), 0.75f)) icon->size_flags_v = ui::SHRINK_CENTER;
        auto* words = kit._wrap(row, boss_line(r), T_B, hex(0xffc2ba));
        words->size_flags_h = ui::EXPAND_FILL;
        // Packed tight, the rule keeps to two lines, as at the usual text size, and ends in "…"
        // where it needs more; a long press reads it whole.
        if (tight()) {
            words->set_max_lines(2);
            words->set_ellipsis(true);
        }
        const auto* boss = tumbra::Data::boss(r.boss());
        main._hold_info(panel, upper(boss ? boss->name : r.boss()),
                        r.boss_desc(r.boss()) + ". The Pit Boss rule is on until the card is full.");
    } else {
        panel = kit._panel(box, "dark");
        auto* line = kit._label(panel, pace_line(r), T_B, MUTED, ui::Align::Center);
        line->set_ellipsis(true);
        const auto* boss = tumbra::Data::boss(r.s.boss);
        main._hold_info(panel, "PIT BOSS: " + upper(boss ? boss->name : r.s.boss),
                        r.boss_desc(r.s.boss) + ". It rules the Pit Boss Point, after this one.");
    }
    if (main._short()) Kit::_pack(panel, tight() ? 2 : 4);  // a short phone packs the banner round its line
    panel->name = "banner";
    main._mark("banner", panel);
}

void PlayScreen::middle_row(ui::Control* box) {
    const auto& r = run();
    const auto& s = r.s;
    auto* row = kit._hbox(box, 6);

    auto* turn = caption_box(kit, row, "TURN", "hands", tight());
    kit._label(turn, std::to_string(s.pointTurn + 1) + "/" + std::to_string(s.pointTurn + s.hands), T_H, TEXT,
               ui::Align::Center);
    auto* turn_panel = turn->parent();
    main._hold_info(turn_panel, "TURNS",
                    "Turn " + std::to_string(s.pointTurn + 1) + " of " +
                        std::to_string(s.pointTurn + s.hands) +
                        " in this Point. Every turn fills one box on tonight's card.");

    // The card total and the Night target share a baseline. The total has a slot of its own, as
    // wide as the target with one digit more (or all the room there is), and steps down in size
    // to stay inside it, so the target beside it never moves as the total grows.
    auto* totals = kit._hbox(row, 4);
    totals->size_flags_h = ui::EXPAND_FILL;
    totals->set_alignment(ui::Align::Center);
    const std::string of_text = "/ " + short_number(r.target());
    const float cash_w = std::max(cash_box_width(s.money), caption_width(kit, "CASH", "cash"));
    const float room = main.column().size.x - 2 * M - 12 - caption_width(kit, "TURN", "hands") - cash_w -
                       2 * 6 - 4 - text_width(of_text, T_H);
    score_room_ = std::min(room, std::max(text_width(short_number(r.target(), 1000000), T_X),
                                          text_width(short_number(r.target() * 10, 1000000), T_X)));
    const std::string total = short_number(s.score, 1000000);
    const float size = fit_size(total, T_X, score_room_, smallest_fit());
    score_label_ = kit._label(totals, total, size, GOLD, ui::Align::End);
    score_label_->name = "card_total";
    score_label_->set_align(ui::Align::End, ui::Align::End);
    score_label_->set_clip_text(true);
    score_label_->set_custom_min_size(
        {score_room_, font_for(T_X) ? font_for(T_X)->line_height(ui::shown_size(T_X)) : 0});
    auto* of = kit._label(totals, of_text, T_H, TEXT);
    of->set_align(ui::Align::Begin, ui::Align::End);
    if (score_label_->font() && of->font())
        of->translation.y =
            of->font()->descent(ui::shown_size(T_H)) - score_label_->font()->descent(ui::shown_size(size));

    auto* cash = caption_box(kit, row, "CASH", "cash", tight());
    cash->parent()->set_custom_min_size({cash_w, 0});
    kit._money_label(cash, T_H);
    main._hold_info(
        cash->parent(), "CASH",
        "Spend it in the Back Room after each Point. Each payout adds $1 interest for every $5 you "
        "hold (up to $" +
            std::to_string(r.interest_cap()) + ").");
}

void PlayScreen::target_bar(ui::Control* box) {
    const auto& r = run();
    const auto& s = r.s;
    const tumbra::Int target = std::max<tumbra::Int>(1, r.target());
    auto* row = kit._hbox(box, 6);

    auto* bar = row->add<ui::ProgressBar>(0.0f, static_cast<float>(target), 0.0f);
    bar->name = "bar";
    bar->size_flags_h = ui::EXPAND_FILL;
    bar->size_flags_v = ui::SHRINK_CENTER;
    bar->set_custom_min_size({0, 14});
    bar->background = art::art().box("bar_bg", 4, hex(0x1a120c), art::PAL::brass, 2);
    bar->fill = art::art().box("bar_fill", 4, hex(0x3fbf6a));
    bar->background.set_content(0, 0, 0, 0);
    bar->fill.set_content(0, 0, 0, 0);
    main._mark("bar", bar);
    main._hold_info(bar, "NIGHT TARGET",
                    "Your card total must reach " + commas(r.target()) +
                        " when the card is full. The gold tick is pace: where a steady card would be by the "
                        "end of this Point.");

    // From what the bar showed last, or from 0 on a new Night. A card total never falls within a
    // Night, so a lower one is a new run: its bar starts empty too.
    const float to = static_cast<float>(std::min(s.score, target));
    if (bar_night_ != s.ante || to < bar_last_) bar_last_ = 0, bar_night_ = s.ante;
    bar->set_value(bar_last_);
    main.ui()
        .tween(bar)
        ->property(ui::props::make<float>(
                       bar, [](ui::ProgressBar& b) { return b.value(); },
                       [](ui::ProgressBar& b, float v) { b.set_value(v); }),
                   to, 0.5f)
        .trans(ui::Trans::Quad)
        .ease(ui::Ease::Out);
    bar_last_ = to;

    if (s.blind < 2) {
        const float f = std::clamp(static_cast<float>(r.pace()) / static_cast<float>(target), 0.0f, 1.0f);
        auto* tick = bar->add<ui::ColorRect>(Color{GOLD.r, GOLD.g, GOLD.b, 0.9f});
        tick->name = "pace_tick";
        tick->set_anchors({f, 0, f, 1}, {-1, 0, 1, 0});
        tick->mouse_filter = ui::MouseFilter::Ignore;
    }

    auto* pct = kit._panel(row, "dark");
    pct->set_custom_min_size({30, 0});
    if (main._short()) Kit::_pack(pct, tight() ? 0 : 2);  // no taller than the bar's row needs
    const tumbra::Int percent = std::min<tumbra::Int>(999, s.score * 100 / target);
    auto* pct_text = kit._label(pct, std::to_string(percent) + "%", T_B, TEXT, ui::Align::Center);
    if (const auto* f = pct_text->font())
        pct_text->set_custom_min_size({f->measure("999%", ui::shown_size(T_B)), 0});
}

}  // namespace screens
