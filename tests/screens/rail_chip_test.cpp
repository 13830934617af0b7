// The Rail chip beside the play screen's pad: what it shows of the riding wager, its long-press
// explanation, and the one pop when the wager turns.
#include <gtest/gtest.h>

#include "cleared_fixture.hpp"
#include "session/set_up.hpp"
#include "session/sound.hpp"

namespace {

class RailChipTest : public BetweenPointsTest {
  protected:
    // The First Point in play, with that wager riding on it.
    void ride(const std::string& id, double pays = 5.7) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        session::SetUp::run(game->session()).play();
        session::SetUp::run(game->session()).s.rail = tumbra::RailWager{id, 5, pays, 1, 0};
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
    }
    void rebuild() {
        game->refresh();
        driver->settle();
    }
    float pill_scale() {
        auto* pill = named("rail_pill");
        return pill ? pill->scale.x : -1;
    }
};

TEST_F(RailChipTest, ShowsTheWagerItsStakeAndHowItStands) {
    ride("tumbra");
    ASSERT_NE(named("rail_chip"), nullptr);
    EXPECT_TRUE(shows("TUMBRA DICE"));
    EXPECT_TRUE(shows("$5 ×5.7"));
    EXPECT_TRUE(shows("NOT YET"));
    EXPECT_EQ(game->marked("rail"), named("rail_pill"));
    driver->press(named("rail_chip"));
    driver->advance(0.5f);
    EXPECT_TRUE(shows("THE RAIL · TUMBRA DICE"));
    EXPECT_TRUE(
        shows("Score TUMBRA! in the next Point. $5 riding at ×5.7, settled at this Point's payout. "
              "Right now: Not Yet."));
}

TEST_F(RailChipTest, NoChipWhenNoWagerRides) {
    ride("tumbra");
    run().s.rail->blind = 1;  // on the Second Point, not this one
    rebuild();
    EXPECT_EQ(named("rail_chip"), nullptr);
}

TEST_F(RailChipTest, AWagerThatTurnsWonPopsOnce) {
    ride("tumbra");
    EXPECT_EQ(pill_scale(), 1.0f);
    run().s.pt = tumbra::PointTally{0, true, false, 0};
    rebuild();
    EXPECT_TRUE(shows("HIT!"));
    EXPECT_EQ(sound->last_sfx(), "bet_win");
    driver->advance(0.05f);
    EXPECT_GT(pill_scale(), 1.2f);
    driver->advance(0.5f);
    EXPECT_FLOAT_EQ(pill_scale(), 1.0f);
    for (int k = 0; k < 2; ++k) {
        rebuild();
        driver->advance(0.05f);
        EXPECT_FLOAT_EQ(pill_scale(), 1.0f) << "rebuild " << k;
    }
}

TEST_F(RailChipTest, AWagerThatTurnsLostPopsWithItsSound) {
    ride("flawless", 2.8);
    run().s.pt = tumbra::PointTally{1, false, false, 0};
    rebuild();
    EXPECT_TRUE(shows("SCRATCHED"));
    EXPECT_EQ(sound->last_sfx(), "bet_lose");
    driver->advance(0.05f);
    EXPECT_GT(pill_scale(), 1.2f);
}

TEST_F(RailChipTest, AnOpenWagerNeverPops) {
    ride("upper3", 4.3);
    for (int upper = 1; upper <= 2; ++upper) {
        run().s.pt = tumbra::PointTally{0, false, false, upper};
        rebuild();
        EXPECT_TRUE(shows(std::to_string(upper) + " / 3"));
        driver->advance(0.05f);
        EXPECT_FLOAT_EQ(pill_scale(), 1.0f);
    }
    EXPECT_EQ(sound->last_sfx(), "");
}

TEST_F(RailChipTest, AChipAlreadyWonWhenFirstShownDoesNotPop) {
    // Resuming a run whose wager already hit shows it won without a celebration.
    game->_rail_state.clear();
    ride("straight", 2.1);
    run().s.pt = tumbra::PointTally{0, false, true, 0};
    game->_rail_state = "tumbra:won";  // the chip last showed another wager
    rebuild();
    driver->advance(0.05f);
    EXPECT_FLOAT_EQ(pill_scale(), 1.0f);
}

}  // namespace
