// Screenshots of the title menu, its two dialogs and the Night overview at phone, narrow, tablet
// and desktop window sizes, drawn by the GL renderer on a hidden window (run under xvfb-run). Each is written
// to SCREENSHOT_DIR for a person to look at; the test checks that something was drawn and that
// no screen needed more width than the window.
#include <limits>

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using Screenshots = ScreenshotTest;

TEST_P(Screenshots, MenuDialogsAndNightOverview) {
    auto& m = main();
    auto& menu = m.screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices;
    session::SetUp::meta(m.session())
        .profile()
        .comps.insert(std::string(tumbra::Meta::feat_for("table:shortnight")->id));
    session::SetUp::meta(m.session()).profile().maxLevel = 2;
    shoot("menu");
    menu.table_dialog = true;
    shoot("table_dialog");
    menu.table_dialog = false;
    menu.pick_level = 2;
    m.set_view(screens::View::Game);
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 2, 1234);
    session::SetUp::run(m.session()).s.relics = {{"echo", 0}, {"kindling", 0}};
    session::SetUp::run(m.session()).s.tricks = {"wind"};
    shoot("night");
    m.set_view(screens::View::Menu);
    menu.play_dialog = true;
    shoot("resume_dialog");
    menu.play_dialog = false;
    m.set_view(screens::View::Game);
    session::SetUp::run(m.session()).s.blind = 2;
    session::SetUp::run(m.session()).s.blindState = {"done", "bonus", ""};
    session::SetUp::run(m.session()).s.pointScores = {180, 420};
    session::SetUp::run(m.session()).s.score = 420;
    shoot("night_boss");
    // Cash far out of range, then a debt with the warning of a save that failed; by way of the
    // menu, as a change of cash comes between two visits of the overview.
    m.set_view(screens::View::Menu);
    m.refresh();
    m.set_view(screens::View::Game);
    session::SetUp::run(m.session()).s.money = std::numeric_limits<tumbra::Int>::max();
    shoot("night_rich");
    session::SetUp::run(m.session()).s.money = -5;
    m.refresh();  // saves the debt
    m.set_view(screens::View::Menu);
    menu.play_dialog = true;
    m.toast(std::string(screens::Main::CANT_SAVE));
    shoot("resume_debt");
    menu.play_dialog = false;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshots,
                         ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"},
                                           ShotSize{272, 589, "narrow"}, ShotSize{768, 1024, "tablet"},
                                           ShotSize{1280, 800, "desktop"}),
                         [](const ::testing::TestParamInfo<ShotSize>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
