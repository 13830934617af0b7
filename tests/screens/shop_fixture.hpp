#pragma once
// A run in the Back Room with a shop we know: a common and a free rare charm, a trick, a face
// pack, a ticket pack and a jumbo pack.
#include <functional>

#include "screen_fixture.hpp"
#include "session/set_up.hpp"

class ShopFixture : public ScreenTest {
  protected:
    using ScreenTest::ScreenTest;

    void open_shop(const std::function<void(tumbra::S&)>& change = {}) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        auto& run = session::SetUp::run(game->session());
        run.start("standard", 1, 42);
        auto& s = run.s;
        s.phase = Phase::Shop;
        s.money = 30;
        s.shop = {
            {"relic", "boxcars", 0, 5, false, false}, {"relic", "echo", 0, 0, false, true},
            {"trick", "up", 0, 2, false, false},      {"facepack", "", 3, 4, false, false},
            {"pack", "", 3, 4, false, false},         {"pack", "", 5, 6, false, false},
        };
        if (change) change(s);
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
    }
    const tumbra::S& state() { return game->run()->s; }
    std::string saved() { return game->run()->save_text(); }
    void tap_target(const std::string& name) {
        ui::Control* c = game->marked(name);
        ASSERT_NE(c, nullptr) << "no target " << name;
        driver->tap(c);
        driver->advance(0.3f);
    }
    bool disabled(std::string_view t) {
        auto* b = dynamic_cast<ui::Button*>(text(t));
        return b && b->disabled();
    }
};
