// Screenshots of the title menu, its two dialogs and the Night overview at phone, narrow, tablet
// and desktop window sizes, drawn by the GL renderer on a hidden window (run under xvfb-run). Each is written
// to SCREENSHOT_DIR for a person to look at; the test checks that something was drawn and that
// no screen needed more width than the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "app/game_app.hpp"
#include "gfx/gl/renderer.hpp"
#include "meta/meta.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "rules/data.hpp"
#include "screens/menu/menu_screen.hpp"

namespace {

namespace fs = std::filesystem;

struct Size {
    int w, h;
    const char* name;
};

class Screenshots : public ::testing::TestWithParam<Size> {};

TEST_P(Screenshots, MenuDialogsAndNightOverview) {
    const Size size = GetParam();
    auto p = platform::make_sdl_platform(
        {.title = "Tumbra screenshots", .window_size = {size.w, size.h}, .hidden = true});
    if (!p) {
        if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
        FAIL() << "no GL ES 3.0 window: run under xvfb-run, or set TUMBRA_NO_GL to skip";
    }
    const fs::path data = fs::temp_directory_path() / ("tumbra_shots_" + std::string(size.name));
    fs::remove_all(data);
    auto shader = p->resources().find("shaders/screen.frag");
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
    {
        app::GameApp game(*p, data, false);
        auto& m = game.main();
        auto& menu = m.screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices;
        m.meta().profile().comps.insert(std::string(tumbra::Meta::feat_for("table:shortnight")->id));
        m.meta().profile().maxLevel = 2;
        fs::create_directories(SCREENSHOT_DIR);

        auto shoot = [&](const std::string& what) {
            m.refresh();
            for (int i = 0; i < 40; ++i) game.update(1.0 / 60.0);
            // Drawn as the game draws it, in units that suit the window, into the back buffer.
            gfx::DrawList list;
            list.clear_color(gfx::BLACK);
            game.draw(list);
            renderer.draw(list, {p->drawable_size(), game.pixels_per_unit(), 0});
            const std::string path = std::string(SCREENSHOT_DIR) + "/" + what + "_" + size.name + ".png";
            EXPECT_TRUE(renderer.screenshot(path, nullptr, p->drawable_size())) << path;
            const auto image = renderer.read_pixels(nullptr, p->drawable_size());
            // The felt gradient lies behind every screen: a corner is never plain black.
            ASSERT_EQ(image.width(), size.w);
            const gfx::Color corner = image.pixel(2, size.h - 3);
            EXPECT_GT(corner.g, 0.02f) << what;
        };
        shoot("menu");
        menu.table_dialog = true;
        shoot("table_dialog");
        menu.table_dialog = false;
        menu.pick_level = 2;
        m.set_view(screens::View::Game);
        m.run = std::make_unique<tumbra::Run>();
        m.run->start("standard", 2, 1234);
        m.run->s.relics = {{"echo", 0}, {"kindling", 0}};
        m.run->s.tricks = {"wind"};
        shoot("night");
        m.set_view(screens::View::Menu);
        menu.play_dialog = true;
        shoot("resume_dialog");
        menu.play_dialog = false;
        m.set_view(screens::View::Game);
        m.run->s.blind = 2;
        m.run->s.blindState = {"done", "bonus", ""};
        m.run->s.pointScores = {180, 420};
        m.run->s.score = 420;
        shoot("night_boss");
        // Cash far out of range, then a debt with the warning of a save that failed; by way of the
        // menu, as a change of cash comes between two visits of the overview.
        m.set_view(screens::View::Menu);
        m.refresh();
        m.set_view(screens::View::Game);
        m.run->s.money = std::numeric_limits<tumbra::Int>::max();
        shoot("night_rich");
        m.run->s.money = -5;
        m.refresh();  // saves the debt
        m.set_view(screens::View::Menu);
        menu.play_dialog = true;
        m.toast(std::string(screens::Main::CANT_SAVE));
        shoot("resume_debt");
        menu.play_dialog = false;
        for (const auto& w : m.layout_checks().warnings()) ADD_FAILURE() << w;
    }
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Phones, Screenshots,
                         ::testing::Values(Size{390, 844, "tall"}, Size{360, 640, "short"},
                                           Size{272, 589, "narrow"}, Size{768, 1024, "tablet"},
                                           Size{1280, 800, "desktop"}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
