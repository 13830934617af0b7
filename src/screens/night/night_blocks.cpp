// The blocks of the Night overview, one per Point: a played row, a later row, the card of the
// Point up next, or the boss encounter card.
#include <cmath>
#include <numbers>

#include "art/art.hpp"
#include "dice/chip.hpp"
#include "rules/data.hpp"
#include "screens/kit/column_growth.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/night/night_screen.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// Turns one Point of the Night, picked by its index b, into a panel on the page. Indexes 0 and 1
// are plain Points with a skip tag, 2 is the boss. _select_on chooses the builder from s.blind and
// s.blindState, then hands the returned panels on for the entrance and to give_room, which makes
// rows and cards roomier. The builders read the run afresh and keep no state of their own. The way
// on is the play button on the card of the Point up next, which runs _play_blind.
constexpr Color POINT_COLOR[] = {hex(0x3fa66b), hex(0x3a7bd5), BOSS_CHIP};

std::string tag_name(std::string_view id) {
    const auto* tag = tumbra::Data::tag(id);
    return tag ? std::string(tag->name) : std::string(id);
}

dice::Chip* chip(ui::Control* parent, Color c, std::string label, float size) {
    auto* ch = parent->add<dice::Chip>(c, std::move(label), size);
    ch->size_flags_h = ui::SHRINK_CENTER;
    ch->size_flags_v = ui::SHRINK_CENTER;
    return ch;
}

}  // namespace

// With beside at 44, a column 400 wide leaves 240 less twice M for the title. Without a font to
// measure with, the title keeps T_X.
float NightScreen::title_size(const std::string& title, float beside) const {
    // The card's insets, the chip or icon beside it, two gaps and the reward column.
    const float room = main.column().size.x - 2 * M - 20 - beside - 16 - 80;
    const auto display = font_for(T_X);
    return !display || display->measure(title, ui::shown_size(T_X)) <= room ? T_X : T_H;
}

float NightScreen::rule_size(const std::string& rule) const {
    // A short phone keeps the rule to about two lines: at body size when heading size needs more.
    const float line = main.column().size.x - 2 * M - 20 - 20;
    const auto heading = font_for(T_H);
    // Wrapping leaves line ends unfilled, so 1.8 lines of width stand for two. With line at 300
    // the limit is 540, and a rule measuring 560 drops to T_B. A page that isn't short, or a
    // missing font, keeps T_H.
    return !main._short() || !heading || heading->measure(rule, ui::shown_size(T_H)) <= 1.8f * line ? T_H
                                                                                                    : T_B;
}

ui::Control* NightScreen::_played_row(ui::Control* page, int b) {
    const auto& s = run().s;
    auto* panel = kit._panel(page, "dark");
    Kit::_pack(panel, 4);
    panel->modulate.a = 0.8f;
    auto* row = kit._hbox(panel, 8);
    chip(row, POINT_COLOR[b], "", 24 * column_growth(main.column()));
    // The words take the row's free width; the bonus takes a second line where a large text size
    // leaves it too little.
    auto* words = kit._vbox(row, 0);
    words->set_size_flags(ui::EXPAND_FILL, ui::SHRINK_CENTER);
    kit._label(words, upper(run().blind_name(b)), T_B, MUTED);
    // min keeps the lookup to the first two tags, the ones the other builders use: b = 2 reads
    // index 1.
    if (s.blindState[static_cast<std::size_t>(b)] == "bonus")
        kit._wrap(words, "bonus: " + tag_name(s.skipTags[static_cast<std::size_t>(std::min(b, 1))]), T_S,
                  OK_GREEN);
    // pointScores may not reach this Point yet: with one score in it, b = 1 gets no card label
    // instead of a read past the end.
    if (static_cast<int>(s.pointScores.size()) > b)
        kit._label(row, "card " + commas(s.pointScores[static_cast<std::size_t>(b)]), T_B, MUTED);
    kit._label(row, "✓", T_B, OK_GREEN);
    return panel;
}

ui::Control* NightScreen::_later_row(ui::Control* page, int b) {
    const auto& s = run().s;
    const bool boss = b == 2;
    auto* panel = kit._panel(page, boss ? "boss" : "panel");
    Kit::_pack(panel, 4);
    if (boss) main._mark("boss", panel);
    auto* row = kit._hbox(panel, 8);
    if (boss)
        kit._boss_icon(row, s.boss)->size_flags_v = ui::SHRINK_CENTER;
    else
        chip(row, POINT_COLOR[b], std::to_string(b + 1), 28 * column_growth(main.column()));
    auto* words = kit._vbox(row, 0);
    words->size_flags_h = ui::EXPAND_FILL;
    words->size_flags_v = ui::SHRINK_CENTER;
    // A long boss name at a large text size takes a second line rather than widen the row.
    kit._wrap(words, (boss ? "PIT BOSS · " : "LATER · ") + upper(run().blind_name(b)), T_B,
              boss ? BOSS_TITLE : TEXT);
    const std::string title = (boss ? "PIT BOSS · " : "LATER · ") + upper(run().blind_name(b));
    if (boss) {
        kit._wrap(words, run().boss_desc(s.boss), T_S, BOSS_TEXT);
        main._hold_info(panel, title, run().boss_desc(s.boss));
    } else {
        // Not the boss, so b is 0 or 1 and has a tag. While the first Point is up next, the row
        // built here is b = 1, which fits the fixed turns 6–10.
        const std::string& tag_id = s.skipTags[static_cast<std::size_t>(b)];
        const std::string line = "Turns 6–10 · pace " + commas(run().target_of(s.ante, b, s.boss)) +
                                 " · then the shop, or " + tag_name(tag_id);
        kit._wrap(words, line, T_S, MUTED);
        const auto* tag = tumbra::Data::tag(tag_id);
        // Holding the panel tells more than the row does: the pay in words and what the tag does.
        // An unknown tag leaves its part out.
        main._hold_info(panel, title,
                        line + ". Pays " + money_text(run().blind_pay(b)) + "." +
                            (tag ? " " + upper(tag->name) + ": " + std::string(tag->desc) : ""));
    }
    kit._label(row, money_text(run().blind_pay(b)), T_H, GOLD);
    return panel;
}

ui::Control* NightScreen::_point_card(ui::Control* page, int b) {
    const auto& s = run().s;
    auto* panel = kit._panel(page, "gold");
    panel->name = "point";
    main._mark("point", panel);
    // give_room looks for this VBox among the panel's direct children and widens its gaps by up to
    // 10, from 6 to 16.
    auto* box = kit._vbox(panel, 6);

    // The chips and the tag's picture grow with a column wider than a phone's.
    const float grow = column_growth(main.column());
    auto* top = kit._hbox(box, 8);
    chip(top, POINT_COLOR[b], std::to_string(b + 1), 44 * grow);
    auto* title = kit._vbox(top, 0);
    title->size_flags_h = ui::EXPAND_FILL;
    kit._label(title, "UP NEXT", T_B, GOLD);
    const std::string point_name = upper(run().blind_name(b));
    // Takes the same 44 * grow as the chip beside it, so the two must change together. A name too
    // long even at heading size ends in an ellipsis.
    auto* name = kit._label(title, point_name, title_size(point_name, 44 * grow), TEXT);
    name->set_ellipsis(true);
    auto* reward = kit._vbox(top, 0);
    kit._label(reward, "REWARD", T_B, MUTED, ui::Align::End);
    kit._label(reward, money_text(run().blind_pay(b)), T_H, GOLD, ui::Align::End);

    kit._label(box, std::string("Turns ") + (b == 0 ? "1–5" : "6–10") + " · pace " + commas(run().pace()),
               T_B, MUTED);

    const std::string tag_id = s.skipTags[static_cast<std::size_t>(b)];
    auto* tag_row = kit._hbox(box, 8);
    tag_row->name = "tag";
    main._mark("tag", tag_row);
    kit._pic(tag_row, "tags/" + tag_id + ".png", 48 * grow);
    auto* tag_words = kit._vbox(tag_row, 2);
    tag_words->size_flags_h = ui::EXPAND_FILL;
    kit._label(tag_words, "AFTER THIS POINT: THE SHOP, OR", T_S, MUTED);
    auto* pill_row = kit._hbox(tag_words, 0);
    auto* pill = pill_row->add<ui::Panel>(_card_box(OK_GREEN, hex(0x3f7a57)));
    // This is a local copy of the style, so the new insets reach the pill through set_style.
    auto pill_style = pill->style();
    pill_style.set_content(8, 2, 8, 2);
    pill->set_style(pill_style);
    pill->mouse_filter = ui::MouseFilter::Ignore;
    kit._label(pill, upper(tag_name(tag_id)), T_B, SOOT);
    const auto* tag = tumbra::Data::tag(tag_id);
    kit._wrap(tag_words, tag ? std::string(tag->desc) : "", T_B, MUTED);
    if (tag)
        main._hold_info(tag_row, upper(tag->name),
                        "Skip the shop after this Point for it: " + std::string(tag->desc));

    auto* choice = kit._hbox(box, 6);
    main._mark("choice", choice);
    auto* play = kit._button(choice, "PLAY", "gold", kit.when_free([this] { _play_blind(); }), T_H);
    play->set_custom_min_size({0, 44});
    play->size_flags_h = ui::EXPAND_FILL;
    kit._breathe(play, 0.08f);
    // give_room finds the button by this mark and adds up to 20 to its minimum height: with 150 of
    // the 300 spare height it wants, 44 becomes 54.
    main._mark("play", play);
    return panel;
}

ui::Control* NightScreen::_boss_card(ui::Control* page) {
    const auto& s = run().s;
    auto* panel = kit._panel(page, "boss");
    panel->name = "boss_card";
    auto* box = kit._vbox(panel, main._short() ? 4.0f : 8.0f);

    auto* top = kit._hbox(box, 8);
    auto* icon = kit._boss_icon(top, s.boss, main._short() ? 2.0f : 3.0f);
    icon->size_flags_v = ui::SHRINK_CENTER;
    icon->pivot_at_center = true;
    const float tilt = 4.0f * std::numbers::pi_v<float> / 180.0f;
    // Starts at 4 degrees, about 0.07 radians, swings to the other side and back, so a repeat
    // begins where the last one ended, without a jump.
    icon->rotation = tilt;
    auto sway = main.ui().tween(icon);
    sway->set_loops(0).set_ambient();
    sway->property(ui::props::rotation(icon), -tilt, 1.1f).trans(ui::Trans::Sine);
    sway->property(ui::props::rotation(icon), tilt, 1.1f).trans(ui::Trans::Sine);

    auto* words = kit._vbox(top, 0);
    words->size_flags_h = ui::EXPAND_FILL;
    kit._wrap(words, "PIT BOSS · THE FINAL STRETCH", T_B, hex(0xffb3a8));
    const std::string boss_name = upper(run().blind_name(2));
    kit._wrap(words, boss_name, title_size(boss_name, icon->min_size().x), BOSS_TITLE);
    tumbra::Int turns = run().open_boxes();
    // The banned box is among the open ones but gives no turn, so it comes off while it has uses
    // left: 5 open boxes then make 4 turns.
    if (s.boss == "ban" && !s.banPick.empty() && run().uses_left(s.banPick) > 0) --turns;
    // Shows at least 1, even when the banned box is the last one open.
    kit._wrap(words, std::to_string(std::max<tumbra::Int>(1, turns)) + " turns to fill the card", T_B, TEXT);
    auto* reward = kit._vbox(top, 0);
    kit._label(reward, "REWARD", T_B, MUTED, ui::Align::End);
    kit._label(reward, money_text(run().blind_pay(2)), T_H, GOLD, ui::Align::End);

    auto* rule = kit._panel(box, "dark");
    if (main._short()) Kit::_pack(rule, 4);
    const std::string desc = run().boss_desc(s.boss);
    kit._wrap(rule, desc, rule_size(desc), BOSS_TEXT, ui::Align::Center);

    auto* target_row = kit._hbox(box, 6);
    const tumbra::Int target = run().target();
    kit._label(target_row, "NIGHT TARGET " + commas(target), T_B, GOLD);
    // Reaching the target exactly counts as made, so the difference in the other branch is above
    // 0: 240 of 300 leaves 60 to go.
    if (s.score >= target)
        kit._wrap(target_row, "· already made ✓", T_B, OK_GREEN);
    else
        kit._wrap(target_row, "· " + commas(target - s.score) + " to go", T_B, GOLD);

    auto* play =
        kit._share_button(box, "FACE THE PIT BOSS", "gold", kit.when_free([this] { _play_blind(); }), T_H);
    play->set_custom_min_size({0, 48});
    kit._breathe(play, 0.08f);
    // The same mark as on the plain Point's card. One Point is up next at a time, so the page
    // builds one of the two cards and the mark names one button.
    main._mark("play", play);
    return panel;
}

}  // namespace screens
