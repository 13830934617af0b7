// THE BACK ROOM played by taps: picking and reading offers, buying, selling, restocking and going
// on; and the refusals, which change nothing.
#include "rules/data.hpp"
#include "screens/shop/shop_screen.hpp"
#include "shop_fixture.hpp"

namespace {

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, TheBackRoomShowsItsOffersInSections) {
    open_shop();
    EXPECT_EQ(game->screen_name(), "shop");
    EXPECT_TRUE(shows("THE BACK ROOM"));
    EXPECT_TRUE(shows("CHARMS"));
    EXPECT_TRUE(shows("TRICKS · one use, any time in a turn"));
    EXPECT_TRUE(shows("DICE & FACES"));
    EXPECT_TRUE(shows("SCORECARD · open a pack, keep one ticket"));
    for (const char* t : {"sec:relic", "sec:trick", "sec:dice", "sec:card", "tile:0", "tile:5", "next"})
        EXPECT_NE(game->marked(t), nullptr) << t;
    EXPECT_TRUE(shows("Jumbo Pack"));
    EXPECT_TRUE(shows("RESTOCK $2"));
    EXPECT_TRUE(shows("NEXT POINT"));
}

}  // namespace
