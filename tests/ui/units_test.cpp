// Interface units for any window: phones as they are, small windows scaled down to a 360-unit
// layout, large ones scaled up, wide ones showing a centred portrait column.
#include "ui/units.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Units, EachWindowGetsALayoutThatFits) {
    struct Case {
        glm::vec2 window;
        float scale;               // window points per unit
        float column_x, column_w;  // in units
    };
    const Case cases[] = {
        {{390, 844}, 1, 0, 390},                     // the phone the screens are made on
        {{360, 640}, 1, 0, 360},                     // a short phone
        {{272, 589}, 272.0f / 360, 0, 360},          // narrower than any phone: 360 units, scaled down
        {{768, 1024}, 1024.0f / 844, 0, 633},        // a tablet: scaled up to a tall phone's height
        {{1280, 800}, 1, 340, 600},                  // a desktop window: a portrait column in the middle
        {{2560, 1440}, 1440.0f / 844, 433.7f, 633},  // a large one: scaled up, then a column
    };
    for (const auto& c : cases) {
        const float k = ui::unit_scale(c.window);
        EXPECT_NEAR(k, c.scale, 1e-4) << c.window.x << "x" << c.window.y;
        const gfx::Rect col = ui::portrait_column(c.window / k);
        EXPECT_NEAR(col.pos.x, c.column_x, 0.5f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(col.size.x, c.column_w, 0.5f) << c.window.x << "x" << c.window.y;
        EXPECT_GE(col.size.x, ui::NARROWEST_UNITS);
    }
}

TEST(Units, AnEmptyWindowKeepsOnePointAUnit) {
    EXPECT_EQ(ui::unit_scale({0, 0}), 1.0f);
}

}  // namespace
