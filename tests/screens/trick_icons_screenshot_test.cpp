// Screenshots of the tricks held, each on its own card of one size whatever its face, on the
// Night overview, at the foot of the build and in the Back Room, at a tall and a short phone size.
#include "screens/main.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"

namespace {

using TrickShots = ScreenshotTest;

// The control under c that shows the text or has the name.
ui::Control* find(ui::Control* c, std::string_view text) {
    if (c->text() == text || c->name == text) return c;
    for (const auto& child : c->children())
        if (auto* found = find(child.get(), text)) return found;
    return nullptr;
}

TEST_P(TrickShots, TricksOnTheNightAndTheBuild) {
    auto& m = main();
    session::SetUp::put(m.session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(m.session()).start("standard", 1, 4321);
    auto& s = session::SetUp::run(m.session()).s;
    s.relics = {{"sleeve", 0}};  // room for a third trick
    s.tricks = {"mirror", "dust", "up"};
    m.set_view(screens::View::Game);
    shoot("night_tricks");
    m.set_view(screens::View::Build);
    shoot("build_tricks", 5);
    // Down to the tricks.
    auto* scroll = m.active_scroll;
    ASSERT_NE(scroll, nullptr);
    auto* heading = find(scroll, "TRICKS");
    ASSERT_NE(heading, nullptr);
    scroll->set_scroll_v(scroll->scroll_v() + heading->global_rect().pos.y - scroll->global_rect().pos.y);
    shoot("build_tricks");

    // In the Back Room, the first trick held picked to sell.
    m.set_view(screens::View::Game);
    s.phase = Phase::Cleared;
    s.payout = tumbra::Payout{};
    session::SetUp::run(m.session()).collect();
    m.refresh();
    auto* own = dynamic_cast<ui::Button*>(find(m.screen_area(), "own:0"));
    ASSERT_NE(own, nullptr);
    own->on_pressed();
    shoot("shop_trick_picked");
}

TUMBRA_PHONE_SHOTS(TrickShots);

}  // namespace
