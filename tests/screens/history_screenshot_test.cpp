// The runs remembered, to look at: the title with the daily run, the history's list, a run's page
// with its chart, the statistics, and the run end's chart.
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/history/history_screen.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using screens::View;

// Cards that keep pace with their targets, give or take, Night by Night; the last Night of a loss
// falls short at its Pit Boss Point.
std::vector<tumbra::NightCards> cards(const tumbra::Run& run, tumbra::Int nights, bool lost, int salt) {
    // Nothing here is random: the same run, number of Nights and salt give the same cards, so the
    // charts look alike from one shoot to the next.
    std::vector<tumbra::NightCards> out;
    for (tumbra::Int n = 1; n <= nights; ++n) {
        tumbra::NightCards night{n, {}};
        for (int k = 0; k < 3; ++k) {
            const tumbra::Int target = run.target_of(n, k, "");
            // The swing goes from 0 to 8, so the factor goes from 0.90 to 1.38. With salt 3, the
            // first Point of Night 1 gives (7 + 0 + 3) % 9 = 1 and a card at 0.96 of its target;
            // from a swing of 2 up, the card beats it.
            const int swing = static_cast<int>((n * 7 + k * 5 + salt) % 9);
            double total = static_cast<double>(target) * (0.9 + 0.06 * swing);
            // Replaces the swing's total, which might have reached the target and made a lost run
            // look won.
            if (lost && n == nights && k == 2) total = static_cast<double>(target) * 0.82;
            night.points.push_back({static_cast<tumbra::Int>(total), target});
        }
        out.push_back(night);
    }
    return out;
}

class HistoryShots : public ScreenshotTest {
  protected:
    // Builds the past runs by arithmetic on i, so that sets, levels, lengths, charms and stars
    // vary without any play.
    void remember_runs() {
        auto& h = session::SetUp::meta(main().session()).profile().history;
        const char* sets[] = {"standard", "tumbra", "glass", "gambler", "heavy", "golden"};
        const char* charms[] = {"echo", "payday", "golden", "tripwire", "lucky", "headstart"};
        for (int i = 0; i < 14; ++i) {
            tumbra::Run run;
            // This run is never put in the session: it is started to supply the deal's table and
            // seed, and the targets that cards() asks for.
            run.start(sets[i % 6], 1 + i % 4, 1000 + i);
            // Runs 0, 5 and 10 reach Night 8 and count as won; the others end on Nights 1 to 7.
            // Run 12, for one, gives 1 + 36 % 7 = 2.
            const tumbra::Int nights = i % 5 == 0 ? 8 : 1 + (i * 3) % 7;
            tumbra::PastRun past;
            // One run a day, the last of them on day 20821, which is 2027-01-03.
            past.date = tumbra::day_text(20821 - 13 + i);
            past.deal = {run.s.set, run.s.level, run.s.table, run.rng.seed()};
            past.won = nights == 8;
            past.night = nights;
            past.cleared = past.won ? 8 : nights - 1;
            past.nights = cards(run, nights, !past.won, i);
            past.card = past.nights.back().points.back().total;
            past.target = past.nights.back().points.back().target;
            past.best = 400 + 97 * i;
            past.bestName = "Full House";
            for (int c = 0; c < 1 + i % 5; ++c) {
                const std::string id(charms[(i + c) % 6]);
                // An id the rules don't know is left out, so a run may hold fewer than 1 + i % 5
                // charms.
                if (tumbra::Data::relic(id)) past.charms.push_back(id);
            }
            past.stars = i % 6;
            past.scratches = i % 3;
            // Run 12 falls on day 20820, the same day as the daily record set after the loop.
            if (i == 12) past.daily = tumbra::DailyMark::first;
            tumbra::add_past_run(h, past);
        }
        h.daily.started = h.daily.done = 20821 - 1;
        h.daily.streak = 3;
        h.daily.best = tumbra::DailyBest{"2027-01-02", 6, false, 48210};
        session::SetUp::meta(main().session()).save();
    }
};

TEST_P(HistoryShots, TheRunsRemembered) {
    shoot("history_01_menu_daily");
    remember_runs();
    // remember_runs() leaves the daily run done on the day before; moving it on a day gives the
    // menu its done state.
    session::SetUp::meta(main().session()).profile().history.daily.done = 20821;
    main().go(View::Menu);
    shoot("history_02_menu_daily_done");
    session::SetUp::meta(main().session()).profile().maxLevel = 6;
    main().screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices.pick_level = 3;
    shoot("history_02b_menu_daily_silver");
    // Puts the level back after the shot that needed another one.
    main().screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices.pick_level = 1;
    main().go(View::History, View::Collection);
    shoot("history_03_list");
    auto& choices = main().screen_as<screens::HistoryScreen>(screens::ScreenId::History).choices;
    choices.open = 1;
    shoot("history_04_run_lost");
    choices.open = 0;
    // The loop doesn't stop at the first win, so the page opened is that of the last win in the
    // list.
    for (std::size_t i = 0; i < session::SetUp::meta(main().session()).profile().history.runs.size(); ++i)
        if (session::SetUp::meta(main().session()).profile().history.runs[i].won)
            choices.open = static_cast<int>(i);
    shoot("history_05_run_won");
    main().go(View::Stats, View::Collection);
    shoot("history_06_statistics");
    main().go(View::Collection);
    shoot("history_07_collection");

    // A run lost on Night 5, its cards followed as it went.
    session::SetUp::put(main().session(), std::make_unique<tumbra::Run>());
    tumbra::Run& run = session::SetUp::run(main().session());
    run.start("glass", 2, 31337);
    // The end is set by hand instead of played: Night 5, its third Point (blind counts from 0),
    // and the phase that makes the Game view show the run's end.
    run.s.ante = 5;
    run.s.blind = 2;
    run.s.phase = Phase::Over;
    run.s.score = 9000;
    auto& trail = session::SetUp::meta(main().session()).profile().history.trail;
    trail.deal = {run.s.set, run.s.level, run.s.table, run.rng.seed()};
    // The trail has the run's own deal and five Nights, the last card at 0.82 of its target.
    trail.nights = cards(run, 5, true, 3);
    main().go(View::Game);
    shoot("history_08_end_lost");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistoryShots,
                         ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"},
                                           ShotSize{768, 1024, "tablet"}),
                         [](const ::testing::TestParamInfo<ShotSize>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
