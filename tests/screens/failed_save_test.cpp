// A save that fails: the player is told once, plainly, and the menu offers the run being played
// rather than the older one on disk.
#include "screen_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using FailedSaveTest = ScreenTest;

const std::string WARNING(screens::Main::CANT_SAVE);

ui::Control* toast_of(ui::UiTest& driver) {
    return driver.ui().layer(screens::TOAST_LAYER)->children().front().get();
}

TEST_F(FailedSaveTest, IsToldOnceAndAgainOnlyAfterSavesWorkedInBetween) {
    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    EXPECT_FALSE(shows(WARNING));

    // Two tricks to sell: each sale changes the run and toasts its price.
    session::SetUp::run(game->session()).s.tricks = {"wind", "wind"};
    const std::string sold = "Sold for $" + std::to_string(tumbra::Run::trick_sell_price("wind"));
    storage.fail_writes = true;
    game->refresh();
    driver->advance(0.1f);
    EXPECT_TRUE(shows(WARNING));
    driver->advance(3.0f);
    EXPECT_FALSE(toast_of(*driver)->visible());

    game->refresh();
    game->act(session::SellTrick{0});
    driver->advance(0.1f);
    EXPECT_FALSE(toast_of(*driver)->visible() && shows(WARNING)) << "the same spell of failures is told once";
    driver->advance(3.0f);

    storage.fail_writes = false;
    game->refresh();
    storage.fail_writes = true;
    game->act(session::SellTrick{0});
    driver->advance(0.1f);
    EXPECT_TRUE(shows(sold + "\n" + WARNING)) << "told again, beside the action's own toast";
}

TEST_F(FailedSaveTest, TheMenuOffersTheRunInMemory) {
    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    const tumbra::Int on_disk = game->run()->s.money;
    storage.fail_writes = true;
    session::SetUp::run(game->session()).s.money = 77;
    game->refresh();
    EXPECT_EQ(tumbra::Meta(storage).load_run()->s.money, on_disk);

    game->set_view(screens::View::Menu);
    game->refresh();
    driver->advance(0.3f);
    tap("LET'S PLAY!  ▸");
    EXPECT_TRUE(shows("Standard Set · Felt · $77"));
    session::SetUp::run(game->session()).s.money = 1;  // resuming takes the run the menu offered
    tap("CONTINUE RUN  ▸");
    ASSERT_NE(game->run(), nullptr);
    EXPECT_EQ(game->run()->s.money, 77);
}

}  // namespace
