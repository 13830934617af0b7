/*
 * Computes the row split, the camera width and then the spots for a number of dice, taking earlier
 * values only to resist small changes.
 */
#include "dice/dice_layout.hpp"

#include <algorithm>
#include <cmath>

namespace dice {

TableLayout _layout(int n, glm::vec2 size, const TableLayout& current, float aim) {
    n = std::clamp(n, 0, MAX_SHOWN);
    const float w = size.x, h = size.y;
    TableLayout out;
    out.count = n;
    const float rows_need = current.rows == 2 ? 2.75f : 3.0f;
    out.rows = n >= 6 && h / aim >= rows_need ? 2 : 1;
    // Rounds up, so 7 dice in two rows lie as 4 and 3; the floor of one keeps the spacing from
    // dividing by zero when n is 0.
    out.per_row = std::max(1, (n + out.rows - 1) / out.rows);

    float cam = std::max({std::max(w / aim, 1.0f), static_cast<float>(out.per_row) * MIN_GAP + 0.4f,
                          h > 1 ? (out.rows == 2 ? 3.5f : 2.2f) * w / h : 0.0f});
    if (n == current.count && out.rows == current.rows && current.camera_width > 0 &&
        std::abs(cam - current.camera_width) < 0.06f * current.camera_width)
        cam = current.camera_width;
    out.camera_width = cam;
    out.unit = w / cam;
    out.spacing = std::min(1.5f, (cam - 0.4f) / static_cast<float>(out.per_row));

    out.spots.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int row = i < out.per_row ? 0 : 1;
        const int m = out.rows == 1 ? n : (row == 0 ? out.per_row : n - out.per_row);
        const int k = row == 0 ? i : i - out.per_row;
        // Centres a row of m dice on x = 0: three at spacing 1.5 lie at -1.5, 0 and 1.5.
        const float x = (static_cast<float>(k) - static_cast<float>(m - 1) / 2) * out.spacing;
        const float z = out.rows == 1 ? 0.0f : (row == 0 ? -0.95f : 0.95f);
        out.spots[static_cast<std::size_t>(i)] = {x, z};
    }
    return out;
}

}  // namespace dice
