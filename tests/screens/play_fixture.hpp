#pragma once
// The play screen of a run in its First Point, on the null platform.
#include <string>

#include "dice/dice_table.hpp"
#include "rules/data.hpp"
#include "screen_fixture.hpp"
#include "screens/play/play_screen.hpp"
#include "session/set_up.hpp"

class PlayTest : public ScreenTest {
  protected:
    using ScreenTest::ScreenTest;

    // A run of that seed in its First Point; `change` then sets up the state to test.
    void show_play(const std::function<void(tumbra::Run&)>& change = {}, tumbra::Int seed = 42) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, seed);
        session::SetUp::run(game->session()).play();
        if (change) change(session::SetUp::run(game->session()));
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
    }
    screens::PlayScreen& play() { return game->screen_as<screens::PlayScreen>(screens::ScreenId::Play); }
    screens::PlayChoices& choices() { return play().choices; }
    tumbra::Run& run() { return session::SetUp::run(game->session()); }

    // Sets the dice to these numbers (faces 1 to 6 in order, so face = number - 1).
    static void set_dice(tumbra::Run& r, std::vector<int> values) {
        for (std::size_t i = 0; i < r.s.dice.size() && i < values.size(); ++i) {
            r.s.dice[i].fi = values[i] - 1;
            r.s.dice[i].v = values[i];
        }
    }
    void tap_box(std::string_view box) { tap("box:" + std::string(box)); }
    void tap_die(int i) {
        ASSERT_LT(i, static_cast<int>(game->dice_nodes.size()));
        driver->tap(game->dice_nodes[static_cast<std::size_t>(i)]);
        driver->advance(0.3f);
    }
    // Long enough for any replay to end and the rules to score.
    void wait_replay() { driver->advance(4.0f); }
};
