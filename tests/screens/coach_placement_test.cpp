// Every step of the tutorial, on a tall and a short phone: the bubble stays inside the window and
// never covers what its step explains, and the arrow, between the two, points at the target's
// centre.
#include "coach_fixture.hpp"
#include "ui/widgets.hpp"

namespace {

constexpr float TOLERANCE = 2;  // units the arrow's tip may sit off the target's centre line
constexpr float NEAR = 12;      // units at most between the arrow's tip and its target

bool overlap(const gfx::Rect& a, const gfx::Rect& b) {
    return a.pos.x < b.end().x && b.pos.x < a.end().x && a.pos.y < b.end().y && b.pos.y < a.end().y;
}

class CoachPlacement : public CoachTest, public testing::WithParamInterface<glm::vec2> {
  protected:
    CoachPlacement() : CoachTest(GetParam()) {}

    // What is wrong with the overlay of the step on screen; "" when nothing is.
    std::string fault() {
        ui::Control* bubble = named("coach_bubble");
        if (!bubble) return "no bubble";
        const gfx::Rect b = bubble->global_rect();
        if (b.pos.x < 0 || b.pos.y < 0 || b.end().x > size_.x || b.end().y > size_.y)
            return "the bubble leaves the window";
        const auto t = coach().target_rect();
        ui::Control* arrow = named("coach_arrow");
        if (!t) return arrow ? "an arrow at nothing" : "";
        if (overlap(b, *t)) return "the bubble covers " + coach().target();
        if (!arrow) return "no arrow at " + coach().target();
        const gfx::Rect a = arrow->global_rect();
        // The arrow is a triangle pointing up or down; its tip is the point alone on its row.
        const auto& points = static_cast<ui::PolygonShape*>(arrow)->points;
        if (points.size() != 3) return "the arrow is no triangle";
        const glm::vec2 tip = a.pos + (points[0].y == points[1].y ? points[2] : points[0]);
        const bool down = tip.y > a.pos.y + a.size.y / 2;
        // Pointing up from a bubble below, the arrow may start under the bubble's edge as its tail.
        if (b.contains(tip)) return "the bubble covers the arrow's tip";
        const glm::vec2 centre = t->pos + t->size * 0.5f;
        if (a.pos.x < 0 || a.pos.y < 0 || a.end().x > size_.x || a.end().y > size_.y)
            return "the arrow leaves the window";
        if (std::abs(tip.x - centre.x) > TOLERANCE)
            return "the arrow is beside " + coach().target() + ", at x " + std::to_string(tip.x);
        if (down != (tip.y < centre.y)) return "the arrow points away from " + coach().target();
        if ((down ? t->pos.y - tip.y : tip.y - t->end().y) > NEAR)
            return "the arrow is far from " + coach().target();
        return "";
    }
};

TEST_P(CoachPlacement, TheBubbleIsClearOfEveryStepsTargetAndTheArrowPointsAtIt) {
    start_tutorial();
    for (int k = 0; k < screens::TUT_STEPS; ++k) {
        ASSERT_EQ(tstep(), k);
        EXPECT_EQ(fault(), "") << "step " << k << " (" << def().say << ")";
        // A "hold" step's arrow walks from die to die as they are held: each place is checked.
        for (int i = 0; tstep() == k && def().do_ == "hold" && i < 5; ++i) {
            tap_at(target_center());
            if (tstep() == k) {
                EXPECT_EQ(fault(), "") << "step " << k << " at " << coach().target();
            }
        }
        if (tstep() == k)
            perform();
        else
            settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, CoachPlacement, testing::Values(glm::vec2(390, 844), glm::vec2(360, 640)),
                         [](const testing::TestParamInfo<glm::vec2>& p) {
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
