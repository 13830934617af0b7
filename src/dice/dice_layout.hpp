#pragma once
// Where the dice lie on the table: one row, or two rows for six dice when the table is tall
// enough, and how many world units the camera sees across.
#include <glm/vec2.hpp>
#include <vector>

namespace dice {

constexpr float UNIT_PX = 44.0f;  // interface pixels per world unit the layout aims for
constexpr float MIN_GAP = 1.22f;  // least world units per die across a row
constexpr int MAX_SHOWN = 12;     // dice beyond these are not shown (two rows of six)

struct TableLayout {
    int count = -1;  // dice laid out
    int rows = 1;
    int per_row = 0;
    float camera_width = 1;  // world units across the table
    float unit = UNIT_PX;    // interface pixels per world unit
    float spacing = 1.5f;
    std::vector<glm::vec2> spots;  // (x, z) of each die on the floor
};

// Lays n dice out on a table of this size in interface pixels, remembering the current layout:
// two rows stay two down to 2.75 units of height but need 3 to start, and a camera width within
// 6 % of the current one is kept so small size changes do not make the dice jump. `aim` is the
// size of a die the layout aims for: UNIT_PX on a phone, more on a wider column.
TableLayout _layout(int n, glm::vec2 size, const TableLayout& current, float aim = UNIT_PX);

}  // namespace dice
