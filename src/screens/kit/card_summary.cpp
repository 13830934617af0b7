#include "screens/kit/card_summary.hpp"

#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/number_text.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace screens {

ui::Panel* _card_summary(KitHost& main, ui::Control* parent, const std::string& title) {
    Kit& kit = main.kit();
    const tumbra::Run& run = *main.run();
    auto* frame = kit._panel(parent, "parchment");
    frame->name = "card_summary";
    auto style = frame->style();
    style.set_content(10, 6, 10, 6);
    frame->set_style(style);
    auto* box = kit._vbox(frame, 3);

    auto* top = kit._hbox(box, 6);
    kit._label(top, title, T_B, INK);
    kit._spacer(top);
    kit._label(top, short_number(run.s.score) + " / " + short_number(run.target()), T_B, INK);
    kit._label(box, summary_bonus_line(run), T_S, hex(0x6d5a40));

    auto* grid = box->add<ui::Grid>(2, 12, 1);
    grid->mouse_filter = ui::MouseFilter::Ignore;
    for (const auto& cat : tumbra::Data::CATS) {
        const bool open = run.uses_left(cat.id) > 0 && run.s.banned != cat.id;
        auto* row = kit._hbox(grid, 4);
        row->size_flags_h = ui::EXPAND_FILL;
        auto* name = kit._label(row, std::string(cat.name), T_B, open ? INK : INK_DIM);
        name->set_ellipsis(true);  // "Four of a K…" beside a box's two scores on a narrow card
        name->size_flags_h = ui::EXPAND_FILL;
        const std::string entry = summary_entry(run, cat.id);
        const bool scratch = entry.rfind("✕", 0) == 0;
        kit._label(row, entry, T_B, scratch ? hex(0xc0392b) : open ? INK : INK_DIM, ui::Align::End);
    }
    return frame;
}

}  // namespace screens
