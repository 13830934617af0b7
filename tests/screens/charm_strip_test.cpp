// The charm strip on the Night overview: slots in acting order, the pop-over of the selected
// charm, and Move and Sell through it.
#include "rules/data.hpp"
#include "screen_fixture.hpp"
#include "session/set_up.hpp"

namespace {

class CharmStripTest : public ScreenTest {
  protected:
    // The three charms are placed before the view is refreshed, so the strip is built with them.
    // Their order in relics is the slot order that the tests follow.
    void SetUp() override {
        ScreenTest::SetUp();
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        session::SetUp::run(game->session()).s.relics = {{"boxcars", 0}, {"echo", 0}, {"kindling", 0}};
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The short wait lets
    // the pop-over open or close before it is looked for.
    void tap_charm(int slot) {
        ASSERT_NE(game->marked("relic:" + std::to_string(slot)), nullptr);
        driver->tap(game->marked("relic:" + std::to_string(slot)));
        driver->advance(0.3f);
    }
    std::vector<std::string> order() {
        std::vector<std::string> ids;
        for (const auto& r : game->run()->s.relics) ids.push_back(r.id);
        return ids;
    }
};

// Five slots are numbered but only three hold charms, so the targets end at relic:2.
TEST_F(CharmStripTest, SlotsAreNumberedAndOnlyCharmsAreTargets) {
    for (const char* n : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(shows(n)) << n;
    EXPECT_TRUE(shows("Boxcars"));
    EXPECT_TRUE(shows("Echo Chamber"));
    EXPECT_NE(game->marked("relic:2"), nullptr);
    EXPECT_EQ(game->marked("relic:3"), nullptr);
    EXPECT_EQ(game->relic_nodes.size(), 3u);
}

TEST_F(CharmStripTest, ThePopOverOfTheFirstCharmHasNoMove) {
    tap_charm(0);
    ASSERT_NE(named("relic_popover"), nullptr);
    EXPECT_TRUE(shows("Each scored 6 gives +5 Mult"));
    EXPECT_TRUE(shows("COMMON"));
    EXPECT_TRUE(shows("Sell $2"));
    EXPECT_FALSE(shows("◀ Move"));
    tap_charm(0);  // a second tap closes it
    EXPECT_EQ(named("relic_popover"), nullptr);
}

// Kindling goes from slot 2 to 1 to 0. The second Move is tapped without selecting it again, which
// works only if the selection follows the charm and not the slot.
TEST_F(CharmStripTest, MoveTakesThePopOverAlongWithTheCharm) {
    tap_charm(2);
    EXPECT_TRUE(shows("◀ Move"));
    tap("◀ Move");
    EXPECT_EQ(order(), (std::vector<std::string>{"boxcars", "kindling", "echo"}));
    ASSERT_NE(named("relic_popover"), nullptr);
    EXPECT_TRUE(shows("+4 Mult for each level of Heat"));
    tap("◀ Move");
    EXPECT_EQ(order(), (std::vector<std::string>{"kindling", "boxcars", "echo"}));
    EXPECT_FALSE(shows("◀ Move"));  // first now
}

// The money is copied before the sale, so the $4 is measured against the old sum. The charms after
// the sold one close up.
TEST_F(CharmStripTest, SellPaysHalfThePriceAndClosesThePopOver) {
    const auto money = game->run()->s.money;
    tap_charm(1);
    tap("Sell $4");
    EXPECT_EQ(game->run()->s.money, money + 4);
    EXPECT_EQ(order(), (std::vector<std::string>{"boxcars", "kindling"}));
    EXPECT_EQ(named("relic_popover"), nullptr);
}

// The corner at (5, 5) lies on the backdrop, away from the charms. All three must remain, so the
// tap closes without selling.
TEST_F(CharmStripTest, ATapBesideThePopOverClosesIt) {
    tap_charm(1);
    ASSERT_NE(named("relic_backdrop"), nullptr);
    driver->tap_at({5, 5});
    driver->advance(0.3f);
    EXPECT_EQ(named("relic_popover"), nullptr);
    EXPECT_EQ(order().size(), 3u);
}

}  // namespace
