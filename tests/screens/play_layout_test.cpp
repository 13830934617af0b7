// The play screen and the Night overview on every phone: at their fullest they fit the window,
// and over a Point (rolls, a growing total, a paid bonus, charms that grow, TUMBRA! and the
// joker) no control moves sideways or changes width, as the layout check reports it.
#include <set>

#include "play_fixture.hpp"
#include "screens/night/night_screen.hpp"
#include "ui/widgets.hpp"

namespace {

class PlayFits : public PlayTest {
  protected:
    using PlayTest::PlayTest;

    void rebuild() {
        game->refresh();
        driver->advance(0.6f);
    }
    // The page needs no more than the window, and no layout warning was written.
    void expect_fits(const char* what) {
        ui::Control* page = game->screen_area()->children().front().get();
        const glm::vec2 need = page->min_size();
        EXPECT_LE(need.x, size_.x + 0.5f) << what;
        EXPECT_LE(need.y, size_.y + 0.5f) << what;
        for (const auto& w : game->layout_checks().warnings()) ADD_FAILURE() << what << ": " << w;
    }
    static void fullest(tumbra::Run& r) {
        auto& s = r.s;
        s.relics = {{"shooter", 3}, {"savings", 0}, {"kindling", 40}, {"bridgeb", 0}, {"piggy", 0}};
        s.tricks = {"up", "mirror", "wind"};
        s.dice.push_back(s.dice.front());  // six dice
        s.money = 9999;
        s.score = 987654;
        s.streak = 3;
    }
    // The longest rule banner: The Ban with its closed box, and a wager riding on the Point.
    static void fullest_pit_boss(tumbra::Run& r) {
        fullest(r);
        r.s.boss = "ban";
        r.s.banPick = "three";
        r.s.blind = 2;
        r.s.banned = "three";
        r.s.rail = tumbra::RailWager{"upper3", 5, 4.3, r.s.ante, r.s.blind};
    }
};

class PlayLayoutTest : public PlayFits, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    PlayLayoutTest() : PlayFits(GetParam()) {}
};

TEST_P(PlayLayoutTest, ThePlayScreenAtItsFullestFits) {
    show_play(fullest_pit_boss);
    ASSERT_NE(named("rail_chip"), nullptr);
    ASSERT_NE(named("heat"), nullptr);
    expect_fits("the Ban, six dice, three tricks, the Rail and the Heat meter");
}

TEST_P(PlayLayoutTest, NothingMovesOverAPoint) {
    show_play([](tumbra::Run& r) {
        r.s.relics = {{"kindling", 0}, {"piggy", 0}};
        r.s.tricks = {"up", "mirror"};
        r.s.boss = "miser";
        r.s.blind = 2;
    });
    auto& s = run().s;
    const tumbra::Int target = run().target();
    const std::vector<std::function<void()>> steps = {
        [&] { s.rerollsUsed = 1, --s.rerolls; },
        [&] { s.rerollsUsed += s.rerolls, s.rerolls = 0; },  // "LAST ROLL"
        [&] { s.score = target / 3, s.upperPips = 9; },
        [&] { s.score = target * 12, s.upperPips = 70, s.upperBonus = true; },
        [&] { s.relics[0].n = 45, s.money = 120; },
        [&] { s.tricks.pop_back(); },
        [&] { s.used["pair"] = {0}, s.used["twopair"] = {40}; },
    };
    for (const auto& step : steps) {
        step();
        rebuild();
    }
    // MISER sits in its corner beside the name, never over it.
    ui::Control* cell = named("cell:chance");
    ASSERT_NE(cell, nullptr);
    const auto tags = std::find_if(cell->children().begin(), cell->children().end(),
                                   [](const auto& c) { return c->name == "tags"; });
    ASSERT_NE(tags, cell->children().end());
    const gfx::Rect tag = (*tags)->global_rect();
    ui::Control* name = text("Chance");
    ASSERT_NE(name, nullptr);
    EXPECT_GE(name->global_rect().pos.x, tag.pos.x + tag.size.x);
    // Once TUMBRA! has scored, the joker's tag comes and goes with the dice.
    s.used["yatzy"] = {500};
    for (int v : {3, 4}) {
        set_dice(run(), {v, v, v, v, v});
        rebuild();
        set_dice(run(), {1, 2, v, 5, 6});
        rebuild();
    }
    expect_fits("a Point played through");
}

TEST_P(PlayLayoutTest, TheNightOverviewAtItsFullestFits) {
    show_play([](tumbra::Run& r) {
        fullest(r);
        auto& s = r.s;
        s.phase = Phase::Select;
        s.blind = 2;
        s.blindState = {"done", "bonus", ""};
        s.pointScores = {100000, 900000};
        s.boss = "bouncer";  // the longest boss rule
        s.fx["restock"] = 1;
        s.fx["voucher"] = 1;
    });
    ASSERT_NE(named("boss_card"), nullptr);
    expect_fits("the Pit Boss up next, two tags waiting, three tricks and five charms");
}

// Even on the shortest phone five dice get a table tall enough to read them, and every box row
// keeps room for its name and value.
TEST_P(PlayLayoutTest, TheDiceAndTheBoxesBothHaveRoom) {
    show_play([](tumbra::Run& r) { r.s.tricks = {"up"}; });
    EXPECT_GE(named("dice")->size().y, 64.0f);
    EXPECT_GE(named("cell:chance")->size().y, 27.0f);
    expect_fits("five dice and a trick");
}

// The largest text size on the smallest phone packs the page tighter: at its fullest it still fits,
// the boss rule keeps to two lines and every box keeps the height of its text.
class LargeTextPlayLayout : public PlayFits {
  protected:
    LargeTextPlayLayout() : PlayFits({360, 640}) {}
    void before_start() override { meta->set_value("text_size", 130); }
};

TEST_F(LargeTextPlayLayout, ThePlayScreenAtItsFullestFits) {
    show_play(fullest_pit_boss);
    ASSERT_NE(named("rail_chip"), nullptr);
    expect_fits("the Ban, six dice, three tricks, the Rail and the Heat meter at 130 %");
    EXPECT_GE(named("dice")->size().y, 64.0f);
    const auto* cell = named("cell:chance");
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(cell->size().y, 24.0f);
}

// The boxes' names of a part of the card keep one size, smaller for all alike where the longest
// needs it, never one name smaller than its neighbours.
TEST_F(LargeTextPlayLayout, TheNamesOfAPartOfTheCardShareOneSize) {
    show_play(fullest_pit_boss);
    for (const auto& part :
         {std::vector<const char*>{"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"},
          std::vector<const char*>{"Chance", "Pair", "Two Pair", "Three of a Kind", "Small Straight",
                                   "Full House", "Large Straight", "Four of a Kind", "TUMBRA!"}}) {
        std::set<float> sizes;
        for (const char* name : part) {
            auto* label = dynamic_cast<ui::Label*>(text(name));
            ASSERT_NE(label, nullptr) << name;
            sizes.insert(label->font_size());
        }
        EXPECT_EQ(sizes.size(), 1u) << part.front() << "'s part of the card";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PlayLayoutTest,
                         ::testing::Values(glm::vec2(360, 640), glm::vec2(390, 844), glm::vec2(768, 1024)),
                         [](const ::testing::TestParamInfo<glm::vec2>& p) {
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
