// The bot holds toward a good box (what it keeps for a reroll, given the dice and the open
// boxes), and the summary of its runs tells what the play command promises.

#include "sim/bot.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/play_runs.hpp"

namespace tumbra::sim {
namespace {

struct KeepCase {
    std::vector<int> dice;
    std::vector<std::string> filled;  // boxes already filled this Night
    std::vector<bool> keep;
    std::string table = "standard";
};

TEST(Bot, KeepsTheDiceThatLeadToAGoodBox) {
    const std::vector<KeepCase> cases = {
        {{6, 6, 6, 2, 3}, {}, {true, true, true, false, false}},  // toward four or TUMBRA!
        {{1, 2, 3, 4, 6}, {}, {true, true, true, true, false}},   // toward a straight
        {{2, 3, 4, 4, 1}, {}, {true, true, true, false, true}},   // one die per number of the run
        {{5, 5, 2, 2, 6}, {}, {true, true, true, true, false}},   // two pairs toward Full House
        {{5, 5, 2, 2, 6},
         {"twopair", "full"},
         {true, true, false, false, false}},  // then only the higher pair
        {{1, 2, 3, 5, 5}, {"small", "large"}, {false, false, false, true, true}},  // no straight left to make
        {{1, 3, 5, 2, 6}, {"small", "large"}, {false, false, false, false, false}},
        // The Marked Card fills the card in order: Ones first, so the 1s are kept.
        {{1, 4, 4, 4, 1}, {}, {true, false, false, false, true}, "marked"},
    };
    for (const KeepCase& c : cases) {
        tumbra::Run run;
        run.start("standard", 1, 1, {}, c.table);
        run.play();
        for (std::size_t i = 0; i < c.dice.size(); ++i) {
            Die& die = run.s.dice[i];
            die.fi = c.dice[i] - 1;
            die.v = c.dice[i];
        }
        for (const std::string& box : c.filled) run.s.used[box] = {10};
        EXPECT_EQ(keep_plan(run), c.keep) << "dice " << ::testing::PrintToString(c.dice);
    }
}

TEST(Bot, TheSummaryTellsSpeedWinsNightsBestBoxMoneyAndUsage) {
    PlayOptions options;
    options.runs = 4;
    options.seed = 12;
    const Summary summary = play_runs(options);
    EXPECT_EQ(summary.runs, 4);
    Int nights = 0;
    for (const auto& [night, runs] : summary.nights) nights += runs;
    EXPECT_EQ(nights, 4);

    std::ostringstream text;
    print_summary(summary, text);
    for (const char* line : {"4 runs, set standard, level 1, table standard, seed 12",
                             "runs per second: ", "win rate: ", "Night reached: mean ",
                             "best box: ", "money at the end: mean $", "systems used", "  score: "})
        EXPECT_NE(text.str().find(line), std::string::npos) << line;

    std::ostringstream json_text;
    print_summary_json(summary, json_text);
    const auto j = nlohmann::json::parse(json_text.str());
    EXPECT_EQ(j["runs"], 4);
    EXPECT_EQ(j["usage"]["score"], summary.usage.at("score"));
    EXPECT_EQ(j["best"], summary.best);
}

}  // namespace
}  // namespace tumbra::sim
