#pragma once
// A one-bit shape on a pixel grid: what a picture's layer covers, before it is coloured.
#include <vector>

namespace art_tool {

struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> on;

    Mask() = default;
    Mask(int width, int height) : w(width), h(height), on(static_cast<std::size_t>(width * height), 0) {}
    // Outside the grid counts as empty.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<std::size_t>(y * w + x)];
    }
    void set(int x, int y, bool v = true) {
        if (x >= 0 && y >= 0 && x < w && y < h) on[static_cast<std::size_t>(y * w + x)] = v ? 1 : 0;
    }
};

// Shapes drawn without the icon collection.
Mask disc(int w, int h, float cx, float cy, float r);
Mask rounded_rect(int w, int h, int x0, int y0, int x1, int y1, int corner);
// The pixels of a that b does not cover.
Mask minus(Mask a, const Mask& b);
// The digits 0-9 in a 3 × 5 pixel face, scaled by a whole factor, starting at (x, y).
void stamp_digits(Mask& m, const char* digits, int x, int y, int scale);

}  // namespace art_tool
