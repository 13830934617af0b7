/*
 * Cuts boxes, borders and areas with holes into plain rectangles, and polygons into triangle
 * indices. The rectangle functions share one scheme: collect the heights at which the outline can
 * change, sort them into bands, and find what is covered across each band. Rounded shapes take
 * their bands from row_breaks and their extents from row_span, while rect_minus breaks at the
 * holes' edges and sweeps each band from left to right. Nothing is kept between calls.
 */
#include "gfx/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// How far a pixel-cut corner of radius r pulls in the row whose centre is dy below the top edge.
float corner_inset(float radius, float dy) {
    if (radius <= 0 || dy >= radius) return 0;
    const float from_centre = radius - dy;
    return std::round(radius - std::sqrt(std::max(radius * radius - from_centre * from_centre, 0.0f)));
}

// The horizontal extent of a rounded box on the row [y0, y1), or nothing.
bool row_span(const Rect& box, float radius, float y0, float y1, float& x0, float& x1) {
    if (box.size.x <= 0 || box.size.y <= 0 || y1 <= box.pos.y || y0 >= box.end().y) return false;
    const float mid = (std::max(y0, box.pos.y) + std::min(y1, box.end().y)) / 2;
    // Taking off the half pixel gives the edge row dy 0 and the next one 1, counted from the
    // nearer of top and bottom. With radius 4 the rows are pulled in by 4, 1, 1 and 0 pixels.
    const float dy = std::min(mid - box.pos.y, box.end().y - mid) - 0.5f;
    const float in = corner_inset(radius, std::max(dy, 0.0f));
    x0 = box.pos.x + in;
    x1 = box.end().x - in;
    return x1 > x0;
}

float clamp_radius(const Rect& box, float radius) {
    // Capped at half the shorter side so that opposite corners cannot overlap: a 10 by 5 box asked
    // for radius 8 gets 2.
    return std::clamp(std::round(radius), 0.0f, std::floor(std::min(box.size.x, box.size.y) / 2));
}

// Row boundaries: every pixel row within reach of a corner, one band for the straight middle.
std::vector<float> row_breaks(const Rect& box, float reach) {
    std::vector<float> ys;
    const float top = box.pos.y, bottom = box.end().y;
    // Rows are counted inwards from both edges. Height 10 with reach 3 gives 0 1 2 3 and 7 8 9 10,
    // leaving 3 to 7 as one band; height 5 with reach 4 gives 0 to 3 and 2 to 5, whose duplicates
    // are merged below.
    const float n = std::min(std::ceil(reach), std::ceil(box.size.y / 2));
    for (float k = 0; k <= n; ++k) ys.push_back(top + k);
    for (float k = n; k >= 0; --k) ys.push_back(bottom - k);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
             ys.end());
    ys.erase(std::remove_if(ys.begin(), ys.end(), [&](float y) { return y < top || y > bottom; }), ys.end());
    return ys;
}

void add(std::vector<Rect>& out, float x0, float y0, float x1, float y1) {
    if (x1 > x0 && y1 > y0) out.push_back({{x0, y0}, {x1 - x0, y1 - y0}});
}

}  // namespace

std::vector<Rect> rounded_box_spans(const Rect& box, float radius) {
    std::vector<Rect> out;
    radius = clamp_radius(box, radius);
    if (radius <= 0) {
        add(out, box.pos.x, box.pos.y, box.end().x, box.end().y);
        return out;
    }
    const std::vector<float> ys = row_breaks(box, radius);
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        float x0 = 0, x1 = 0;
        if (row_span(box, radius, ys[i], ys[i + 1], x0, x1)) add(out, x0, ys[i], x1, ys[i + 1]);
    }
    return out;
}

std::vector<Rect> rounded_border_spans(const Rect& box, float radius, glm::vec4 w) {
    std::vector<Rect> out;
    radius = clamp_radius(box, radius);
    const Rect inner{box.pos + glm::vec2(w.x, w.y), box.size - glm::vec2(w.x + w.z, w.y + w.w)};
    // The widest side sets the inner radius: radius 6 with widths 1, 1, 1, 2 gives 4.
    const float inner_radius = std::max(radius - std::max({w.x, w.y, w.z, w.w}), 0.0f);
    // The breaks must also reach the end of the inner corners, which start below the border. With
    // radius 6 and a top border of 8 the inner radius is 0 and the reach 8, so a break falls on
    // the border's lower edge.
    const float reach = std::max(radius, std::max(w.y, w.w) + inner_radius);
    const std::vector<float> ys = row_breaks(box, reach);
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const float y0 = ys[i], y1 = ys[i + 1];
        float ox0 = 0, ox1 = 0, ix0 = 0, ix1 = 0;
        if (!row_span(box, radius, y0, y1, ox0, ox1)) continue;
        // The row is inside the inner box only when it lies wholly within its height.
        const bool in_inner = y0 >= inner.pos.y - 1e-4f && y1 <= inner.end().y + 1e-4f &&
                              row_span(inner, clamp_radius(inner, inner_radius), y0, y1, ix0, ix1);
        if (!in_inner) {
            add(out, ox0, y0, ox1, y1);
        } else {
            add(out, ox0, y0, std::max(ix0, ox0), y1);
            add(out, std::min(ix1, ox1), y0, ox1, y1);
        }
    }
    return out;
}

namespace {

// The pieces of the row [x0, x1) left between the holes spanning the band [y0, y1).
std::vector<Rect> band_pieces(float x0, float x1, float y0, float y1, const std::vector<Rect>& holes) {
    std::vector<glm::vec2> cover;
    for (const Rect& h : holes)
        if (h.pos.y <= y0 && h.end().y >= y1) cover.push_back({h.pos.x, h.end().x});
    std::sort(cover.begin(), cover.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    std::vector<Rect> out;
    // x is the right end of what is covered so far and never moves back, so holes may overlap. A
    // row 0 to 100 with holes 10 to 40 and 30 to 60 leaves 0 to 10 and 60 to 100.
    float x = x0;
    for (const glm::vec2 c : cover) {
        add(out, x, y0, std::min(c.x, x1), y1);
        x = std::max(x, c.y);
    }
    add(out, x, y0, x1, y1);
    return out;
}

}  // namespace

std::vector<Rect> rect_minus(const Rect& area, const std::vector<Rect>& holes) {
    // Holes are clipped to the area first, so their edges can serve as band limits without leaving
    // it.
    std::vector<Rect> inside;
    for (const Rect& h : holes) {
        const glm::vec2 lo = glm::max(h.pos, area.pos), hi = glm::min(h.end(), area.end());
        if (hi.x > lo.x && hi.y > lo.y) inside.push_back({lo, hi - lo});
    }
    std::vector<float> ys{area.pos.y, area.end().y};
    for (const Rect& h : inside) {
        ys.push_back(h.pos.y);
        ys.push_back(h.end().y);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Rect> out;
    std::size_t band_start = 0;  // the first piece of the band above
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        std::vector<Rect> band = band_pieces(area.pos.x, area.end().x, ys[i], ys[i + 1], inside);
        const bool same = out.size() - band_start == band.size() &&
                          std::equal(band.begin(), band.end(), out.begin() + static_cast<long>(band_start),
                                     [](const Rect& a, const Rect& b) {
                                         return a.pos.x == b.pos.x && a.size.x == b.size.x;
                                     });
        if (same && !band.empty()) {
            // The pieces match the band above, so those are stretched down instead. A fully
            // covered band sets band_start to the end of out, so nothing is stretched across it.
            for (std::size_t k = band_start; k < out.size(); ++k) out[k].size.y = ys[i + 1] - out[k].pos.y;
            continue;
        }
        band_start = out.size();
        out.insert(out.end(), band.begin(), band.end());
    }
    return out;
}

std::vector<std::uint32_t> triangulate(const std::vector<glm::vec2>& points) {
    std::vector<std::uint32_t> tris;
    const std::size_t n = points.size();
    if (n < 3) return tris;
    double area = 0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        area +=
            static_cast<double>(points[j].x) * points[i].y - static_cast<double>(points[i].x) * points[j].y;
    const float sign = area >= 0 ? 1.0f : -1.0f;
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // A point on the edge of a candidate ear counts as inside: otherwise an ear could reach past a
    // reflex corner lying exactly on its long side.
    auto in_triangle = [&](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        if (p == a || p == b || p == c) return false;
        return sign * cross(a, b, p) >= 0 && sign * cross(b, c, p) >= 0 && sign * cross(c, a, p) >= 0;
    };
    std::vector<std::uint32_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(i);
    // Counts corners in a row that were no ear. After about two rounds without a cut the loop
    // gives up, which ends it on degenerate outlines.
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3 && guard < 2 * ring.size() + 2) {
        const std::size_t m = ring.size();
        const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        const glm::vec2 a = points[ia], b = points[ib], c = points[ic];
        bool ear = sign * cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const std::uint32_t q = ring[k];
            if (q != ia && q != ib && q != ic && in_triangle(points[q], a, b, c)) ear = false;
        }
        if (ear) {
            tris.insert(tris.end(), {ia, ib, ic});
            // With the tip gone, i stands on the corner that followed it. For the square (0,0)
            // (4,0) (4,4) (0,4) the first ear is 3 0 1, and the remaining ring 1 2 3 is the last
            // triangle.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
        } else {
            ++i;
            ++guard;
        }
        i %= ring.size();
    }
    // What is left is a last triangle, or a degenerate remainder drawn as a fan.
    for (std::size_t k = 1; k + 1 < ring.size(); ++k)
        tris.insert(tris.end(), {ring[0], ring[k], ring[k + 1]});
    return tris;
}

}  // namespace gfx
