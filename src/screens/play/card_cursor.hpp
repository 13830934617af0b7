#pragma once
// The scorecard's boxes in the rows the card lays them out, and the moves of the cursor that the
// arrow keys (and a controller's d-pad) steer over them and, above the card, over the dice.
//   cursor_move("n3", CursorMove::Right, 5);  // "n4": on along the card, row after row
//   cursor_move("n5", CursorMove::Down, 5);   // "pair": the box below, nearest under its middle
//   cursor_move("n1", CursorMove::Up, 5);     // "die:0": up from the card onto the dice
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screens {

// The rows of the card; an empty row is the rule under the upper boxes.
extern const std::vector<std::vector<std::string_view>> CARD_ROWS;

enum class CursorMove { Up, Down, Left, Right };

// Where the cursor goes from a box of the card or a die ("die:0" for the first). Left and right
// step through the card in reading order and wrap from the last box to the first, and along the
// dice round from the last die to the first. Up and down go to the row above or below, to its
// box (or die) under the middle of this one; up from the top row reaches the dice, and neither
// goes further at the dice or the bottom. From a place that is not there (none yet, a die gone),
// the first box.
std::string cursor_move(std::string_view from, CursorMove move, int dice);

// The die a cursor place names; none for a box.
std::optional<int> cursor_die(std::string_view place);

}  // namespace screens
