#pragma once
// The scorecard's boxes in the rows the card lays them out, and the moves of the box cursor that
// the arrow keys (and a controller's d-pad) steer over them.
//   cursor_move("n3", CursorMove::Right);  // "n4": on along the card, row after row
//   cursor_move("n5", CursorMove::Down);   // "pair": the box below, nearest under its middle
#include <string_view>
#include <vector>

namespace screens {

// The rows of the card; an empty row is the rule under the upper boxes.
extern const std::vector<std::vector<std::string_view>> CARD_ROWS;

enum class CursorMove { Up, Down, Left, Right };

// Where the cursor goes from a box. Left and right step through the card in reading order and
// wrap from the last box to the first; up and down go to the row above or below, to its box
// under the middle of this one, and stay put at the top and the bottom. From a box not on the
// card (none yet), the first box.
std::string_view cursor_move(std::string_view from, CursorMove move);

}  // namespace screens
