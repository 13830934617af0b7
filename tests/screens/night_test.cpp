// The Night overview: the Points as the Night goes on, the boss encounter card and PLAY; and no
// screen we ship needs more width than the window.
#include <limits>

#include "rules/data.hpp"
#include "screen_fixture.hpp"
#include "screens/kit/number_text.hpp"
#include "session/set_up.hpp"

namespace {

class NightTest : public ScreenTest {
  protected:
    // Puts a new run in the session and starts it with the same arguments each time. The change
    // comes after start, so that start cannot overwrite it, and before the view is switched, so
    // that the overview is first built from the changed state.
    void show_night(const std::function<void(tumbra::S&)>& change = {}) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        if (change) change(session::SetUp::run(game->session()).s);
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
    }
    // Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined
    // for negative values, which the bytes of characters outside ASCII can be.
    std::string up(std::string_view s) {
        std::string o(s);
        for (auto& c : o) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return o;
    }
};

TEST_F(NightTest, AtTheStartOfANightTheFirstPointIsTheCard) {
    show_night();
    // The expected words are taken from the run itself, so the test does not depend on which
    // names, tags and boss the start dealt.
    const auto& run = session::SetUp::run(game->session());
    EXPECT_TRUE(shows("UP NEXT"));
    EXPECT_TRUE(shows(up(run.blind_name(0))));
    EXPECT_TRUE(shows("LATER · " + up(run.blind_name(1))));
    EXPECT_TRUE(shows("PIT BOSS · " + up(run.blind_name(2))));
    EXPECT_TRUE(shows("Turns 1–5 · pace " + screens::commas(run.pace())));
    EXPECT_TRUE(shows("0 / " + screens::commas(run.target())));
    EXPECT_TRUE(shows("AFTER THIS POINT: THE SHOP, OR"));
    // The tags go by Point: entry 0 is the one offered at the first Point, and the next test finds
    // entry 1 in the row of the second.
    EXPECT_TRUE(shows(up(tumbra::Data::tag(run.s.skipTags[0])->name)));
    EXPECT_TRUE(shows("$" + std::to_string(run.blind_pay(0))));
    EXPECT_NE(game->marked("ladder"), nullptr);
    EXPECT_NE(game->marked("boss"), nullptr);
    EXPECT_NE(game->marked("play"), nullptr);
    // Without tricks or waiting tags their headings are gone too, rather than standing over empty
    // rows.
    EXPECT_FALSE(shows("TRICKS"));
    EXPECT_FALSE(shows("TAGS WAITING:"));
}

TEST_F(NightTest, BeforeThePitBossBothEarlierPointsAreDimRows) {
    show_night([](tumbra::S& s) {
        // Points count from 0, so 2 is the third and last of the Night, the Pit Boss.
        s.blind = 2;
        // One entry for each Point. A "bonus" row names the tag that was taken, where a "done" row
        // does not need one.
        s.blindState = {"done", "bonus", ""};
        s.pointScores = {120, 480};
        s.score = 480;
    });
    const auto& run = session::SetUp::run(game->session());
    EXPECT_TRUE(shows("card 120"));
    EXPECT_TRUE(shows("card 480"));
    EXPECT_TRUE(shows("bonus: " + std::string(tumbra::Data::tag(run.s.skipTags[1])->name)));
    EXPECT_TRUE(shows("PIT BOSS · THE FINAL STRETCH"));
    EXPECT_TRUE(shows(run.boss_desc(run.s.boss)));
    EXPECT_TRUE(shows("FACE THE PIT BOSS"));
    // What is left is the target less the Night's score so far: a target of 1,000 would leave "520
    // to go".
    EXPECT_TRUE(shows("· " + screens::commas(run.target() - 480) + " to go"));
    EXPECT_FALSE(shows("UP NEXT"));
}

TEST_F(NightTest, TargetAlreadyMadeBeforeThePitBoss) {
    show_night([](tumbra::S& s) {
        s.blind = 2;
        s.blindState = {"done", "done", ""};
        // Far enough above the first Night's target that the line says it is made instead of
        // counting what is left.
        s.score = 1000000;
    });
    EXPECT_TRUE(shows("· already made ✓"));
}

TEST_F(NightTest, TheBanTakesOneTurnButNeverTheLast) {
    show_night([](tumbra::S& s) {
        s.blind = 2;
        s.blindState = {"done", "done", ""};
        s.boss = "ban";
        s.banPick = "chance";
    });
    const auto open = game->run()->open_boxes();
    // One turn fewer than there are open boxes, but at least one: 5 open boxes give 4 turns, and 1
    // open box still gives 1. The type is spelled out because std::max needs both arguments to be
    // the same.
    EXPECT_TRUE(shows(std::to_string(std::max<tumbra::Int>(1, open - 1)) + " turns to fill the card"));
}

TEST_F(NightTest, EndlessNightsHaveNoLadder) {
    show_night([](tumbra::S& s) {
        // Beyond the 8 Nights of a normal run, so the heading has no "/8" and there is no ladder
        // to climb.
        s.ante = 9;
        s.endless = true;
    });
    EXPECT_TRUE(shows("NIGHT 9 · ENDLESS"));
    EXPECT_EQ(game->marked("ladder"), nullptr);
}

TEST_F(NightTest, TricksAndWaitingTags) {
    // Called before the overview is built, so that it is already in force when the tricks are laid
    // out.
    without_pictures();
    show_night([](tumbra::S& s) {
        s.tricks = {"up", "wind"};
        // Tags that wait are kept in fx under their id with a count. Any tag will do here, so the
        // first in the table is used.
        s.fx[std::string(tumbra::Data::TAGS[0].id)] = 1;
    });
    EXPECT_TRUE(shows("TRICKS"));
    EXPECT_TRUE(shows("+ROLL"));
    EXPECT_TRUE(shows("TAGS WAITING:"));
}

TEST_F(NightTest, PlayStartsThePointAndSaves) {
    show_night();
    tap("PLAY");
    EXPECT_EQ(game->run()->s.phase, Phase::Play);
    EXPECT_EQ(meta->load_run()->s.phase, Phase::Play);
    EXPECT_EQ(game->screen_key(), "game:play");
}

TEST_F(NightTest, MoneyLabelCountsOnlyWhenTheMoneyChanged) {
    show_night();
    EXPECT_TRUE(shows("$" + std::to_string(game->run()->s.money)));
    // A refresh with the same money must not start a count: 0.05 s later the full amount still
    // stands.
    game->refresh();
    driver->advance(0.05f);
    EXPECT_TRUE(shows("$" + std::to_string(game->run()->s.money)));
    session::SetUp::run(game->session()).s.money += 20;
    game->refresh();
    driver->advance(0.05f);
    // 0.05 s after the change the label is still on its way, so the new amount must not be there
    // yet. A label that jumped straight to it would fail here.
    EXPECT_FALSE(shows("$" + std::to_string(game->run()->s.money)));
    driver->advance(0.5f);
    EXPECT_TRUE(shows("$" + std::to_string(game->run()->s.money)));
}

TEST_F(NightTest, CountingUpToTheLargestAmountEndsOnIt) {
    show_night();
    session::SetUp::run(game->session()).s.money = std::numeric_limits<tumbra::Int>::max();
    game->refresh();
    // Thirty steps of 0.02 s follow the count for 0.6 s. Each is looked at, because a sum that
    // overflowed on the way would show as a negative amount.
    for (int i = 0; i < 30; ++i) {
        driver->advance(0.02f);
        EXPECT_FALSE(shows_containing("-$")) << "no debt on the way";
    }
    // The largest 64-bit amount is 9,223,372,036,854,775,807, which rounds to 9,223,372,037
    // billions.
    EXPECT_TRUE(shows("$9223372037B"));
}

// Every screen we ship, at a tall and a short phone size: no layout warning at all.
class LayoutTest : public ScreenTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    LayoutTest() : ScreenTest(GetParam()) {}
    // Waits, refreshes and waits again, so the layout checks see the screen both as it came up and
    // after it was refreshed in place.
    void visit() {
        driver->advance(0.6f);
        game->refresh();
        driver->advance(0.6f);
    }
};

// Walks through the screens and reads the warnings once at the end, so a warning from any stop on
// the way fails the test.
TEST_P(LayoutTest, NoScreenIsWiderThanTheWindowAndNothingShifts) {
    meta->profile().maxLevel = 6;
    meta->profile().comps.insert(std::string(tumbra::Meta::feat_for("table:shortnight")->id));
    visit();
    menu().table_dialog = true;
    visit();
    menu().table_dialog = false;
    visit();
    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    visit();
    // The run changes between two visits of the overview, as it does over a Night.
    auto revisit = [&](const std::function<void(tumbra::S&)>& change) {
        game->set_view(screens::View::Menu);
        visit();
        change(session::SetUp::run(game->session()).s);
        game->set_view(screens::View::Game);
        visit();
    };
    revisit([](tumbra::S& s) {
        s.tricks = {"up", "mirror"};
        s.relics = {{"echo", 0}, {"kindling", 0}};
    });
    // The dialog now describes a run that holds tricks and relics.
    game->set_view(screens::View::Menu);
    menu().play_dialog = true;
    visit();
    menu().play_dialog = false;
    revisit([](tumbra::S& s) {
        s.blind = 2;
        s.blindState = {"done", "bonus", ""};
        s.pointScores = {100, 2000};
    });
    revisit([](tumbra::S& s) { s.ante = 12; });
    // ADD_FAILURE does not stop the test, so each warning is reported, not just the first.
    for (const auto& w : game->layout_checks().warnings()) ADD_FAILURE() << w;
}

// The free felt is shared on purpose: the Points sit a third of the way down it, with the charms
// at the foot of the page, however tall the window.
TEST_P(LayoutTest, ThePointsSitAThirdOfTheWayDownTheFreeFelt) {
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 42);
    game->set_view(screens::View::Game);
    visit();
    const gfx::Rect strip = named("strip")->global_rect();
    const gfx::Rect point = named("point")->global_rect();
    const gfx::Rect boss = game->marked("boss")->global_rect();
    const gfx::Rect charms = text("YOUR CHARMS")->global_rect();
    // Each gap is its share of the free height and the page's spacing either side of it.
    const float spacing = 2 * (game->_short() ? 3.0f : 6.0f);
    const float above = point.pos.y - strip.end().y - spacing;
    const float below = charms.pos.y - boss.end().y - spacing;
    // Makes sure there is free height to share; with both gaps near zero the next check would pass
    // and prove nothing.
    EXPECT_GT(above, 12.0f);
    // A third above leaves two thirds below, so the lower gap is twice the upper: 150 of free
    // height gives 50 and 100. The margin of 2 allows for rounding.
    EXPECT_NEAR(below, 2 * above, 2.0f);
}

// Holds for every TEST_P of LayoutTest, the one further down included.
INSTANTIATE_TEST_SUITE_P(Phones, LayoutTest, ::testing::Values(glm::vec2(390, 844), glm::vec2(360, 640)));

// Money far out of range (a hand-edited file) or owed never breaks the Night overview's header or
// the resume dialog.
TEST_P(LayoutTest, AnyAmountOfMoneyFits) {
    struct Case {
        tumbra::Int money;
        const char* text;
    };
    const Case cases[] = {{0, "$0"},
                          {5, "$5"},
                          {1000000, "$1M"},
                          {std::numeric_limits<tumbra::Int>::max(), "$9223372037B"},
                          {-5, "-$5"}};
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 42);
    // One run serves all the cases and only its money changes. The largest amount and a debt are
    // the widest texts, and the warnings are read after the last case.
    for (const Case& c : cases) {
        session::SetUp::run(game->session()).s.money = c.money;
        game->set_view(screens::View::Game);
        visit();
        EXPECT_TRUE(shows(c.text)) << c.money;
        game->set_view(screens::View::Menu);
        menu().play_dialog = true;
        visit();
        EXPECT_TRUE(shows(std::string("Standard Set · Felt · ") + c.text)) << c.money;
        // Closed again, so that the next case starts on the overview without the dialog.
        menu().play_dialog = false;
    }
    for (const auto& w : game->layout_checks().warnings()) ADD_FAILURE() << w;
}

}  // namespace
