// The how-to page: its topics and boxes, the way into the tutorial, and BACK to where it was
// opened from.
#include "coach_fixture.hpp"
#include "rules/data.hpp"
#include "screens/howto/howto_topics.hpp"

namespace {

using Howto = CoachTest;

TEST_F(Howto, ShowsEveryTopicInOrderThenEveryBox) {
    tap("HOW TO PLAY");
    ASSERT_EQ(game->view(), screens::View::Howto);
    // Written out here and not read from HOWTO, so a topic renamed or moved there fails the test.
    const char* titles[] = {"THE GOAL",      "A TURN",        "SCORING",     "SCRATCHING",
                            "THE NIGHT",     "CARD RATING",   "UPPER BONUS", "TUMBRA! AND THE JOKER",
                            "THE BACK ROOM", "SHOP OR BONUS", "PIT BOSSES"};
    // Without this, a topic added to HOWTO but missing from the list above would go unnoticed.
    ASSERT_EQ(screens::HOWTO.size(), std::size(titles));
    // Starts above the top of the screen, so the first topic passes even at height 0. After that
    // each title must stand strictly lower than the one before.
    float last = -1;
    for (const char* t : titles) {
        ui::Control* c = text(t);
        ASSERT_NE(c, nullptr) << t;
        EXPECT_GT(c->global_rect().pos.y, last) << t;
        last = c->global_rect().pos.y;
    }
    EXPECT_GT(text("THE BOXES")->global_rect().pos.y, last);
    // Goes through the rules' own table, so a new box has to appear on the page too.
    for (const auto& box : tumbra::Data::CATS) EXPECT_TRUE(shows(box.name)) << box.name;
    EXPECT_TRUE(shows("PLAY THE TUTORIAL  ▸"));
    EXPECT_TRUE(
        shows("A step-by-step lesson on a fixed round, about five minutes. Your saved run isn't touched."));
    EXPECT_TRUE(
        shows("In a run, press and hold anything (a box, a die, the bar, a Trick) to see what it is."));
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Menu);
}

TEST_F(Howto, ThePlayScreensQuestionMarkReturnsToTheGame) {
    tap("LET'S PLAY!  ▸");
    tap("PLAY");
    // The question mark is tapped on the play screen, so the run must have reached that phase
    // first.
    ASSERT_EQ(game->run()->s.phase, Phase::Play);
    tap("?");
    ASSERT_EQ(game->view(), screens::View::Howto);
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Game);
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Play);
    // That memory is spent: opened from the menu, BACK goes to the menu.
    game->go(screens::View::Menu);
    // The earlier visit came from the game; if its return place were kept, BACK would lead there.
    tap("HOW TO PLAY");
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Menu);
}

TEST_F(Howto, StartsTheTutorial) {
    tap("HOW TO PLAY");
    tap("PLAY THE TUTORIAL  ▸");
    settle();
    ASSERT_TRUE(game->run());
    // The flag is optional, and a run where it was never set counts as no tutorial.
    EXPECT_TRUE(game->run()->s.tutorial.value_or(false));
    EXPECT_EQ(game->view(), screens::View::Game);
    EXPECT_TRUE(coach().active());
    EXPECT_TRUE(coach().overlay());
}

}  // namespace
