// Screenshots of the play screen drawn by the GL renderer on a hidden window (run under
// xvfb-run), at a tall and a short phone size: mid-turn with five and with six dice, with a
// split face and a Wild Face, under a boss rule, during a replay and as the box filled pops. Each is written
// to SCREENSHOT_DIR for a person to look at; the test checks that the dice were drawn and that no build
// shifted or overflowed the window.
#include "dice/dice_table.hpp"
#include "meta/meta.hpp"
#include "screens/play/play_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using PlayShots = ScreenshotTest;

void set_dice(tumbra::Run& r, std::vector<int> values) {
    for (std::size_t i = 0; i < r.s.dice.size() && i < values.size(); ++i) {
        r.s.dice[i].fi = values[i] - 1;
        r.s.dice[i].v = values[i];
        r.s.dice[i].held = false;
    }
}

TEST_P(PlayShots, TheTableUnderEveryLight) {
    auto& m = main();
    auto& play = m.screen_as<screens::PlayScreen>(screens::ScreenId::Play);
    auto snap = [&](const std::string& what) {
        const auto image = draw(what);
        // The dice are drawn: the middle of the table is not the plain felt.
        const gfx::Rect t = play.table()->global_rect();
        const glm::vec2 mid = (t.pos + t.size / 2.0f) * pixels_per_unit();
        const gfx::Color c = image.pixel(static_cast<int>(mid.x), static_cast<int>(mid.y));
        EXPECT_GT(c.r + c.g + c.b, 0.3f) << what;
    };
    // Each scene is entered anew (through the menu), so the layout check compares a scene only
    // with its own rebuilds; `choose` then picks on the screen as a player would.
    auto show = [&](const std::string& what, const std::function<void()>& choose = {}) {
        m.set_view(screens::View::Menu);
        m.refresh();
        m.set_view(screens::View::Game);
        m.refresh();
        frames(20.0f / 60);
        if (choose) choose();
        m.refresh();
        frames(1.0f);
        snap(what);
    };

    m.set_view(screens::View::Game);
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    auto& r = session::SetUp::run(m.session());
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
    frames(24.0f / 60);
    snap("play_replay");
    frames(5.0f);

    // The box just filled, caught early in its pop: it grows over the boxes around it.
    play.choices.just_filled = "three";
    m.refresh();
    play.choices.just_filled.clear();
    frames(4.0f / 60);
    snap("play_filled");

    // A replay under the high contrast palette.
    m.session().act(session::ToggleSetting{"contrast"});
    set_dice(r, {6, 6, 2, 4, 6});
    show("play_select_contrast", [&] { play.choices.selected = "chance"; });
    play._tap_category("chance");
    frames(24.0f / 60);
    snap("play_replay_contrast");
    frames(5.0f);
    m.session().act(session::ToggleSetting{"contrast"});
}

TUMBRA_PHONE_SHOTS(PlayShots);

}  // namespace
