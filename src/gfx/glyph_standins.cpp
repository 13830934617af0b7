/*
 * Draws a fixed set of symbols without a font file, from a table of filled polygons, thick
 * polylines and rings in em units. The queries and the drawing call look a code point up through
 * the same linear search, so a symbol has an advance and a bitmap as soon as it has a table entry.
 * Drawing scales the shapes' bounds to a pixel box, then tests a grid of sample points in each
 * pixel against the shapes and stores the share of hits as coverage. The only shared state is the
 * table, which is built on first use and then only read.
 */
#include "gfx/glyph_standins.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <vector>

namespace gfx {

namespace {

// Shapes in em units: x to the right from the pen, y up from the baseline.
struct Shape {
    // Decides how points, width and inner are read. The helpers below fill the struct by position,
    // so the field order matters.
    enum Kind { Polygon, Stroke, Ring } kind;
    std::vector<glm::vec2> points;  // polygon corners, stroke path, or ring centre
    float width = 0;                // stroke width, or ring outer radius
    float inner = 0;                // ring inner radius (0: a disc)
};

// One symbol: its shapes are painted as a union, so overlaps add no extra coverage. The advance is
// a fraction of the em.
struct Drawing {
    char32_t cp;
    float advance;
    std::vector<Shape> shapes;
};

Shape poly(std::vector<glm::vec2> p) {
    return {Shape::Polygon, std::move(p), 0, 0};
}
Shape stroke(std::vector<glm::vec2> p, float w) {
    return {Shape::Stroke, std::move(p), w, 0};
}
Shape ring(glm::vec2 c, float outer, float inner) {
    return {Shape::Ring, {c}, outer, inner};
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at 90
// degrees puts an outer tip straight up, since y points up here.
Shape star(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> p;
    for (int k = 0; k < 10; ++k) {
        const float a = std::numbers::pi_v<float> / 2 + static_cast<float>(k) * std::numbers::pi_v<float> / 5;
        const float r = k % 2 ? inner : outer;
        p.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return poly(std::move(p));
}

// The teeth are strokes that start at 0.2, inside the disc's outer radius of 0.25, so no gap opens
// between them. Their round ends reach back to 0.15, which leaves the 0.11 hole clear.
std::vector<Shape> gear() {
    const glm::vec2 c{0.45f, 0.33f};
    std::vector<Shape> s{ring(c, 0.25f, 0.11f)};
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        s.push_back(stroke({c + 0.2f * d, c + 0.34f * d}, 0.1f));
    }
    return s;
}

const std::vector<Drawing>& drawings() {
    // Built once and never changed, so the pointers that find returns into it stay valid.
    static const std::vector<Drawing> all = {
        {U'\u25B8', 0.62f, {poly({{0.12f, 0.1f}, {0.5f, 0.35f}, {0.12f, 0.6f}})}},
        {U'\u25C0', 0.8f, {poly({{0.7f, 0.0f}, {0.7f, 0.72f}, {0.1f, 0.36f}})}},
        {U'\u2713', 0.8f, {stroke({{0.12f, 0.38f}, {0.32f, 0.12f}, {0.72f, 0.7f}}, 0.11f)}},
        {U'\u2715',
         0.8f,
         {stroke({{0.15f, 0.05f}, {0.65f, 0.6f}}, 0.1f), stroke({{0.15f, 0.6f}, {0.65f, 0.05f}}, 0.1f)}},
        {U'\u00D7',
         0.84f,
         {stroke({{0.2f, 0.1f}, {0.64f, 0.54f}}, 0.07f), stroke({{0.2f, 0.54f}, {0.64f, 0.1f}}, 0.07f)}},
        {U'\u2605', 0.84f, {star({0.42f, 0.33f}, 0.4f, 0.16f)}},
        {U'\u2192',
         0.84f,
         {stroke({{0.08f, 0.3f}, {0.62f, 0.3f}}, 0.07f),
          poly({{0.56f, 0.12f}, {0.78f, 0.3f}, {0.56f, 0.48f}})}},
        {U'\u00B7', 0.32f, {ring({0.16f, 0.33f}, 0.075f, 0)}},
        {U'\u2014', 1.0f, {poly({{0.0f, 0.27f}, {1.0f, 0.27f}, {1.0f, 0.34f}, {0.0f, 0.34f}})}},
        {U'\u00BD',
         0.84f,
         {stroke({{0.1f, 0.62f}, {0.18f, 0.72f}, {0.18f, 0.4f}}, 0.06f),
          stroke({{0.12f, 0.0f}, {0.72f, 0.72f}}, 0.05f),
          stroke({{0.5f, 0.3f}, {0.72f, 0.3f}, {0.72f, 0.17f}, {0.5f, 0.12f}, {0.5f, 0.02f}, {0.74f, 0.02f}},
                 0.05f)}},
        {U'\u2699', 0.9f, gear()},
        {U'\u2702',
         0.9f,
         {ring({0.2f, 0.14f}, 0.11f, 0.055f), ring({0.2f, 0.52f}, 0.11f, 0.055f),
          stroke({{0.28f, 0.21f}, {0.86f, 0.5f}}, 0.06f), stroke({{0.28f, 0.45f}, {0.86f, 0.16f}}, 0.06f)}},
        // The padlock beside a locked table: a body under its shackle.
        {U'\U0001F512',
         0.8f,
         {poly({{0.12f, 0.0f}, {0.68f, 0.0f}, {0.68f, 0.4f}, {0.12f, 0.4f}}),
          stroke({{0.22f, 0.4f}, {0.22f, 0.56f}, {0.3f, 0.66f}, {0.5f, 0.66f}, {0.58f, 0.56f}, {0.58f, 0.4f}},
                 0.07f)}},
    };
    return all;
}

const Drawing* find(char32_t cp) {
    for (const auto& d : drawings())
        if (d.cp == cp) return &d;
    return nullptr;
}

float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // The projection is clamped to the segment, so strokes get round ends and joints. The lower
    // bound on the divisor makes a zero-length segment act as the point a instead of dividing by
    // zero.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

bool inside(const Shape& s, glm::vec2 p) {
    switch (s.kind) {
        case Shape::Polygon: {
            bool in = false;
            // Even-odd test: each edge crossed by a ray going right from p flips the result. j
            // trails i by one and starts at the last corner, which closes the outline.
            for (std::size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
                const glm::vec2 a = s.points[i], b = s.points[j];
                // The first condition is true only when the edge's ends lie on different sides of
                // p.y, so the division never sees a zero height. For U+25B8 and p = (0.2, 0.3),
                // the lower edge is crossed at x = 0.424, right of p, and the left edge at 0.12,
                // left of it: one flip, so inside.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        }
        case Shape::Stroke:
            for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
                if (segment_distance(p, s.points[i], s.points[i + 1]) <= s.width / 2) return true;
            return false;
        case Shape::Ring: {
            const float d = glm::length(p - s.points[0]);
            return d <= s.width && d >= s.inner;
        }
    }
    return false;
}

}  // namespace

char32_t standin_substitute(char32_t cp) {
    switch (cp) {
        case U'\u2018':
        case U'\u2019':
            return U'\'';
        case U'\u201C':
        case U'\u201D':
            return U'"';
        default:
            return 0;
    }
}

bool has_standin_drawing(char32_t cp) {
    return find(cp) != nullptr;
}

float standin_advance(char32_t cp) {
    const Drawing* d = find(cp);
    // An unknown code point still moves the pen, by half an em.
    return d ? d->advance : 0.5f;
}

GlyphBitmap draw_standin(char32_t cp, int pixel_size, bool antialias) {
    GlyphBitmap out;
    const Drawing* d = find(cp);
    // The result stays a default bitmap for an unknown symbol or a size that is not positive.
    if (!d || pixel_size <= 0) return out;
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const auto& s : d->shapes) {
        // Points are centre lines for strokes and centres for rings, so the box must grow by half
        // the stroke width or the full outer radius. Polygon corners already mark the edge.
        const float pad = s.kind == Shape::Stroke ? s.width / 2 : s.kind == Shape::Ring ? s.width : 0;
        for (auto p : s.points) {
            lo = glm::min(lo, p - pad);
            hi = glm::max(hi, p + pad);
        }
    }
    const float px = static_cast<float>(pixel_size);
    // Rounded outwards so that no partly covered pixel is cut off. U+00B7 at size 20 spans x from
    // 1.7 to 4.7, giving columns 1 to 5, the end excluded.
    const int x0 = static_cast<int>(std::floor(lo.x * px)), x1 = static_cast<int>(std::ceil(hi.x * px));
    // Rows count downwards from the baseline, hence the sign change: the same dot reaches from y =
    // 5.1 to 8.1, so top is -9, bottom is -5 and the height is 4.
    const int top = -static_cast<int>(std::ceil(hi.y * px)),
              bottom = -static_cast<int>(std::floor(lo.y * px));
    out.left = x0;
    out.top = top;
    out.width = x1 - x0;
    out.height = bottom - top;
    out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    constexpr int SAMPLES = 4;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int hits = 0;
            for (int j = 0; j < SAMPLES; ++j)
                for (int i = 0; i < SAMPLES; ++i) {
                    // Samples sit at the centres of a 4 by 4 grid within the pixel, taken back to
                    // em units with y pointing up again.
                    const glm::vec2 p{
                        (static_cast<float>(x0 + x) + (static_cast<float>(i) + 0.5f) / SAMPLES) / px,
                        -(static_cast<float>(top + y) + (static_cast<float>(j) + 0.5f) / SAMPLES) / px};
                    // A sample counts once however many shapes contain it, which keeps hits at 16
                    // or below.
                    hits += std::any_of(d->shapes.begin(), d->shapes.end(),
                                        [&](const Shape& s) { return inside(s, p); });
                }
            int c = hits * 255 / (SAMPLES * SAMPLES);
            // Without antialiasing a pixel needs more than half its samples: 8 hits give 127 and
            // turn into 0, while 9 give 143 and turn into 255.
            if (!antialias) c = c >= 128 ? 255 : 0;
            out.coverage[static_cast<std::size_t>(y * out.width + x)] = static_cast<std::uint8_t>(c);
        }
    return out;
}

}  // namespace gfx
