// Screenshots of the play screen drawn by the GL renderer on a hidden window (run under
// xvfb-run), at a tall and a short phone size: mid-turn with five and with six dice, with a
// split face and a Wild Face, under a boss rule, and during a replay. Each is written to
// SCREENSHOT_DIR for a person to look at; the test checks that the dice were drawn and that no
// build shifted or overflowed the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.hpp"
#include "dice/dice_table.hpp"
#include "gfx/gl/renderer.hpp"
#include "meta/meta.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "screens/play/play_screen.hpp"

namespace {

namespace fs = std::filesystem;

struct Size {
    int w, h;
    const char* name;
};

class PlayShots : public ::testing::TestWithParam<Size> {};

void set_dice(tumbra::Run& r, std::vector<int> values) {
    for (std::size_t i = 0; i < r.s.dice.size() && i < values.size(); ++i) {
        r.s.dice[i].fi = values[i] - 1;
        r.s.dice[i].v = values[i];
        r.s.dice[i].held = false;
    }
}

TEST_P(PlayShots, TheTableUnderEveryLight) {
    const Size size = GetParam();
    auto p = platform::make_sdl_platform(
        {.title = "Tumbra screenshots", .window_size = {size.w, size.h}, .hidden = true});
    if (!p) {
        if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
        FAIL() << "no GL ES 3.0 window: run under xvfb-run, or set TUMBRA_NO_GL to skip";
    }
    const fs::path data = fs::temp_directory_path() / ("tumbra_play_shots_" + std::string(size.name));
    fs::remove_all(data);
    auto shader = p->resources().find("shaders/screen.frag");
    dice::clear_face_cache();  // face images of an earlier window's renderer are not this one's
    gfx::gl::Renderer renderer(gfx::gl::shader_files(shader ? shader->parent_path().string() : "shaders"));
    {
        app::GameApp game(*p, data, false);
        game.ui().resize({static_cast<float>(size.w), static_cast<float>(size.h)});
        auto& m = game.main();
        auto& play = m.screen_as<screens::PlayScreen>(screens::ScreenId::Play);
        fs::create_directories(SCREENSHOT_DIR);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) game.update(1.0 / 60.0);
        };
        auto shoot = [&](const std::string& what) {
            auto target = gfx::Texture::render_target(size.w, size.h);
            gfx::DrawList list;
            list.begin_target(target, gfx::BLACK);
            game.draw(list);
            list.end_target();
            renderer.draw(list, {p->drawable_size(), 1, 0});
            const std::string path = std::string(SCREENSHOT_DIR) + "/" + what + "_" + size.name + ".png";
            EXPECT_TRUE(renderer.screenshot(path, target.get())) << path;
            // The dice are drawn: the middle of the table is not the plain felt.
            const auto image = renderer.read_pixels(target.get());
            const gfx::Rect t = play.table()->global_rect();
            const gfx::Color c = image.pixel(static_cast<int>(t.pos.x + t.size.x / 2),
                                             static_cast<int>(t.pos.y + t.size.y / 2));
            EXPECT_GT(c.r + c.g + c.b, 0.3f) << what;
        };
        // Each scene is entered anew (through the menu), so the layout check compares a scene
        // only with its own rebuilds; `choose` then picks on the screen as a player would.
        auto show = [&](const std::string& what, const std::function<void()>& choose = {}) {
            m.set_view(screens::View::Menu);
            m.refresh();
            m.set_view(screens::View::Game);
            m.refresh();
            frames(20);
            if (choose) choose();
            m.refresh();
            frames(60);
            shoot(what);
        };

        m.set_view(screens::View::Game);
        m.run = std::make_unique<tumbra::Run>();
        auto& r = *m.run;
        r.start("standard", 1, 1234);
        r.play();
        r.s.relics = {{"echo", 0}, {"kindling", 0}, {"payroll", 0}};
        r.s.tricks = {"up", "mirror"};
        r.s.used["n3"] = {9};
        r.s.used["pair"] = {0};
        set_dice(r, {3, 3, 5, 6, 3});
        r.s.dice[1].held = true;
        r.s.rerollsUsed = 1, r.s.rerolls = 1;
        show("play_five", [&] { play.choices.selected = "three"; });

        r.s.dice.push_back(tumbra::Run::new_die());
        set_dice(r, {2, 3, 4, 5, 1, 6});
        show("play_six", [&] { play.choices.trick_sel = 0; });

        r.s.dice.pop_back();
        set_dice(r, {6, 6, 2, 4, 6});
        r.s.dice[2].split[1] = "load";  // the 2 also counts as 6
        r.s.dice[3].mods[3] = "wild";
        show("play_faces");

        r.s.blind = 2;
        r.s.boss = "miser";
        r.s.streak = 3;
        r.s.relics.push_back({"chain", 2});
        show("play_boss");

        // Mid-replay: the pad shows the box, the texts float, the chips fly.
        r.s.blind = 0;
        r.s.boss = "ban";
        show("play_select", [&] { play.choices.selected = "three"; });
        play._tap_category("three");
        frames(24);
        shoot("play_replay");
        frames(300);
        for (const auto& w : m.layout_checks().warnings()) ADD_FAILURE() << w;
    }
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Phones, PlayShots,
                         ::testing::Values(Size{390, 844, "tall"}, Size{360, 640, "short"}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
