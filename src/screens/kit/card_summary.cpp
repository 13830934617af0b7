/*
 * Lays out the current run's card as a framed two-column grid and keeps its text fitted to the
 * width. The labels are filled once from the run, so a later change to the run needs a new
 * summary. The font size is settled separately, in a handler that runs whenever the grid is
 * resized, because the column width isn't known while the labels are being made.
 */
#include "screens/kit/card_summary.hpp"

#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "screens/kit/number_text.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace screens {
namespace {

constexpr float GRID_GAP = 12, ROW_GAP = 4;

struct NameRow {
    ui::Label *name, *entry;  // the box's name and its scores
};

}  // namespace

// Needs a run in progress: the pointer from `main.run()` is used without a test for null.
ui::Panel* _card_summary(KitHost& main, ui::Control* parent, const std::string& title) {
    Kit& kit = main.kit();
    const tumbra::Run& run = *main.run();
    auto* frame = kit._panel(parent, "parchment");
    frame->name = "card_summary";
    // The style is changed in a copy and set back on this frame, so other parchment panels keep
    // their own margins.
    auto style = frame->style();
    style.set_content(10, 6, 10, 6);
    frame->set_style(style);
    auto* box = kit._vbox(frame, 3);

    auto* top = kit._hbox(box, 6);
    kit._label(top, title, T_B, INK);
    kit._spacer(top);
    kit._label(top, short_number(run.s.score) + " / " + short_number(run.target()), T_B, INK);
    kit._label(box, summary_bonus_line(run), T_S, hex(0x6d5a40));

    auto* grid = box->add<ui::Grid>(2, GRID_GAP, 1);
    grid->mouse_filter = ui::MouseFilter::Ignore;
    // The resize handler takes a copy of this list, as the local one ends with the call. The
    // labels it points to must stay in place as long as the grid can be resized.
    std::vector<NameRow> rows;
    for (const auto& cat : tumbra::Data::CATS) {
        // A box counts as open only if it has uses left and isn't the banned one, so a banned box
        // is dimmed even while empty.
        const bool open = run.uses_left(cat.id) > 0 && run.s.banned != cat.id;
        auto* row = kit._hbox(grid, ROW_GAP);
        row->size_flags_h = ui::EXPAND_FILL;
        auto* name = kit._label(row, std::string(cat.name), T_B, open ? INK : INK_DIM);
        name->set_ellipsis(true);  // only below the smallest size, which no phone reaches
        name->size_flags_h = ui::EXPAND_FILL;
        const std::string entry = summary_entry(run, cat.id);
        // True only when the entry begins with the cross; one further along in the text doesn't
        // count.
        const bool scratch = entry.rfind("✕", 0) == 0;
        auto* scores = kit._label(row, entry, T_B,
                                  scratch ? hex(0xc0392b)
                                  : open  ? INK
                                          : INK_DIM,
                                  ui::Align::End);
        rows.push_back({name, scores});
    }
    // Every name whole beside its scores: all the rows step down together, one size for every box,
    // as far as the narrowest column needs.
    grid->on_resized = [grid, rows] {
        // The width of one of the two columns without the gap between them: a grid 300 wide gives
        // (300 - 12) / 2 = 144.
        const float column = (grid->size().x - GRID_GAP) / 2;
        auto fits = [&](float size) {
            for (const auto& r : rows)
                if (text_width(r.name->text(), size) + ROW_GAP + text_width(r.entry->text(), size) > column)
                    return false;
            return true;
        };
        // Each resize starts again from the full size, so the text grows back when the window
        // widens. One row that doesn't fit steps all of them down by 1, and the loop stops at the
        // smallest size even if a name is still too long; the ellipsis then cuts it.
        float size = T_B;
        while (size > smallest_fit() && !fits(size)) size -= 1;
        // Labels already at the chosen size are left untouched. Font and size change together,
        // since the font is picked by size.
        for (const auto& r : rows)
            for (ui::Label* l : {r.name, r.entry})
                if (l->given_font_size() != size) {
                    l->set_font(font_for(size));
                    l->set_font_size(size);
                }
    };
    return frame;
}

}  // namespace screens
