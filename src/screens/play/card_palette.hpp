#pragma once
// The scorecard's colours: each cell's fill and the inks written on it, in every state a cell
// can be in. Every ink reads on its fill at a contrast of at least 4.5 : 1.
#include "screens/kit/kit_style.hpp"

namespace screens {

inline constexpr Color CARD_PAPER = hex(0xefe3c4);  // the sheet under the cells
inline constexpr Color CELL_OPEN = hex(0xf7eed6);
inline constexpr Color CELL_DONE = hex(0xe9dcbc);  // filled, scratched or closed
inline constexpr Color CELL_SELECTED = GOLD;
inline constexpr Color CELL_SOFT = hex(0x6f5b3e);  // a filled box, a preview of nothing
inline constexpr Color CELL_NOTE = hex(0x6d5a40);
inline constexpr Color CELL_RED = hex(0x9e2b22);  // CLOSED, the scratch stamp
inline constexpr Color TAG_RED = hex(0xc0392b);   // the boss's corner tags, white on red
inline constexpr float CELL_UNSCOREABLE = 0.7f;   // the opacity of a box the dice cannot score
inline constexpr Color CELL_FADED_RED = hex(0x5a140f);

struct CellInks {
    Color fill, text, note, red;
};

// The cell of an open or done box, selected or not; soft: a box filled, or one that would score
// nothing now; faded: a box the dice cannot score, drawn at CELL_UNSCOREABLE, whose words keep
// their strength in full ink.
inline CellInks cell_inks(bool selected, bool open, bool soft, bool faded) {
    if (selected) return {CELL_SELECTED, INK, INK, INK};
    if (faded) return {open ? CELL_OPEN : CELL_DONE, INK, INK, CELL_FADED_RED};
    return {open ? CELL_OPEN : CELL_DONE, soft ? CELL_SOFT : INK, CELL_NOTE, CELL_RED};
}

}  // namespace screens
