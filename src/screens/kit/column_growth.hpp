#pragma once
// How much larger than on a phone the dice, cards and tiles are drawn in this column: 1 on a
// phone, the column's width over the phone's on a wider window (a tablet's column is about 1.6),
// so a wide window shows the phone's table larger rather than small dice on a wide felt.
#include <algorithm>

#include "gfx/draw_list.hpp"
#include "ui/units.hpp"

namespace screens {

inline float column_growth(const gfx::Rect& column) {
    return std::max(1.0f, column.size.x / ui::PHONE_UNITS.x);
}

}  // namespace screens
