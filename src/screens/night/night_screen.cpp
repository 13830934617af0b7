// The Night overview: the Night's three Points, tonight's card, and PLAY for the Point up next.
#include "screens/night/night_screen.hpp"

#include "art/art.hpp"
#include "dice/chip.hpp"
#include "rules/data.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {

void NightScreen::build(ui::Control*) {
    _select();
}

void NightScreen::_select() {
    kit._fitting_page(main._short() ? 2 : 6, [this](ui::VBox* page) { _select_on(page); });
}

void NightScreen::_select_on(ui::VBox* page) {
    page->name = "night";
    _night_header(page);
    _card_strip(page);
    // The Points sit a third of the way down the free felt, the charms at the foot of the page.
    kit._grow(page, 2, 0.5f);

    const auto& s = run().s;
    std::vector<ui::Control*> upcoming, rows, cards;
    for (int b = 0; b < 3; ++b) {
        const bool next = b == s.blind;
        const bool played = !s.blindState[static_cast<std::size_t>(b)].empty();
        if (played && !next) {
            rows.push_back(_played_row(page, b));
        } else if (next && b == 2) {
            cards.push_back(upcoming.emplace_back(_boss_card(page)));
        } else if (!next) {
            rows.push_back(upcoming.emplace_back(_later_row(page, b)));
        } else {
            cards.push_back(upcoming.emplace_back(_point_card(page, b)));
        }
    }
    kit._stagger_in(upcoming, 0.07f);
    _tags_waiting(page);
    kit._vspacer(page);

    auto* row = kit._hbox(page, 6);
    kit._label(row, "YOUR CHARMS", T_B, MUTED);
    kit._spacer(row);
    for (const auto& t : s.tricks) {
        auto* icon = kit._trick_icon(row, t, 28);
        icon->size_flags_v = ui::SHRINK_CENTER;
        if (const auto* trick = tumbra::Data::trick(t))
            main._hold_info(icon, std::string(trick->name), std::string(trick->desc));
    }
    if (!s.tricks.empty()) kit._label(row, "TRICKS", T_B, MUTED);
    CharmStripOptions strip;
    strip.selected = &choices.sel_relic;
    auto* charms = kit._relic_strip(page, strip);
    give_room(page, rows, cards, charms);
}

// The felt a tall window leaves over goes to what the page shows: taller rows, a roomier card
// with a taller PLAY, a taller charm strip. Never all of it, so the gaps of the page keep some,
// and a short phone's page with none to spare stays as it was.
void NightScreen::give_room(ui::VBox* page, const std::vector<ui::Control*>& rows,
                            const std::vector<ui::Control*>& cards, ui::Control* charms) {
    constexpr float ROOMY = 300;  // spare height from which everything has its most room
    const float r = std::min(1.0f, kit._spare_height(page) / ROOMY);
    if (r <= 0) return;
    for (auto* row : rows) {
        row->set_custom_min_size({0, row->min_size().y + 28 * r});
        for (const auto& child : row->children()) child->size_flags_v = ui::SHRINK_CENTER;
    }
    for (auto* card : cards)
        for (const auto& child : card->children())
            if (auto* box = dynamic_cast<ui::VBox*>(child.get()))
                box->set_separation(box->separation() + 10 * r);
    if (auto* play = main.marked("play")) play->set_custom_min_size({0, play->custom_min_size().y + 20 * r});
    charms->set_custom_min_size({0, charms->min_size().y + 36 * r});
}

void NightScreen::_night_header(ui::Control* page) {
    const auto& s = run().s;
    auto* panel = kit._panel(page, "brass");
    auto* box = kit._vbox(panel, main._short() ? 3 : 6);
    auto* top = kit._hbox(box, 6);
    auto* left = kit._vbox(top, 0);
    kit._label(left, kit._ante_label(), T_B, MUTED);
    // The title takes the row's free width, so the cash and BUILD stand at its end.
    auto* title = kit._label(left, "THE POINTS", T_X, GOLD);
    auto* right = kit._vbox(top, 2);
    auto* cash = kit._hbox(right, 6);
    cash->set_alignment(ui::Align::End);
    kit._label(cash, "CASH", T_B, MUTED);
    kit._money_label(cash, T_H);
    main._mark("build", kit._button(right, "BUILD", "dark", [this] { main.go(View::Build); }));
    // The title steps down beside a large text size's cash and BUILD, and gives way to a long
    // amount of cash after that. The room: the page's margins, the frame's, the gap and the column.
    const float room = main.column().size.x - 2 * M - 12 - 6 - right->min_size().x;
    const float size = fit_size(title->text(), T_X, room, T_H);
    if (size != T_X) {
        title->set_font_size(size);
        title->set_font(font_for(size));
    }
    kit._title_gives_way(top, title);
    if (s.ante > tumbra::Data::FINAL_ANTE) return;
    auto* ladder = kit._hbox(box, 4);
    ladder->name = "ladder";
    main._mark("ladder", ladder);
    for (int n = 1; n <= tumbra::Data::FINAL_ANTE; ++n) {
        const bool done = n < s.ante, now = n == s.ante;
        Color fill = hex(0x0f2419), edge = n == tumbra::Data::FINAL_ANTE ? BOSS_EDGE : PANEL_EDGE;
        Color ink = n == tumbra::Data::FINAL_ANTE ? BOSS_TITLE : hex(0x5f7a68);
        if (done) fill = FELT_GREEN, edge = OK_GREEN, ink = TEXT;
        if (now) fill = hex(0x3a2d10), edge = GOLD, ink = GOLD;
        auto style = ui::StyleBox::flat(fill, edge, 2, 4);
        style.set_content(2, 2, 2, 2);
        auto* pip = ladder->add<ui::Panel>(style);
        pip->size_flags_h = ui::EXPAND_FILL;
        pip->set_custom_min_size({0, 24});
        pip->mouse_filter = ui::MouseFilter::Ignore;
        kit._label(pip, done ? "✓" : std::to_string(n), T_B, ink, ui::Align::Center);
        if (now) kit._breathe(pip, 0.15f);
    }
}

void NightScreen::_card_strip(ui::Control* page) {
    const auto& s = run().s;
    auto frame = art::art().box("frame_parchment", 8, hex(0xefe3c4), BRASS_LINE, 3);
    frame.set_content(10, 5, 10, 5);
    auto* strip = page->add<ui::Panel>(frame);
    strip->name = "strip";
    strip->mouse_filter = ui::MouseFilter::Pass;
    main._mark("strip", strip);
    auto* box = kit._vbox(strip, 3);
    const tumbra::Int target = run().target();
    auto* top = kit._hbox(box, 6);
    kit._label(top, "TONIGHT'S CARD", T_B, INK);
    kit._spacer(top);
    kit._label(top, commas(s.score) + " / " + commas(target), T_B, INK);

    auto* bar = box->add<ui::ProgressBar>(0.0f, static_cast<float>(target),
                                          static_cast<float>(std::min(s.score, target)));
    bar->set_custom_min_size({0, 8});
    bar->background = ui::StyleBox::flat(hex(0xd9ccab), LINE, 1);
    bar->fill = ui::StyleBox::flat(hex(0x3fbf6a));
    bar->mouse_filter = ui::MouseFilter::Ignore;
    if (s.blind < 2) {
        const float f = std::clamp(
            static_cast<float>(run().pace()) / static_cast<float>(std::max<tumbra::Int>(1, target)), 0.0f,
            1.0f);
        auto* tick = bar->add<ui::ColorRect>(BRASS_LINE);
        tick->set_anchors({f, 0, f, 1}, {-1, 0, 1, 0});
        tick->mouse_filter = ui::MouseFilter::Ignore;
    }
    std::string bonus = "✓";
    if (!s.upperBonus)
        bonus = std::to_string(std::min<tumbra::Int>(s.upperPips, 99)) + "/" +
                std::to_string(tumbra::Data::UPPER_BONUS_PIPS) + " pips for +" +
                commas(run().upper_bonus_value());
    kit._wrap(box, std::to_string(run().open_boxes()) + " boxes open  ·  upper bonus " + bonus, T_S,
              hex(0x6d5a40));
}

void NightScreen::_tags_waiting(ui::Control* page) {
    std::vector<const tumbra::Data::Tag*> waiting;
    for (const auto& [id, count] : run().s.fx)
        if (count > 0)
            if (const auto* tag = tumbra::Data::tag(id)) waiting.push_back(tag);
    if (waiting.empty()) return;
    auto* panel = kit._panel(page, "dark");
    if (main._short()) Kit::_pack(panel, 4);
    auto* row = kit._hbox(panel, 6);
    row->set_alignment(ui::Align::Center);
    kit._label(row, "TAGS WAITING:", T_B, MUTED);
    for (const auto* tag : waiting) {
        // A phone's row holds one tag's picture beside the names, not more.
        if (waiting.size() == 1) kit._pic(row, "tags/" + std::string(tag->id) + ".png", 32);
        kit._label(row, std::string(tag->name), T_B, TEXT);
    }
    // At a large text size the names may need more than the row: they wrap beside the heading.
    if (row->min_size().x <= main.column().size.x - 2 * M - 20) return;
    panel->remove_child(row);
    row = kit._hbox(panel, 6);
    kit._label(row, "TAGS WAITING:", T_B, MUTED)->size_flags_v = ui::SHRINK_BEGIN;
    std::string names;
    for (const auto* tag : waiting) names += (names.empty() ? "" : " · ") + std::string(tag->name);
    kit._wrap(row, names, T_B, TEXT);
}

void NightScreen::_play_blind() {
    if (!main.run()) return;
    main.session().act(session::PlayPoint{});
    main.refresh();
}

}  // namespace screens
