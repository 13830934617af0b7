/*
 * Builds the masks that are drawn without an icon: discs, rounded rectangles, differences and
 * digits. Writes go through Mask::set, which ignores cells off the grid, so shapes may overhang it
 * and are clipped.
 */
#include "mask.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art_tool {

Mask disc(int w, int h, float cx, float cy, float r) {
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance is measured from pixel centres: with cx 7 and r 6, the row just below the
            // centre covers x 1 to 12.
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            m.set(x, y, dx * dx + dy * dy <= r * r);
        }
    return m;
}

// Both corners are inclusive. With x0 1, x1 30 and corner 5, dx is 5 at x 1, 0 from x 6 to 25, and
// 5 again at x 30.
Mask rounded_rect(int w, int h, int x0, int y0, int x1, int y1, int corner) {
    Mask m(w, h);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A corner cut as a stepped quarter circle.
            const int dx = std::max({x0 + corner - x, x - (x1 - corner), 0});
            const int dy = std::max({y0 + corner - y, y - (y1 - corner), 0});
            m.set(x, y, corner == 0 || dx * dx + dy * dy <= corner * corner);
        }
    return m;
}

Mask minus(Mask a, const Mask& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (b.at(x, y)) a.set(x, y, false);
    return a;
}

void stamp_digits(Mask& m, const char* digits, int x, int y, int scale) {
    // Five rows of three bits per digit, the top row first.
    static const char* const FACE[10] = {
        "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
        "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"};
    for (const char* c = digits; *c; ++c, x += 4 * scale) {
        // A character that is no digit still advances x, leaving a blank cell.
        if (*c < '0' || *c > '9') continue;
        const char* rows = FACE[*c - '0'];
        for (int i = 0; i < 15; ++i)
            if (rows[i] == '1')
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx)
                        m.set(x + (i % 3) * scale + sx, y + (i / 3) * scale + sy);
    }
}

}  // namespace art_tool
