// The felt: the dice table, the trick bar and the roll button.
#include <algorithm>
#include <cmath>

#include "art/art.hpp"
#include "dice/dice_table.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/column_growth.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "screens/play/replay_effects.hpp"
#include "session/sound.hpp"
#include "ui/shapes.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// The roll button's insets (12 a side), its die and the gap after it.
constexpr float ROLL_TRIM = 24 + 16 + 6;
// Three tricks on a narrow phone leave the roll text this size.
constexpr float ROLL_SMALLEST = 12;
constexpr const char* NO_ROLLS = "NO ROLLS LEFT";

}  // namespace

void PlayScreen::felt(ui::Control* page) {
    const auto& r = run();
    auto* felt = kit._panel(page, "felt");
    felt->name = "felt";
    felt->size_flags_v = ui::EXPAND_FILL;
    // Six dice lie in two rows, so they take twice the share of the height.
    // On a column wider than a phone the dice grow with it, and the felt with them.
    const float grow = column_growth(main.column());
    felt->set_stretch_ratio((r.s.dice.size() >= 6 ? 2.0f : 1.0f) * grow);
    felt->set_custom_min_size({0, 110 * grow});
    if (felt_warm(r)) felt->self_modulate = {1.12f, 0.98f, 0.88f, 1};
    // On a short phone the table keeps the page's tight spacing and takes a little of the card's
    // spare height, so the dice stay big enough to read.
    auto* box = kit._vbox(felt, main._short() ? 3 : 4);
    box->add_child(table_);
    table_->size_flags_h = ui::EXPAND_FILL;
    table_->size_flags_v = ui::EXPAND_FILL;
    table_->set_custom_min_size({0, (main._short() ? 64.0f : 70.0f) * grow});
    table_->aim_unit = dice::UNIT_PX * grow;
    main._mark("dice", table_.get());
    sync_dice();
    auto* row = kit._hbox(box, 6);
    trick_bar(row);
    kit._spacer(row);
    roll_button(row);
}

void PlayScreen::sync_dice() {
    const auto& r = run();
    const auto& dice = r.s.dice;
    table_->plain = r.boss() == "straightener";
    table_->reduced_motion = main.meta().setting("motion");
    // A die is dead when nothing it can count as scores under the boss rule.
    std::vector<bool> dead;
    for (const auto& d : dice) {
        const auto options = r.die_options(d);
        dead.push_back(options.size() > 0 &&
                       std::all_of(options.begin(), options.end(), [&](int v) { return r.debuffed(v); }));
    }
    // Where the selected trick would turn each die.
    std::map<int, int> preview;
    const auto& tricks = r.s.tricks;
    if (choices.trick_sel >= 0) {
        const std::string& id = tricks[static_cast<std::size_t>(choices.trick_sel)];
        const auto* t = tumbra::Data::trick(id);
        for (int i = 0; t && t->dice > 0 && i < static_cast<int>(dice.size()); ++i) {
            const auto& d = dice[static_cast<std::size_t>(i)];
            if (t->dice == 2 && choices.trick_first < 0) {
                preview[i] = d.fi;  // every die may be the one Mirror copies
                continue;
            }
            const int f = r.trick_face(id, i, choices.trick_first);
            if (f >= 0 && f != d.fi) preview[i] = f;
        }
    }
    // Each roll tumbles exactly once.
    table_->sync(dice, dead, main.session().take_fresh(), preview);
    const auto& proxies = table_->proxies();
    main.dice_nodes.assign(proxies.begin(), proxies.begin() + static_cast<std::ptrdiff_t>(
                                                                  std::min(proxies.size(), dice.size())));
}

void PlayScreen::roll_button(ui::HBox* row) {
    const auto& r = run();
    const bool can = r.can_reroll();
    auto* roll = kit._button(row, "", "dark", kit.when_free([this] { _reroll(); }), T_H);
    roll->name = "roll";
    roll->set_disabled(!can);
    if (tight()) Kit::_pack(roll, 2);
    main._mark("roll", roll);
    // One width for every text the button can show, fitted beside the tricks; the text keeps the
    // width of the longest, so the die beside it stays put as the count goes on.
    const auto tricks = static_cast<float>(std::min<std::size_t>(r.s.tricks.size(), SHOWN_TRICKS));
    const auto felt = panel_style("felt").content;
    const float room = main.column().size.x - 2 * M - felt.x - felt.z - tricks * (52 + 6) - 6 - ROLL_TRIM;
    std::string longest;
    for (const char* t : {"LAST ROLL · 9/9", "ROLL $1 · 9/9", NO_ROLLS})
        if (text_width(t, T_H) > text_width(longest, T_H)) longest = t;
    const float size = fit_size(longest, T_H, room, drawn_as(ROLL_SMALLEST));
    const float text_w = std::ceil(text_width(longest, size));
    roll->set_custom_min_size({text_w + ROLL_TRIM, 0});
    auto* inner = kit._hbox(roll, 6);
    inner->set_alignment(ui::Align::Center);
    if (!kit._tex_rect(inner, "ui/icons/reroll.png")) inner->add<DieFive>()->size_flags_v = ui::SHRINK_CENTER;
    auto* text =
        kit._label(inner, roll_text(r), size, can ? BTN("dark").text : BTN("off").text, ui::Align::Center);
    text->set_custom_min_size({text_w, 0});
    text->name = "roll_text";
    Kit::_ignore_mouse(inner);
}

void PlayScreen::_no_rolls_left(int die) {
    if (table_) table_->pop(die);
    main.sound().buzz(8, 0.3f);
    ui::Control* roll = main.marked("roll");
    if (!roll) return;
    for (const auto& child : roll->children().front()->children())
        if (auto* text = dynamic_cast<ui::Label*>(child.get()); text && text->name == "roll_text") {
            const std::string before(text->text());
            text->set_text(NO_ROLLS);
            // The count comes back unless a rebuild has made a new button meanwhile.
            main.ui().after(
                1.2f, [text, before] { text->set_text(before); }, text);
        }
}

}  // namespace screens
