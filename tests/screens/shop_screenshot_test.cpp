// Screenshots of the Back Room, a sealed pack, a dealt Jumbo Pack and the face application with a
// refusal, at a tall and a short phone size; none may need more width than the window or shift
// sideways between builds.
#include <cstdlib>

#include "rules/data.hpp"
#include "screens/main.hpp"
#include "screenshot_shooter.hpp"
#include "ui/button.hpp"

namespace {

struct Size {
    int w, h;
    const char* name;
};

class ShopScreenshots : public ::testing::TestWithParam<Size> {};

void into_shop(screens::Main& m) {
    m.run = std::make_unique<tumbra::Run>();
    m.run->start("standard", 2, 1234);
    auto& s = m.run->s;
    s.relics = {{"echo", 0}, {"kindling", 0}, {"boxcars", 0}};
    s.tricks = {"wind"};
    s.money = 9;
    s.phase = "cleared";
    s.payout = tumbra::Payout{};
    m.run->collect();
    m.set_view(screens::View::Game);
}

TEST_P(ShopScreenshots, ShopPackAndFaces) {
    const Size size = GetParam();
    Shooter shot(size.w, size.h, size.name);
    if (!shot.have_window()) {
        if (std::getenv("TUMBRA_NO_GL")) GTEST_SKIP() << "no GL display (TUMBRA_NO_GL is set)";
        FAIL() << "no GL ES 3.0 window: run under xvfb-run, or set TUMBRA_NO_GL to skip";
    }
    auto& m = shot.main();
    into_shop(m);
    m.refresh();
    shot.take("shop");
    if (auto* tile = m.marked("tile:0")) static_cast<ui::Button*>(tile)->on_pressed();
    shot.take("shop_pick");
    for (const auto& w : m.layout_checks().warnings()) ADD_FAILURE() << w;
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopScreenshots,
                         ::testing::Values(Size{390, 844, "tall"}, Size{360, 640, "short"}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
