// The card summary: the total against the target, the upper bonus, and each box's entries.
#include "screens/kit/card_summary.hpp"

#include "screen_fixture.hpp"
#include "screens/kit/number_text.hpp"
#include "session/set_up.hpp"

namespace {

class CardSummaryTest : public ScreenTest {
  protected:
    // The run has to be put into the session before it can be started through it. The fixed seed
    // keeps the card the same each time.
    void SetUp() override {
        ScreenTest::SetUp();
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
    }
    std::string entry(std::string_view box) {
        return screens::summary_entry(session::SetUp::run(game->session()), box);
    }
};

// The run is changed through a reference and each entry is worked out anew, so no refresh is
// needed. Yatzy has 1 + 2 = 3 uses: 150000 gives "150K", 0 gives the cross, and the unused third
// gives the dash.
TEST_F(CardSummaryTest, EachBoxShowsItsEntries) {
    auto& s = session::SetUp::run(game->session()).s;
    s.used["n4"] = {12};
    s.used["pair"] = {0};
    s.used["yatzy"] = {150000, 0};
    s.encore["yatzy"] = 2;  // three uses: one still open
    s.banned = "chance";
    EXPECT_EQ(entry("n4"), "12");
    EXPECT_EQ(entry("pair"), "✕");
    EXPECT_EQ(entry("yatzy"), "150K ✕ —");
    EXPECT_EQ(entry("chance"), "CLOSED");
    EXPECT_EQ(entry("full"), "—");
    s.used["n4"] = {150000};
    EXPECT_EQ(entry("n4"), "150K");
    s.used["n4"] = {12345};
    EXPECT_EQ(entry("n4"), "12,345");  // one entry: shortened only from 100,000
}

// Score and pips are set before the frame is drawn. The bonus is earned only afterwards, so its
// line is asked for directly instead of being looked for on the screen.
TEST_F(CardSummaryTest, TheFrameShowsTheCardAndTheUpperBonus) {
    auto& s = session::SetUp::run(game->session()).s;
    s.score = 420;
    s.upperPips = 21;
    screens::_card_summary(*game, game->screen_area(), "THE CARD");
    driver->advance(0.1f);
    EXPECT_TRUE(shows("THE CARD"));
    EXPECT_TRUE(shows("420 / " + screens::short_number(game->run()->target())));
    EXPECT_TRUE(shows("Upper bonus 21/63  ·  15 boxes open"));
    s.upperBonus = true;
    EXPECT_EQ(screens::summary_bonus_line(session::SetUp::run(game->session())),
              "Upper bonus ✓  ·  15 boxes open");
    EXPECT_TRUE(shows("Large Straight"));
}

}  // namespace
