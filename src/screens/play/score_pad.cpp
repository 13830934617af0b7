// The score pad: the shown box's head line and its Chips × Mult = total, with the Heat meter and
// the Rail chip in slots at its sides.
#include <algorithm>

#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/play_hooks.hpp"
#include "screens/play/play_screen.hpp"

namespace screens {
namespace {

constexpr float SIDE_SLOT = 62;      // as wide as the Rail chip
constexpr float HEAD_SMALLEST = 12;  // the head line between the side slots of a narrow phone

// The pad's three numbers share one size and width: room for four digits and a comma, at
// least 58 wide, stepping down from heading size on a narrow phone so the side slots still fit.
struct NumberLook {
    float size = T_H, width = 58;
};

NumberLook number_look(float window, bool sides) {
    const float room = window - 2 * M - 12 - (sides ? 2 * SIDE_SLOT : 0);
    const float each = (room - 2 * text_width("×", T_H) - 4 * 2) / 3;
    NumberLook look;
    look.size = fit_size("9,999", T_H, each - 8, T_B);
    look.width = std::max(std::min(58.0f, each), text_width("9,999", look.size) + 8);
    return look;
}

ui::Label* pill(Kit& kit, ui::Control* row, const std::string& text, Figure figure, const NumberLook& look) {
    auto* panel = row->add<ui::Panel>(figure_box(figure, 2, 4, 1));
    panel->mouse_filter = ui::MouseFilter::Ignore;
    panel->size_flags_v = ui::SHRINK_CENTER;
    panel->set_custom_min_size({look.width, 0});
    return kit._label(panel, text, look.size, figure_look(figure).text, ui::Align::Center);
}

ui::Control* side_slot(ui::Control* row, const char* name) {
    auto* slot = row->add<ui::Control>();
    slot->name = name;
    slot->set_custom_min_size({SIDE_SLOT, 0});
    slot->mouse_filter = ui::MouseFilter::Pass;
    return slot;
}

}  // namespace

void PlayScreen::score_pad(ui::Control* page) {
    const auto& r = run();
    const auto& t = shown_.shown_result;
    const bool fog = shown_.fog;
    auto* panel = kit._panel(page, "brass");
    panel->name = "pad";
    pad_alive_ = panel->weak();
    if (tight()) Kit::_pack(panel, 0);
    main._mark("pad", panel);
    // The side slots stand beside the head line and the numbers both, so they add no height.
    auto* row = kit._hbox(panel, 0);
    const bool sides = heat_meter_shown(r) || r.rail_riding();
    ui::Control* left = sides ? side_slot(row, "heat_slot") : nullptr;
    auto* box = kit._vbox(row, 2);
    box->size_flags_h = ui::EXPAND_FILL;
    ui::Control* right = sides ? side_slot(row, "rail_slot") : nullptr;

    const float column = main.column().size.x;
    const std::string head = pad_head(shown_, choices.selected);
    const float head_room = column - 2 * M - 12 - (sides ? 2 * SIDE_SLOT : 0);
    pad_.name = kit._label(box, head, fit_size(head, T_B, head_room, HEAD_SMALLEST), GOLD, ui::Align::Center);
    pad_.name->set_ellipsis(true);
    if (const auto body = font_for(T_B))
        pad_.name->set_custom_min_size(
            {0, body->ascent(ui::shown_size(T_B)) + body->descent(ui::shown_size(T_B))});

    auto* numbers = kit._hbox(box, 2);
    numbers->set_alignment(ui::Align::Center);
    const NumberLook look = number_look(column, sides);
    pad_.chips = pill(kit, numbers, fog ? "?" : _chips_text(t.chips), Figure::Chips, look);
    kit._label(numbers, "×", T_H, TEXT)->size_flags_v = ui::SHRINK_CENTER;
    pad_.mult = pill(kit, numbers, fog ? "?" : _mult_text(t.mult), Figure::Mult, look);
    kit._label(numbers, "=", T_H, TEXT)->size_flags_v = ui::SHRINK_CENTER;
    pad_.total = kit._label(numbers, fog ? "?" : short_number(t.total), look.size, GOLD, ui::Align::Center);
    pad_.total->set_custom_min_size({look.width, 0});
    pad_.total->size_flags_v = ui::SHRINK_CENTER;
    if (right && r.rail_riding()) play_rail_chip(main, right);
    if (left && heat_meter_shown(r)) {
        heat_meter(left);
    } else {
        last_heat_ = r.heat();
        heat_run_ = main.run();
    }
}

}  // namespace screens
