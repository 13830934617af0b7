// The scorecard: the upper bonus row and the fifteen boxes on a parchment sheet.
#include <algorithm>

#include "art/art.hpp"
#include "rules/data.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/card_cursor.hpp"
#include "screens/play/play_screen.hpp"
#include "ui/widgets.hpp"

namespace screens {

void PlayScreen::scorecard(ui::Control* page) {
    auto frame = art::art().box("frame_parchment", 8, hex(0xefe3c4), hex(0x8a6a30), 3);
    frame.set_content(3, 3, 3, 3);
    auto* sheet = page->add<ui::Panel>(frame);
    sheet->name = "card";
    sheet->mouse_filter = ui::MouseFilter::Pass;
    sheet->size_flags_v = ui::EXPAND_FILL;
    sheet->set_stretch_ratio(2.2f);
    main._mark("card", sheet);
    auto* box = kit._vbox(sheet, 0);
    // Must come before the rows are built: cat_cell reads these sizes for its names.
    name_sizes_ = {card_name_size(true), card_name_size(false)};
    upper_row(box);
    for (const auto& ids : CARD_ROWS) {
        if (ids.empty()) {
            box->add<ui::ColorRect>(hex(0x8a6a30), glm::vec2(0, 2))->mouse_filter = ui::MouseFilter::Ignore;
            continue;
        }
        auto* row = kit._hbox(box, 0);
        // Rows of boxes stretch to share the sheet's height, while the dividing lines keep theirs.
        row->size_flags_v = ui::EXPAND_FILL;
        for (std::string_view id : ids) cat_cell(row, id);
    }
}

// Shows the pips gathered so far as a bar and a count, with the bonus explained in the panel's
// hold info. Whether the bonus is won is read from s.upperBonus, not worked out from the pips
// here.
void PlayScreen::upper_row(ui::Control* sheet) {
    const auto& r = run();
    const auto& s = r.s;
    auto style = ui::StyleBox::flat(hex(0xefe3c4));
    style.set_content(8, 1, 8, 1);
    auto* panel = sheet->add<ui::Panel>(style);
    panel->name = "upper";
    panel->mouse_filter = ui::MouseFilter::Pass;
    main._mark("upper", panel);
    // The texts beside the bar keep the width of their longest forms, so the bar never changes.
    auto* row = kit._hbox(panel, 6);
    kit._label(row, s.upperBonus ? "UPPER BONUS ✓" : "UPPER BONUS", T_S, INK)
        ->set_custom_min_size({text_width("UPPER BONUS ✓", T_S), 0});
    const int pips = tumbra::Data::UPPER_BONUS_PIPS;
    // Held at the goal, while the count beside it may go past: three of each is 63, so 70 pips
    // show a full bar and "70/63".
    auto* bar = row->add<ui::ProgressBar>(0.0f, static_cast<float>(pips),
                                          static_cast<float>(std::min<tumbra::Int>(s.upperPips, pips)));
    bar->size_flags_h = ui::EXPAND_FILL;
    bar->size_flags_v = ui::SHRINK_CENTER;
    bar->set_custom_min_size({0, 8});
    bar->background = ui::StyleBox::flat(hex(0xd9ccab), LINE, 1);
    bar->fill = ui::StyleBox::flat(s.upperBonus ? hex(0x3fbf6a) : GOLD);
    bar->mouse_filter = ui::MouseFilter::Ignore;
    const std::string count = "/" + std::to_string(pips);
    // Capped at 99 because the width kept for this label has room for two digits before the slash.
    kit._label(row, std::to_string(std::min<tumbra::Int>(s.upperPips, 99)) + count, T_S, INK, ui::Align::End)
        ->set_custom_min_size({text_width("99" + count, T_S), 0});
    // The pips, the points and the percentage come from the rules, so the text follows a change
    // there; only the "three of each" remark is fixed and holds for a goal of 63. Adding 0.5
    // before the cast rounds the share to the nearest percent, where a plain cast could turn
    // 28.999 into 28.
    main._hold_info(panel, "UPPER BONUS",
                    "Score " + std::to_string(pips) +
                        " pips in Ones to Sixes (three of each is exactly enough) for +" +
                        commas(r.upper_bonus_value()) + " points, " +
                        std::to_string(static_cast<int>(tumbra::Data::UPPER_BONUS_SHARE * 100 + 0.5)) +
                        "% of the Night target.");
}

}  // namespace screens
