// The keys to look at: the box cursor on the scorecard over each kind of box (open, best,
// selected, filled, scratched), on a die held by Enter, and the how-to's keys, at two phone sizes and a
// tablet's. Each shot checks that the cursor's frame is drawn, dark outside and light inside.
#include "screens/play/play_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"

namespace {

using platform::Key;

class KeysShots : public ScreenshotTest {
  protected:
    screens::PlayScreen& play() { return main().screen_as<screens::PlayScreen>(screens::ScreenId::Play); }
    void press(Key k) {
        main().key(k);
        frames(0.1f);
    }
    // Steps the cursor along the card to the box.
    void cursor_to(const std::string& box) {
        for (int i = 0; i < 15 && play().cursor() != box; ++i) press(Key::Right);
        ASSERT_EQ(play().cursor(), box);
    }
    void shoot_cursor(const std::string& what) {
        frames(0.6f);
        const gfx::Image image = draw(what);
        ui::Control* cell = main().marked("cell:" + play().cursor());
        ASSERT_NE(cell, nullptr);
        const gfx::Rect r = cell->global_rect();
        const float k = pixels_per_unit();
        const int y = static_cast<int>((r.pos.y + r.size.y / 2) * k);
        const gfx::Color dark = image.pixel(static_cast<int>((r.pos.x + 1.5f) * k), y);
        const gfx::Color light = image.pixel(static_cast<int>((r.pos.x + 4.0f) * k), y);
        EXPECT_LT(dark.r + dark.g + dark.b, 0.4f) << what;
        EXPECT_GT(light.r + light.g + light.b, 2.6f) << what;
    }
};

TEST_P(KeysShots, TheBoxCursorOnEveryKindOfBoxAndTheKeysPage) {
    auto& m = main();
    m.set_view(screens::View::Game);
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    auto& r = session::SetUp::run(m.session());
    r.start("standard", 1, 1234);
    r.play();
    const int faces[] = {3, 3, 5, 6, 3};
    for (std::size_t i = 0; i < r.s.dice.size(); ++i) r.s.dice[i].fi = faces[i] - 1, r.s.dice[i].v = faces[i];
    r.s.used["n3"] = {9};
    r.s.used["pair"] = {0};
    m.refresh();
    frames(1.5f);

    press(Key::Right);
    shoot_cursor("keys_cursor_open");
    cursor_to(play().model().best);
    shoot_cursor("keys_cursor_best");
    cursor_to("n4");
    press(Key::Enter);
    shoot_cursor("keys_cursor_selected");
    cursor_to("n3");
    shoot_cursor("keys_cursor_filled");
    cursor_to("pair");
    shoot_cursor("keys_cursor_scratched");
    // Up off the top of the card, onto the dice.
    cursor_to("n2");
    press(Key::Up);
    ASSERT_EQ(play().cursor(), "die:2");
    press(Key::Enter);
    frames(0.6f);
    draw("keys_cursor_die");

    press(Key::H);
    ASSERT_EQ(m.view(), screens::View::Howto);
    shoot("keys_howto");
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeysShots,
                         ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"},
                                           ShotSize{768, 1024, "tablet"}),
                         [](const ::testing::TestParamInfo<ShotSize>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
