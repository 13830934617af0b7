// Every text on the scorecard reads on its cell at 4.5 : 1 or better, in every state of the cell:
// open, filled, selected, soft, hovered, and faded where the dice cannot score the box.
#include "screens/play/card_palette.hpp"

#include <gtest/gtest.h>

#include "ui/shapes.hpp"

namespace {

using screens::CellInks;

TEST(CardPalette, EveryInkReadsOnItsCellInEveryState) {
    struct State {
        const char* what;
        bool selected, open, soft;
    };
    const State states[] = {
        {"open", false, true, false},    {"open, scores nothing now", false, true, true},
        {"filled", false, false, true},  {"closed or scratched", false, false, false},
        {"selected", true, true, false}, {"selected, scores nothing", true, true, true},
    };
    for (const State& s : states) {
        struct Look {
            const char* how;
            bool hovered, faded;
        };
        for (const Look look : {Look{"as drawn", false, false}, Look{"hovered", true, false},
                                Look{"unscoreable", false, s.open}}) {
            const CellInks inks = screens::cell_inks(s.selected, s.open, s.soft, look.faded);
            // A faded cell is drawn, words and all, at its opacity over the sheet.
            const float alpha = look.faded ? screens::CELL_UNSCOREABLE : 1.0f;
            const gfx::Color fill = look.hovered ? ui::lightened(inks.fill, 0.04f) : inks.fill;
            const gfx::Color cell = ui::over({fill.r, fill.g, fill.b, alpha}, screens::CARD_PAPER);
            for (const auto& [name, ink] :
                 {std::pair{"text", inks.text}, {"note", inks.note}, {"red", inks.red}}) {
                const gfx::Color shown = ui::over({ink.r, ink.g, ink.b, alpha}, cell);
                EXPECT_GE(ui::contrast_ratio(shown, cell), 4.5f)
                    << s.what << ", " << look.how << ": " << name;
            }
        }
    }
}

TEST(CardPalette, ContrastIsMeasuredAsTheWebDoes) {
    EXPECT_NEAR(ui::contrast_ratio(gfx::BLACK, gfx::WHITE), 21.0f, 0.01f);
    EXPECT_NEAR(ui::contrast_ratio(gfx::WHITE, gfx::WHITE), 1.0f, 0.001f);
    // The old grey of a filled box on its cell: too faint.
    EXPECT_LT(ui::contrast_ratio(gfx::hex(0x9a8766), screens::CELL_DONE), 3.0f);
    EXPECT_NEAR(ui::contrast_ratio(gfx::hex(0xc0392b), gfx::WHITE), 5.44f, 0.01f);
}

}  // namespace
