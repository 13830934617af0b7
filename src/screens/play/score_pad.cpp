// The score pad: the shown box's head line and its Chips × Mult = total, with the Heat meter and
// the Rail chip in slots at its sides.
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/play_hooks.hpp"
#include "screens/play/play_screen.hpp"

namespace screens {
namespace {

constexpr float SIDE_SLOT = 54;

ui::Label* pill(Kit& kit, ui::Control* row, const std::string& text, Color fill, Color border) {
    auto style = _card_box(fill, border);
    style.set_content(4, 1, 4, 1);
    auto* panel = row->add<ui::Panel>(style);
    panel->mouse_filter = ui::MouseFilter::Ignore;
    panel->size_flags_v = ui::SHRINK_CENTER;
    panel->set_custom_min_size({58, 0});
    return kit._label(panel, text, T_H, TEXT, ui::Align::Center);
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
    const auto& t = model_.shown_result;
    const bool fog = model_.fog;
    auto* panel = kit._panel(page, "brass");
    panel->name = "pad";
    pad_alive_ = panel->weak();
    main._mark("pad", panel);
    auto* box = kit._vbox(panel, 2);
    pad_.name = kit._label(box, pad_head(model_, choices.selected), T_B, GOLD, ui::Align::Center);
    pad_.name->set_ellipsis(true);

    auto* row = kit._hbox(box, 0);
    const bool sides = heat_meter_shown(r) || r.rail_riding();
    ui::Control* left = sides ? side_slot(row, "heat_slot") : nullptr;
    kit._spacer(row);
    auto* numbers = kit._hbox(row, 2);
    pad_.chips = pill(kit, numbers, fog ? "?" : _chips_text(t.chips), hex(0x2f6fc9), hex(0x1b447e));
    kit._label(numbers, "×", T_H, TEXT)->size_flags_v = ui::SHRINK_CENTER;
    pad_.mult = pill(kit, numbers, fog ? "?" : _mult_text(t.mult), hex(0xc9372b), hex(0x7a1d16));
    kit._label(numbers, "=", T_H, TEXT)->size_flags_v = ui::SHRINK_CENTER;
    pad_.total = kit._label(numbers, fog ? "?" : short_number(t.total), T_H, GOLD, ui::Align::Center);
    pad_.total->set_custom_min_size({58, 0});
    pad_.total->size_flags_v = ui::SHRINK_CENTER;
    kit._spacer(row);
    ui::Control* right = sides ? side_slot(row, "rail_slot") : nullptr;
    if (right && r.rail_riding()) play_rail_chip(main, right);
    if (left && heat_meter_shown(r)) {
        heat_meter(left);
    } else {
        last_heat_ = r.heat();
        heat_run_ = main.run.get();
    }
}

}  // namespace screens
