// While a score is replayed or a card flies, the screens' own choices wait too: a tap on a die,
// a box, the roll button, an offer or NEXT POINT changes nothing, and once the moment has passed
// the same tap works.
#include "play_fixture.hpp"
#include "screens/shop/shop_screen.hpp"
#include "shop_fixture.hpp"

namespace {

class BusyPlayTest : public PlayTest {};
class BusyShopTest : public ShopFixture {};

TEST_F(BusyPlayTest, TapsOnThePlayScreenWaitForTheReplay) {
    show_play();
    const std::string before = run().save_text();
    game->session().set_busy(true);
    driver->tap(game->marked("roll"));
    driver->advance(0.3f);
    tap_die(0);
    tap_box("chance");
    EXPECT_EQ(run().save_text(), before);
    EXPECT_EQ(choices().selected, "");

    game->session().set_busy(false);
    tap_die(0);
    EXPECT_TRUE(run().s.dice[0].held);
    tap_box("chance");
    EXPECT_EQ(choices().selected, "chance");
}

TEST_F(BusyShopTest, TapsInTheBackRoomWaitForTheCard) {
    open_shop();
    auto& shop = game->screen_as<screens::ShopScreen>(screens::ScreenId::Shop);
    const std::string before = saved();
    game->session().set_busy(true);
    tap_target("next");
    tap_target("tile:0");
    EXPECT_EQ(shop.choices.shop_pick.kind, screens::ShopPick::Kind::None);
    EXPECT_EQ(saved(), before);

    game->session().set_busy(false);
    tap_target("tile:0");
    EXPECT_EQ(shop.choices.shop_pick.kind, screens::ShopPick::Kind::Offer);
}

}  // namespace
