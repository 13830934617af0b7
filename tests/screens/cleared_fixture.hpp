#pragma once
// The screens between Points on the null platform: a run set up on its Point cleared screen or
// in the Back Alley, with silent sound files for the outcomes the screens play (so the last
// effect heard can be checked) and the game's own resources for everything else.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/art.hpp"
#include "platform/resources.hpp"
#include "screen_fixture.hpp"
#include "session/set_up.hpp"
#include "silent_wav.hpp"

class BetweenPointsTest : public ScreenTest {
  protected:
    using ScreenTest::ScreenTest;

    void SetUp() override {
        sounds = std::filesystem::temp_directory_path() /
                 ("tumbra_between_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(::getpid()));
        std::filesystem::create_directories(sounds / "assets" / "audio");
        for (const char* name : {"bet_win", "bet_lose", "alley"})
            write_wav(sounds / "assets" / "audio" / (std::string(name) + ".wav"));
        art::install_art(
            std::make_unique<art::Art>([this, resources = platform::Resources::standard()](
                                           std::string_view rel) -> std::optional<std::filesystem::path> {
                if (rel.rfind("assets/audio/", 0) == 0) {
                    const auto p = sounds / std::string(rel);
                    if (std::filesystem::exists(p)) return p;
                    return std::nullopt;
                }
                return resources.find(rel);
            }));
        ScreenTest::SetUp();
    }
    void TearDown() override {
        game.reset();
        art::install_art(nullptr);
        std::filesystem::remove_all(sounds);
    }

    // A fresh run (seed 42, Night 1) on the cleared screen of Point b, paid `pay`; `change`
    // then sets up what the case needs.
    void show_cleared(int b, tumbra::Payout pay, const std::function<void(tumbra::Run&)>& change = {},
                      std::vector<std::string> locked = {}) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42, std::move(locked));
        auto& s = session::SetUp::run(game->session()).s;
        s.phase = Phase::Cleared;
        s.blind = b;
        for (int k = 0; k <= b; ++k) s.blindState[static_cast<std::size_t>(k)] = "done";
        s.score = session::SetUp::run(game->session()).pace();
        s.payout = pay;
        if (change) change(session::SetUp::run(game->session()));
        game->set_view(screens::View::Game);
        game->refresh();
        driver->settle();
    }
    // The Back Alley after Night 1, with that person met.
    void show_alley(const std::string& who, const std::function<void(tumbra::Run&)>& change = {}) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        auto& s = session::SetUp::run(game->session()).s;
        s.phase = Phase::Alley;
        s.blind = 2;
        s.blindState = {"done", "done", "done"};
        s.alley = tumbra::AlleyVisit{who};
        if (change) change(session::SetUp::run(game->session()));
        game->set_view(screens::View::Game);
        game->refresh();
        driver->settle();
    }
    tumbra::Run& run() { return session::SetUp::run(game->session()); }
    bool disabled(std::string_view name) {
        auto* b = dynamic_cast<ui::Button*>(named(name));
        return b && b->disabled();
    }
    void tap_target(const std::string& name) {
        ui::Control* c = game->marked(name);
        ASSERT_NE(c, nullptr) << "no target " << name;
        driver->tap(c);
        driver->advance(0.3f);
    }

    std::filesystem::path sounds;
};
