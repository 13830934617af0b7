// The runs remembered on screen: a run ended by its last score is in the history at once, even
// closed during its slam; the history's rows and pages, PLAY THIS SEED, the statistics; the chart's
// bars standing for the Points' cards; and the daily run's button on the title menu.
#include "meta/daily_run.hpp"
#include "play_fixture.hpp"
#include "rules/seed_code.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/run_chart.hpp"
#include "session/set_up.hpp"

namespace {

using screens::View;

// The last score of a run, and the profile as a game opened afresh reads it: the slam is still on.
struct FinalScore {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Chooses the score the run starts from: 0 when true, the whole target when false.
    bool short_of_target;
    bool won;
};

// PlayTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class FinalSlamTest : public PlayTest, public ::testing::WithParamInterface<FinalScore> {};

TEST_P(FinalSlamTest, TheRunIsInTheHistoryBeforeItsSlamIsOver) {
    const FinalScore& c = GetParam();
    tumbra::Int target = 0;
    show_play([&](tumbra::Run& r) {
        // Night and Point are set before target() is asked, so that both the score and the target
        // kept for later belong to the last Point of the last Night.
        r.s.ante = tumbra::Data::FINAL_ANTE;
        r.s.blind = 2;
        // With one hand left, the box scored below has to end the run, whichever way it goes.
        r.s.hands = 1;
        r.s.score = c.short_of_target ? 0 : r.target();
        target = r.target();
        set_dice(r, {6, 6, 6, 1, 2});
    });
    tap_box("n6");
    tap_box("n6");
    while (game->busy()) driver->advance(0.05f);
    const tumbra::Meta reopened(storage);  // the game is closed now
    // These runs come from a second Meta reading the same storage, so they show what was written
    // there and not what the running game holds in memory.
    const auto& runs = reopened.profile().history.runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].won, c.won);
    EXPECT_EQ(runs[0].night, tumbra::Data::FINAL_ANTE);
    EXPECT_EQ(runs[0].date, "2027-01-03");
    EXPECT_EQ(runs[0].card, run().s.score);
    // Stops the test here if no Night was kept, since back() on an empty vector is undefined.
    ASSERT_FALSE(runs[0].nights.empty());
    EXPECT_EQ(runs[0].nights.back().points.back().total, run().s.score) << "the last Point's card is in it";
    EXPECT_EQ(runs[0].target, target);
}

INSTANTIATE_TEST_SUITE_P(Ends, FinalSlamTest,
                         ::testing::Values(FinalScore{"HouseBeaten", false, true},
                                           FinalScore{"RunLost", true, false}),
                         [](const ::testing::TestParamInfo<FinalScore>& p) {
                             return std::string(p.param.name);
                         });

// A profile with two runs remembered: a loss on Night 2 (the newest) and a win.
class HistoryScreenTest : public ScreenTest {
  protected:
    void before_start() override {
        auto& h = meta->profile().history;
        tumbra::PastRun win;
        win.date = "2027-01-01";
        win.deal = {"tumbra", 2, "standard", 4242};
        win.won = true;
        win.night = 8;
        win.card = 52000;
        win.charms = {"echo"};
        // The order of these two calls matters: the run added last comes first in the list, so
        // run:0 is the loss and run:1 the win.
        tumbra::add_past_run(h, win);
        tumbra::add_past_run(h, loss());
    }
    // Tests call this again to work out the seed code and the bars they expect, so the figures are
    // written once.
    static tumbra::PastRun loss() {
        tumbra::PastRun r;
        r.date = "2027-01-02";
        r.deal = {"standard", 1, "crooked", 777};
        r.night = 2;
        r.cleared = 1;
        // Each pair is a card and its target, three to a Night. The last pair, 1,800 of 6,000,
        // must agree with card and target below.
        r.nights = {{1, {{100, 300}, {250, 600}, {900, 1000}}},
                    {2, {{500, 2000}, {1200, 4000}, {1800, 6000}}}};
        r.card = 1800;
        r.target = 6000;
        return r;
    }
    // Searches the control itself, then its children depth first, and returns the first chart
    // found or null. The control passed in must not be null.
    static screens::RunChart* chart_in(ui::Control* c) {
        if (auto* chart = dynamic_cast<screens::RunChart*>(c)) return chart;
        for (const auto& k : c->children())
            if (auto* found = chart_in(k.get())) return found;
        return nullptr;
    }
};

TEST_F(HistoryScreenTest, RowsOpenARunsPageAndItsSeedPlaysAgain) {
    game->go(View::Collection);
    tap("history");
    EXPECT_EQ(game->screen_id(), screens::ScreenId::History);
    EXPECT_TRUE(shows("LOST · NIGHT 2"));
    EXPECT_TRUE(shows("WON"));
    EXPECT_TRUE(shows("Standard Set · Felt · Crooked Table"));
    EXPECT_TRUE(shows("Card 52,000"));
    tap("run:0");
    EXPECT_TRUE(shows("2 JAN 2027"));
    EXPECT_TRUE(shows("Final card 1,800 / 6,000"));
    EXPECT_TRUE(shows("250 / 600")) << "every Point's card in figures";
    EXPECT_TRUE(shows("1,800 / 6,000"));
    EXPECT_TRUE(shows("NIGHTS CLEARED"));
    EXPECT_TRUE(shows("NO CHARMS"));
    // The code is worked out from the deal, so the page and later the dialog must both show this
    // very run's seed.
    const std::string code = tumbra::seed_code(loss().deal);
    EXPECT_TRUE(shows("SEED " + code));
    tap("BACK");
    EXPECT_TRUE(shows("LAST 2 RUNS")) << "BACK on a page returns to the list";
    tap("run:0");
    tap("play_seed");
    EXPECT_EQ(game->view(), View::Menu);
    EXPECT_TRUE(menu().seed_dialog) << "the seed dialog checks the deal and asks before a run is ended";
    // The code arrives already filled in, with nothing typed.
    EXPECT_EQ(menu().seed_text, code);
}

TEST_F(HistoryScreenTest, BackLeadsWhereTheHistoryWasOpenedFrom) {
    game->go(View::Collection);
    tap("history");
    tap("BACK");
    EXPECT_EQ(game->view(), View::Collection);
    // The second half opens the history from a run's end, so a BACK that always led to the
    // Collection would fail here.
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 42);
    session::SetUp::run(game->session()).s.phase = Phase::Over;
    game->go(View::Game);
    tap("history");
    EXPECT_EQ(game->view(), View::History);
    tap("BACK");
    EXPECT_EQ(game->screen_id(), screens::ScreenId::End);
}

// Each bar rises to its Point's card on its Night's own scale, and its gold tick stands at the
// Point's target; the Night lost is drawn red.
TEST_F(HistoryScreenTest, TheChartsBarsAreThePointsCards) {
    game->go(View::History);
    tap("run:0");
    screens::RunChart* chart = chart_in(game->screen_area());
    ASSERT_NE(chart, nullptr);
    // A fresh list holds only what this chart draws, so the commands can be sorted by colour
    // alone.
    gfx::DrawList list;
    const gfx::Rect area = chart->global_rect();
    chart->draw(list, area);
    std::vector<gfx::cmd::FillRect> bars, ticks;
    for (const auto& c : list.commands())
        if (const auto* r = std::get_if<gfx::cmd::FillRect>(&c)) {
            // Gold fills are ticks, brass ones are lines and are skipped, and whatever is left
            // counts as a bar. A fill in a new colour would be taken for a bar and break the count
            // of six.
            if (r->c[0] == screens::GOLD)
                ticks.push_back(*r);
            else if (r->c[0] != screens::BRASS_LINE)
                bars.push_back(*r);
        }
    const auto nights = loss().nights;
    ASSERT_EQ(bars.size(), 6u);
    ASSERT_EQ(ticks.size(), 6u);
    const float floor = area.end().y - screens::RunChart::LABELS;
    // The full height of a bar: from the floor above the labels up to 4 units below the chart's
    // top.
    const float span = floor - area.pos.y - 4;
    for (std::size_t n = 0; n < nights.size(); ++n) {
        // A Night's last target fills the whole span. On Night 2 that is 6,000, so the card of
        // 1,800 rises to 0.3 of it; on Night 1 it is 1,000, so 250 rises to a quarter and its tick
        // stands at 0.6.
        const double scale = static_cast<double>(nights[n].points.back().target);
        for (std::size_t k = 0; k < 3; ++k) {
            // Relies on the chart drawing its bars Night by Night and Point by Point: index 4 is
            // the second Point of Night 2.
            const auto& bar = bars[n * 3 + k];
            const auto& point = nights[n].points[k];
            EXPECT_NEAR(bar.rect.size.y, span * point.total / scale, 0.01) << n << ":" << k;
            EXPECT_NEAR(bar.rect.end().y, floor, 0.01);
            // The tick's top edge lies one unit above the height of the target, hence the 1.
            EXPECT_NEAR(ticks[n * 3 + k].rect.pos.y + 1, floor - span * point.target / scale, 0.01);
            EXPECT_EQ(bar.c[0] == screens::BOSS_CHIP, n == 1) << "only the Night lost is red";
        }
        if (n > 0) {
            // Compares a Night's first bar with the one drawn just before it, such as bar 3 with
            // bar 2, so Nights may not overlap.
            EXPECT_GT(bars[n * 3].rect.pos.x, bars[n * 3 - 1].rect.end().x) << "Night by Night";
        }
    }
}

TEST_F(HistoryScreenTest, TheStatisticsChartTheRuns) {
    game->go(View::Collection);
    tap("stats");
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Stats);
    // The figures follow from the two runs: the loss was at level 1 and the win at level 2, so
    // each level has one run.
    EXPECT_TRUE(shows("1 · 0 won")) << "Felt";
    EXPECT_TRUE(shows("1 · 1 won")) << "Bronze";
    EXPECT_TRUE(shows("52,000")) << "the Tumbra Set's best card";
    EXPECT_TRUE(shows("1 win")) << "the charm held at the win";
    tap("BACK");
    EXPECT_EQ(game->view(), View::Collection);
}

// Uses the plain fixture, so the two remembered runs are not in this profile.
TEST_F(ScreenTest, TheDailyRunsButtonStartsTodaysDealAndTicksOnceItIsDone) {
    ASSERT_TRUE(shows("DAILY RUN · 3 JAN"));
    tap("daily");
    ASSERT_TRUE(game->run());
    const tumbra::SeedDeal deal = tumbra::daily_deal(20821);
    const auto& s = game->run()->s;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((tumbra::SeedDeal{s.set, s.level, s.table, game->run()->rng.seed()}), deal);
    EXPECT_EQ(meta->profile().history.daily.tries, 1);
    // Ends the run without playing it: the phase is set and the end recorded by hand, which is
    // enough for the button to get its tick.
    session::SetUp::run(game->session()).s.phase = Phase::Over;
    meta->record_end(*game->run(), false);
    game->go(View::Menu);
    EXPECT_TRUE(shows("DAILY RUN · 3 JAN  ✓"));
    // Only the clock moves on; the refresh then has to work out the button's day again.
    platform->set_utc_day(20822);
    game->refresh();
    EXPECT_TRUE(shows("DAILY RUN · 4 JAN")) << "a new day";
}

}  // namespace
