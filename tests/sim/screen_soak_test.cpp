// The screen soak: the screen bot plays hundreds of whole runs through the real screens, with
// saves, restarts and damaged files between, and every check after every action must hold.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sim/screen_runs.hpp"

namespace tumbra::sim {
namespace {

#ifdef TUMBRA_SANITIZED
constexpr Int SCALE_DOWN = 40;  // the sanitizer build is many times slower
#else
constexpr Int SCALE_DOWN = 1;
#endif

std::string listed(const std::vector<ScreenFailure>& list) {
    std::string out;
    for (const auto& f : list) {
        out += "seed " + std::to_string(f.seed) + ": " + f.what + "\n  actions:";
        for (const auto& a : f.actions) out += " " + a + ";";
        out += "\n";
    }
    return out;
}

struct SoakCase {
    const char* set;
    int level;
    const char* table;
    Int runs;  // in the normal build
    glm::vec2 window;
    int text_size = 100;  // the player's text size, in percent
};

class ScreenSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(ScreenSoak, EveryCheckHoldsAfterEveryAction) {
    const SoakCase& c = GetParam();
    ScreenOptions o;
    o.runs = std::max<Int>(1, c.runs / SCALE_DOWN);
    o.seed = 1000;
    o.set = c.set;
    o.level = c.level;
    o.table = c.table;
    o.window = c.window;
    o.text_size = c.text_size;
    const ScreenSummary s = play_screen_runs(o);
    EXPECT_EQ(s.runs, o.runs);
    EXPECT_TRUE(s.failures.empty()) << listed(s.failures);
    EXPECT_EQ(s.cut, 0);
    // A screen that shifts, overflows, cuts a text in its box or leaves the window fails here, with
    // the taps that show it.
    EXPECT_TRUE(s.layout.empty()) << listed(s.layout);
    EXPECT_GT(s.visits.at("play"), 0);
    EXPECT_GT(s.actions, o.runs * 20);
}

INSTANTIATE_TEST_SUITE_P(Tables, ScreenSoak,
                         ::testing::Values(SoakCase{"standard", 1, "standard", 30, {390, 844}},
                                           SoakCase{"tumbra", 2, "shortnight", 16, {360, 640}},
                                           SoakCase{"heavy", 3, "crooked", 12, {390, 844}},
                                           SoakCase{"glass", 1, "blackjack", 12, {768, 1024}},
                                           SoakCase{"gambler", 2, "standard", 8, {1280, 800}},
                                           // The largest text on the smallest phone.
                                           SoakCase{"standard", 1, "standard", 12, {360, 640}, 130}),
                         [](const ::testing::TestParamInfo<SoakCase>& p) {
                             std::string name = std::string(p.param.set) + "_" + p.param.table + "_" +
                                                std::to_string(static_cast<int>(p.param.window.x));
                             if (p.param.text_size != 100)
                                 name += "_text" + std::to_string(p.param.text_size);
                             return name;
                         });

// Over enough runs the bot goes everywhere a player goes, restarts the program and finds its
// damaged files kept aside.
TEST(ScreenSoakReach, VisitsEveryScreenAndSurvivesDamagedFiles) {
    ScreenOptions o;
    o.runs = std::max<Int>(2, 40 / SCALE_DOWN);
    o.seed = 1;
    o.restart_chance = 0.01;
    o.damage_chance = 0.5;
    o.side_trip_chance = 0.03;
    const ScreenSummary s = play_screen_runs(o);
    EXPECT_TRUE(s.failures.empty()) << listed(s.failures);
    EXPECT_TRUE(s.layout.empty()) << listed(s.layout);
    EXPECT_EQ(s.tutorials, 1);
    EXPECT_GT(s.restarts, 0);
    EXPECT_GT(s.damaged, 0);
#ifndef TUMBRA_SANITIZED
    for (const char* screen : {"menu", "select", "play", "cleared", "shop", "pack", "alley", "end", "build",
                               "settings", "collection", "howto"})
        EXPECT_GT(s.visits.count(screen) ? s.visits.at(screen) : 0, 0) << screen;
#endif
}

}  // namespace
}  // namespace tumbra::sim
