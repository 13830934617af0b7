// Screenshots of the run end (a win and a loss), the build with six dice and five charms, the
// collection and the settings, at a tall and a short phone size.
#include <fstream>

#include "meta/meta.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using EndShots = ScreenshotTest;

// All the shots come from one run whose state is changed in place, so their order matters: the
// loss still has the charms, dice and run figures set for the build and the win.
TEST_P(EndShots, RunEndBuildCollectionAndSettings) {
    auto& m = main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 3, 77);
    auto& s = session::SetUp::run(m.session()).s;
    s.relics = {{"echo", 0}, {"kindling", 0}, {"boxcars", 0}, {"snake", 0}, {"gambler", 0}};
    s.tricks = {"wind", "flip"};
    // The sixth die is copied before the first one's faces change, so it stays plain beside the
    // altered dice.
    s.dice.push_back(s.dice[0]);
    // Faces are counted from zero: index 2 is the 3, index 4 the 5.
    s.dice[0].split[2] = "load";
    s.dice[1].mods[4] = "wild";
    s.dice[2].mods[0] = "gold";
    s.dice[3].mods[5] = "glass";
    s.levels["full"] = 3;
    s.run.nights = 8, s.run.best = 5120, s.run.bestName = "Full House", s.run.stars = 11, s.run.tumbra = 2;
    m.set_view(screens::View::Build);
    shoot("build");
    m.set_view(screens::View::Game);
    s.phase = Phase::Won, s.ante = 8, s.blind = 2;
    session::SetUp::set_unlocked(m.session(), {"Difficulty: Gold", "The Loaded Set"});
    shoot("end_won");
    s.phase = Phase::Over, s.ante = 4, s.score = 3100;
    // The list is emptied so that the loss does not show what the win unlocked.
    session::SetUp::set_unlocked(m.session(), {});
    shoot("end_lost");
    m.set_view(screens::View::Collection);
    session::SetUp::meta(m.session()).discover("charm", "echo");
    session::SetUp::meta(m.session()).discover("boss", "taxman");
    shoot("collection");
    m.set_view(screens::View::Settings);
    shoot("settings");
    m.set_view(screens::View::Menu);
    auto& menu = m.screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices;
    menu.seed_dialog = true;
    // Eight letters and digits where a code has twelve, so the text in the field fits the error
    // under it.
    menu.seed_text = "7K2M-QX9D";
    menu.seed_error = "That isn't a seed code. A code has twelve letters and digits, like 7K2M-QX9D-A4TB.";
    shoot("seed_dialog");
}

TUMBRA_PHONE_SHOTS(EndShots);

// The title at a start that found both files damaged: what was kept aside is told there.
using KeptAsideShots = ScreenshotTest;

TEST_P(KeptAsideShots, TitleTellsWhatWasKeptAside) {
    game.reset();
    std::filesystem::create_directories(data);
    // Two kinds of damage: the run is valid JSON with a word where a number belongs, the profile
    // breaks off in the middle of a key.
    std::ofstream(data / "run.json") << R"({"S": {"ante": "one"}})";
    std::ofstream(data / "meta.json") << R"({"wins": 2, "comps": {"win": true}, "totals": {"runs": 5, "ni)";
    game = std::make_unique<app::GameApp>(*platform, false);
    shoot("title_kept_aside", 30);
    EXPECT_TRUE(std::filesystem::exists(data / "run.json.unreadable.1"));
    EXPECT_TRUE(std::filesystem::exists(data / "meta.json.unreadable.1"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptAsideShots,
                         ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"},
                                           ShotSize{768, 1024, "tablet"}),
                         [](const ::testing::TestParamInfo<ShotSize>& p) {
                             // GoogleTest adds this to the test's name, so each size needs its own
                             // name of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

}  // namespace
