// Whole runs played without screens by a plain player: seeded runs to their loss, and a
// strong run to the win on Night 8 and on into endless. Every phase change must be one of
// the run's allowed moves, and a run reloaded from its saved form at every step must play
// on exactly as the original.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using Move = std::tuple<std::string, std::string, std::string>;  // from, operation, to

const std::set<Move>& allowed_moves() {
    static const std::set<Move> moves{
        {"select", "play", "play"},      {"play", "score", "play"},          {"play", "score", "cleared"},
        {"play", "score", "over"},       {"play", "score", "won"},           {"won", "go_endless", "cleared"},
        {"cleared", "collect", "shop"},  {"cleared", "skip_shop", "select"}, {"shop", "next_blind", "select"},
        {"shop", "next_blind", "alley"}, {"alley", "leave_alley", "select"},
    };
    return moves;
}

// The most common number showing, the higher one on a tie.
int most_common(const tumbra::Run& run) {
    std::array<int, 7> counts{};
    for (const Die& die : run.s.dice) ++counts[static_cast<std::size_t>(die.v)];
    int best = 6;
    for (int v = 6; v >= 1; --v)
        if (counts[static_cast<std::size_t>(v)] > counts[static_cast<std::size_t>(best)]) best = v;
    return best;
}

// Holds the most common number, rerolls while it may, then fills the open box worth most.
void play_turn(tumbra::Run& run) {
    while (run.can_reroll()) {
        const int keep = most_common(run);
        for (std::size_t i = 0; i < run.s.dice.size(); ++i) {
            if (run.s.dice[i].held == (run.s.dice[i].v == keep)) continue;
            ASSERT_TRUE(run.hold(static_cast<int>(i)));
        }
        if (!run.can_reroll()) break;
        ASSERT_TRUE(run.reroll());
    }
    std::string_view best;
    Int most = -1;
    for (const Data::Box& box : Data::CATS) {
        if (!run.scoreable(box.id)) continue;
        const Int total = run.evaluate(box.id).total;
        if (total <= most) continue;
        best = box.id;
        most = total;
    }
    ASSERT_FALSE(best.empty());
    ASSERT_TRUE(run.score(best).has_value());
}

// Plays a run by its phases; skips the shop for the tag every third Point.
struct Driver {
    std::function<void(tumbra::Run&)> at_select;  // a chance to patch the run between Points
    bool reload = false;                          // reload from the saved form at every step
    Int endless_nights = 0;                       // Nights to play past Night 8 after a win
    std::map<std::string, int> moves_seen;

    static bool skip(const tumbra::Run& run) { return (run.s.ante + run.s.blind) % 3 == 0; }

    // Plays until the run is lost, won (and not carried on), or past its endless Nights.
    std::string play(tumbra::Run& run) {
        for (int step = 0; step < 5000; ++step) {
            const std::string from(tumbra::phase_word(run.s.phase));
            const Int night = run.s.ante;
            std::string op;
            if (from == "over") return from;
            if (from == "won" && endless_nights == 0) return from;
            if (from == "select" && run.s.ante > Data::FINAL_ANTE + endless_nights) return "endless";
            if (from == "select") {
                if (at_select) at_select(run);
                op = "play";
                EXPECT_TRUE(run.play());
            } else if (from == "play") {
                op = "score";
                play_turn(run);
                // In the Pit Boss Point the turns left always match the open boxes.
                if (run.s.phase == Phase::Play && run.s.blind == 2) {
                    EXPECT_EQ(run.s.hands, run.open_boxes());
                }
            } else if (from == "cleared") {
                const bool skipping = run.s.blind < 2 && skip(run);
                op = skipping ? "skip_shop" : "collect";
                EXPECT_TRUE(skipping ? !run.skip_shop().empty() : run.collect());
            } else if (from == "shop") {
                op = "next_blind";
                EXPECT_TRUE(run.next_blind());
            } else if (from == "alley") {
                op = "leave_alley";  // this player walks past every deal
                run.leave_alley();
            } else if (from == "won") {
                op = "go_endless";
                EXPECT_TRUE(run.go_endless());
            } else {
                ADD_FAILURE() << "no way on from " << from;
                return from;
            }
            const std::string to(tumbra::phase_word(run.s.phase));
            const Move move{from, op, to};
            EXPECT_TRUE(allowed_moves().count(move)) << from << " --" << op << "-> " << to;
            EXPECT_GE(run.s.ante, night);
            ++moves_seen[op + " to " + to];
            if (reload) {
                tumbra::Run copy;
                EXPECT_TRUE(copy.from_save_text(run.save_text()));
                run = copy;
            }
        }
        ADD_FAILURE() << "the run never ended";
        return std::string(tumbra::phase_word(run.s.phase));
    }
};

// A run whose boxes stand at this level from the start, patched into its saved form.
tumbra::Run patched_run(Int seed, Int box_level, int level = 1, std::string_view table = "standard") {
    tumbra::Run run;
    run.start("standard", level, seed, {}, table);
    nlohmann::json save = run.to_save();
    for (auto& entry : save["S"]["levels"]) entry = box_level;
    EXPECT_TRUE(run.from_save(save));
    return run;
}

TEST(WholeRun, SeededRunsPlayToTheirLoss) {
    for (const Int seed : {1, 2, 3, 4, 5}) {
        for (const std::string_view table : {"standard", "shortnight", "marked", "oneshot"}) {
            // Stronger boxes carry a run further up the ladder before it falls.
            const Int box_level = seed * 3 - 2;
            tumbra::Run run = patched_run(seed, box_level, 1 + static_cast<int>(seed % 6), table);
            Driver driver;
            EXPECT_EQ(driver.play(run), "over") << "seed " << seed << " " << table;
            EXPECT_GE(run.s.pointScores.size(), 3u);
            EXPECT_LT(run.s.score, run.target());
            EXPECT_EQ(run.open_boxes(), 0);  // the lost Pit Boss Point closed the card
            EXPECT_EQ(run.s.phase, Phase::Over);
        }
    }
}

TEST(WholeRun, TheTutorialPlaysOnAsARun) {
    tumbra::Run run;
    run.start_tutorial();
    Driver driver;
    EXPECT_EQ(driver.play(run), "over");
    EXPECT_EQ(driver.moves_seen.count("next_blind to alley"), 0u);
}

tumbra::Run strong_run(Int seed) {
    return patched_run(seed, 60);
}

TEST(WholeRun, AStrongRunWinsNightEightAndPlaysOnIntoEndless) {
    tumbra::Run run = strong_run(11);
    Driver driver;
    driver.endless_nights = 3;
    driver.at_select = [](tumbra::Run& r) {
        if (r.s.endless)
            for (auto& [box, level] : r.s.levels) level = 2000;
    };
    EXPECT_EQ(driver.play(run), "endless");
    EXPECT_EQ(driver.moves_seen["score to won"], 1);
    EXPECT_EQ(driver.moves_seen["go_endless to cleared"], 1);
    EXPECT_EQ(driver.moves_seen["score to over"], 0);
    EXPECT_EQ(run.s.ante, 12);
    EXPECT_TRUE(run.s.endless);
    EXPECT_EQ(run.s.run.nights, 11);
    EXPECT_GE(driver.moves_seen["skip_shop to select"], 1);
    EXPECT_EQ(run.s.pastBosses.size(), 11u);
}

TEST(WholeRun, WithoutEndlessTheWinEndsTheRun) {
    tumbra::Run run = strong_run(12);
    Driver driver;
    EXPECT_EQ(driver.play(run), "won");
    EXPECT_EQ(run.s.ante, 8);
    EXPECT_EQ(run.s.blindState[2], "done");
    EXPECT_EQ(run.s.run.nights, 7);
}

TEST(WholeRun, AReloadedRunPlaysOnExactlyAsTheOriginal) {
    for (const Int seed : {21, 22}) {
        tumbra::Run kept = strong_run(seed);
        tumbra::Run reloaded = kept;
        Driver plain;
        Driver reloading;
        reloading.reload = true;
        EXPECT_EQ(plain.play(kept), "won");
        EXPECT_EQ(reloading.play(reloaded), "won");
        EXPECT_EQ(kept.save_text(), reloaded.save_text()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tumbra
