/*
 * Checks the rectangle and polygon helpers by measuring their output instead of comparing it with
 * fixed lists, so a different but equally valid split still passes. Most cases pair two facts: the
 * pieces don't overlap, and their areas add up to a number worked out by hand. Together with a
 * check against the box or the holes, that pins down the covered region. The helpers at the top
 * supply the area sums and the pairwise overlap test.
 */
#include "gfx/geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float area(const std::vector<gfx::Rect>& rs) {
    float a = 0;
    for (const auto& r : rs) a += r.size.x * r.size.y;
    return a;
}

// Strict comparisons make rectangles that merely share an edge count as apart, which pieces laid
// side by side need: x ranges 0..10 and 10..20 give 10 < 10, so no overlap.
bool overlap(const gfx::Rect& a, const gfx::Rect& b) {
    return a.pos.x < b.end().x && b.pos.x < a.end().x && a.pos.y < b.end().y && b.pos.y < a.end().y;
}

// Compares each pair once. A failure prints both indices, so the two clashing pieces can be found
// in the list.
void expect_disjoint(const std::vector<gfx::Rect>& rs) {
    for (std::size_t i = 0; i < rs.size(); ++i)
        for (std::size_t j = i + 1; j < rs.size(); ++j) EXPECT_FALSE(overlap(rs[i], rs[j])) << i << " " << j;
}

TEST(RoundedBox, SquareCornersAreOneRect) {
    const auto spans = gfx::rounded_box_spans({{2, 3}, {40, 20}}, 0);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].size, glm::vec2(40, 20));
}

// The corners may only remove something from the four 5 × 5 squares, so the area must lie strictly
// between 1200 - 100 = 1100 and 1200.
TEST(RoundedBox, PixelCornersCutWholePixelsSymmetrically) {
    const gfx::Rect box{{0, 0}, {40, 30}};
    const auto spans = gfx::rounded_box_spans(box, 5);
    expect_disjoint(spans);
    EXPECT_LT(area(spans), 40 * 30);
    EXPECT_GT(area(spans), 40 * 30 - 4 * 25);
    for (const auto& s : spans) {
        EXPECT_EQ(s.pos.x, std::round(s.pos.x));
        // The box starts at x = 0 and is 40 wide, so the gap on the right of a span is 40 - end.
        // Equal gaps mean a symmetric cut.
        EXPECT_EQ(s.pos.x, 40 - s.end().x) << "left and right cut alike";
    }
    // The top row is pulled in, the middle is full width.
    EXPECT_GT(spans.front().pos.x, 0);
    EXPECT_TRUE(std::any_of(spans.begin(), spans.end(), [](const gfx::Rect& s) { return s.size.x == 40; }));
    // Top and bottom mirror each other.
    EXPECT_EQ(spans.front().pos.x, spans.back().pos.x);
}

// A radius of 50 is far more than a 10 × 4 box can hold and must still give separate spans with
// some area. A box without width gives no spans at all.
TEST(RoundedBox, RadiusIsLimitedByTheBox) {
    const auto spans = gfx::rounded_box_spans({{0, 0}, {10, 4}}, 50);
    expect_disjoint(spans);
    EXPECT_GT(area(spans), 0);
    EXPECT_TRUE(gfx::rounded_box_spans({{0, 0}, {0, 10}}, 3).empty());
}

TEST(RoundedBorder, CoversTheRingOnly) {
    const gfx::Rect box{{0, 0}, {30, 20}};
    const auto ring = gfx::rounded_border_spans(box, 0, glm::vec4(2));
    expect_disjoint(ring);
    // The border is 2 wide on each side, so the hole is 30 - 4 = 26 by 20 - 4 = 16 and the ring
    // keeps 600 - 416 = 184.
    EXPECT_FLOAT_EQ(area(ring), 30 * 20 - 26 * 16);
    for (const auto& s : ring) EXPECT_FALSE(overlap(s, {{2, 2}, {26, 16}}));
    // Uneven widths: only a bottom line.
    EXPECT_FLOAT_EQ(area(gfx::rounded_border_spans(box, 0, {0, 0, 0, 3})), 30 * 3);
    // With pixel corners the ring and the inner fill together make the whole rounded box.
    const auto rounded = gfx::rounded_border_spans(box, 5, glm::vec4(2));
    expect_disjoint(rounded);
    // The inner fill starts 2 in from the edge, so its radius is the outer 5 less the border's 2.
    // With another radius the two corner staircases would leave gaps or overlap, and the sum below
    // would miss.
    const auto inner = gfx::rounded_box_spans({{2, 2}, {26, 16}}, 3);
    for (const auto& a : rounded)
        for (const auto& b : inner) EXPECT_FALSE(overlap(a, b));
    EXPECT_FLOAT_EQ(area(rounded) + area(inner), area(gfx::rounded_box_spans(box, 5)));
}

// Adds up half the absolute cross product of each index triple. Taking the absolute value per
// triangle ignores winding and also keeps overlapping triangles from cancelling out: they make the
// total too large. For (0,0), (10,0), (10,10) it adds |10 * 10 - 0 * 10| / 2 = 50.
float triangles_area(const std::vector<glm::vec2>& p, const std::vector<std::uint32_t>& t) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 u = p[t[i + 1]] - p[t[i]], v = p[t[i + 2]] - p[t[i]];
        a += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    return a;
}

TEST(Triangulate, ConvexAndConcaveInEitherWinding) {
    struct Case {
        std::vector<glm::vec2> points;
        float area;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100},
        {{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},                  // an L
        {{{0, 0}, {10, 4}, {20, 0}, {14, 10}, {20, 20}, {10, 16}, {0, 20}, {6, 10}}, 0},  // a star-ish shape
        {{{0, 0}, {5, 5}, {10, 10}}, 0},                                                  // all on one line
    };
    for (const auto& c : cases) {
        const auto t = gfx::triangulate(c.points);
        // A simple polygon of n points splits into n - 2 triangles: the L has 6 points, so 4
        // triangles and 12 indices. The points on one line must give their 3 indices too, though
        // the triangle is flat.
        EXPECT_EQ(t.size(), 3 * (c.points.size() - 2));
        for (auto i : t) EXPECT_LT(i, c.points.size());
        float shoelace = 0;
        // j trails i by one and starts at the last point, so the closing edge is counted first.
        // The sum is twice the signed area, negative for one of the two windings, hence the
        // absolute value below. The star sums to 400, so its area is 200.
        for (std::size_t i = 0, j = c.points.size() - 1; i < c.points.size(); j = i++)
            shoelace += c.points[j].x * c.points[i].y - c.points[i].x * c.points[j].y;
        EXPECT_NEAR(triangles_area(c.points, t), std::abs(shoelace) / 2, 1e-3) << c.points.size();
        // An area of 0 in the table means that no hand-worked value is compared; such a shape is
        // checked against the shoelace sum alone.
        if (c.area > 0) {
            EXPECT_NEAR(std::abs(shoelace) / 2, c.area, 1e-3);
        }
    }
    EXPECT_TRUE(gfx::triangulate({{0, 0}, {1, 1}}).empty());
}

// What is left of a box around holes: the pieces stay inside it, never overlap, miss nothing
// that is outside every hole, and cover nothing inside one.
TEST(RectMinus, LeavesExactlyWhatNoHoleCovers) {
    const gfx::Rect box{{10, 20}, {100, 50}};
    struct Case {
        const char* what;
        std::vector<gfx::Rect> holes;
        float left;  // the area left
    };
    // Only the part of a hole inside the box counts, and shared parts count once. The hole
    // reaching outside overlaps x 10..30 and y 60..70, so 200 goes. The two overlapping holes
    // share x 30..40 and y 40..50, so 400 + 400 - 100 = 700 goes.
    const std::vector<Case> cases = {
        {"no hole", {}, 5000},
        {"a hole over everything", {{{0, 0}, {200, 200}}}, 0},
        {"a hole in the middle", {{{30, 30}, {20, 10}}}, 5000 - 200},
        {"a hole reaching outside", {{{0, 60}, {30, 40}}}, 5000 - 20 * 10},
        {"two holes side by side", {{{20, 30}, {10, 10}}, {{30, 30}, {10, 10}}}, 5000 - 200},
        {"overlapping holes", {{{20, 30}, {20, 20}}, {{30, 40}, {20, 20}}}, 5000 - 700},
        {"a hole between pixels", {{{20.5f, 30.25f}, {10, 10}}}, 5000 - 100},
        {"a hole outside", {{{200, 200}, {10, 10}}}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = gfx::rect_minus(box, c.holes);
        expect_disjoint(pieces);
        // The area alone could be right by chance. With pieces that are disjoint, inside the box
        // and clear of the holes, it can only match if nothing is missing.
        EXPECT_NEAR(area(pieces), c.left, 1e-3);
        for (const auto& p : pieces) {
            EXPECT_GE(p.pos.x, box.pos.x);
            EXPECT_GE(p.pos.y, box.pos.y);
            EXPECT_LE(p.end().x, box.end().x + 1e-4f);
            EXPECT_LE(p.end().y, box.end().y + 1e-4f);
            for (const auto& h : c.holes) EXPECT_FALSE(overlap(p, h));
        }
    }
}

TEST(RectMinus, JoinsBandsAlikeIntoOnePiece) {
    // A tall hole down the middle leaves one piece each side, not one a band.
    const auto pieces = gfx::rect_minus({{0, 0}, {100, 100}},
                                        {{{40, 10}, {20, 80}}, {{0, 40}, {10, 10}}, {{90, 40}, {10, 10}}});
    // The bands are y 0..10, 10..40, 40..50, 50..90 and 90..100, with 1, 2, 2, 2 and 1 pieces. The
    // small side holes make the middle band differ from its neighbours, so nothing joins there. A
    // hole of full height leaves one band, hence two pieces.
    EXPECT_EQ(pieces.size(), 8u);
    EXPECT_EQ(gfx::rect_minus({{0, 0}, {100, 100}}, {{{40, 0}, {20, 100}}}).size(), 2u);
}

}  // namespace
