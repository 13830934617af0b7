// The layout check compares two builds of a screen: a control that moves sideways is reported,
// while the dice table counts as one place, resting or rolling, since it places its dice's tap
// targets itself; and the shake of the screen area is no move.
#include "screens/layout_checks.hpp"

#include <gtest/gtest.h>

#include "dice/dice_table.hpp"
#include "ui/ui_test.hpp"

namespace {

std::vector<tumbra::Die> six_dice() {
    std::vector<tumbra::Die> dice(6);
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i].fi = static_cast<int>(i);
    return dice;
}

class LayoutCheckTest : public ::testing::Test {
  protected:
    // One build: a page holding a box at x and a table of that height.
    ui::Control* build(float box_x, float table_h) {
        t.ui().root()->remove_all_children();
        auto* page = t.ui().root()->add<ui::Control>();
        page->set_place({0, 0}, {390, 844});
        page->add<ui::Control>()->set_place({box_x, 10}, {50, 20});
        page->add_child(table);
        table->set_place({0, 100}, {390, table_h});
        t.advance(2.0f);  // the dice land and the table rests
        return page;
    }
    ui::UiTest t{{390, 844}};
    std::shared_ptr<dice::DiceTable> table = std::make_shared<dice::DiceTable>();
    screens::LayoutChecks checks;
};

TEST_F(LayoutCheckTest, AMovedControlIsReportedTheRestingTablesDiceAreNot) {
    table->sync(six_dice());
    checks.check_shift("play", build(10, 100));
    const float x = table->proxies()[0]->global_rect().pos.x;
    // A taller table lays six dice out in two rows: their tap targets move, the table does not.
    checks.check_shift("play", build(10, 320));
    ASSERT_FALSE(table->processing());
    EXPECT_NE(table->proxies()[0]->global_rect().pos.x, x);
    EXPECT_TRUE(checks.warnings().empty());
    checks.check_shift("play", build(30, 320));
    ASSERT_EQ(checks.warnings().size(), 1u);
    EXPECT_NE(checks.warnings()[0].find("LAYOUT SHIFT on play"), std::string::npos);
}

// A window resized or turned lays the page out anew: its controls move with it, and that is
// no shift; a control that moves between two builds at the new size still is.
TEST(LayoutCheck, ARebuildForAnotherWindowIsNoShift) {
    ui::UiTest t{{390, 844}};
    screens::LayoutChecks checks;
    auto build = [&](float page_w, float box_x) {
        t.ui().root()->remove_all_children();
        auto* page = t.ui().root()->add<ui::Control>();
        page->set_place({0, 0}, {page_w, 844});
        page->add<ui::Control>()->set_place({box_x, 10}, {50, 20});
        t.advance(0.1f);
        checks.check_shift("play", page);
    };
    build(390, 170);
    build(768, 359);
    EXPECT_TRUE(checks.warnings().empty());
    build(768, 380);
    EXPECT_EQ(checks.warnings().size(), 1u);
}

// The screen area is moved as a whole by the shake: a page built while it shakes holds still,
// while a control that really moves is reported with its places as if nothing shook.
TEST(LayoutCheck, TheShakeOfWhatHoldsThePageIsNotAMove) {
    struct Build {
        float box_x;
        glm::vec2 shake;
    };
    const struct {
        Build first, second;
        std::string warning;
    } cases[] = {
        {{10, {0, 0}}, {10, {4, -3}}, ""},
        {{10, {-4, 2}}, {10, {0, 0}}, ""},
        {{10, {-4, 2}}, {30, {3, 0}}, "LAYOUT SHIFT on play: page/N2ui7ControlE0 '' x 10 w 50 -> x 30 w 50"},
    };
    for (const auto& c : cases) {
        ui::UiTest t{{390, 844}};
        auto* area = t.ui().root()->add<ui::Control>();
        area->set_place({0, 0}, {390, 844});
        screens::LayoutChecks checks;
        for (const Build& b : {c.first, c.second}) {
            area->remove_all_children();
            auto* page = area->add<ui::Control>();
            page->set_place({0, 0}, {390, 844});
            page->add<ui::Control>()->set_place({b.box_x, 10}, {50, 20});
            area->translation = b.shake;
            t.advance(0.1f);
            checks.check_shift("play", page);
        }
        std::string got;
        for (const auto& w : checks.warnings()) got += w;
        EXPECT_EQ(got, c.warning) << c.first.box_x << " -> " << c.second.box_x;
    }
}

}  // namespace
