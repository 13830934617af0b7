// The soak: thousands of bot runs across sets, levels and tables, with the run checked
// after every action the bot makes: the saved form round-trips, a refused action changed
// nothing, the phase moved only along the run's phase table, Points only went forward,
// and the limits of the run hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "rules/data.hpp"
#include "sim/play_runs.hpp"

namespace tumbra::sim {
namespace {

#ifdef TUMBRA_SANITIZED
constexpr Int DEFAULT_RUNS = 96;  // the sanitizer build is many times slower
#else
constexpr Int DEFAULT_RUNS = 2000;
#endif

// TUMBRA_SOAK_RUNS sets the whole soak's run count, shared out over the tables.
Int soak_runs() {
    if (const char* text = std::getenv("TUMBRA_SOAK_RUNS")) return std::max(1L, std::atol(text));
    return DEFAULT_RUNS;
}

struct Move {
    std::string_view from, action, to;
};

// Every way the phase may move, and the operation that moves it.
constexpr Move PHASE_MOVES[] = {
    {"select", "play", "play"},         {"play", "score", "cleared"},
    {"play", "score", "over"},          {"play", "score", "won"},
    {"won", "go_endless", "cleared"},   {"cleared", "collect", "shop"},
    {"cleared", "skip_shop", "select"}, {"shop", "next_blind", "alley"},
    {"shop", "next_blind", "select"},   {"alley", "alley_choose", "select"},
    {"alley", "leave_alley", "select"},
};

bool allowed_move(Phase from, std::string_view action, Phase to) {
    return std::any_of(std::begin(PHASE_MOVES), std::end(PHASE_MOVES), [&](const Move& m) {
        return m.from == phase_word(from) && m.action == action && m.to == phase_word(to);
    });
}

// Checks one run after every action; the first fault of a run is reported with its context.
class SoakChecker {
  public:
    explicit SoakChecker(std::string name) : name_(std::move(name)) {}

    void begin(const Run& run) {
        last_ = run.s;
        last_rng_ = run.rng.state();
        select_at_ = {run.s.ante, run.s.blind};
        last_splits_ = run.split_count();
        failed_ = false;
    }

    void check(const Run& run, std::string_view action, bool done) {
        if (failed_) return;
        ++actions_;
        const std::string where =
            name_ + " after " + std::string(action) + " (action " + std::to_string(actions_) + ")";
        const S& s = run.s;

        Run copy;
        expect(copy.from_save_text(run.save_text()), where, "the saved form does not load");
        expect(copy.s == s && copy.rng.state() == run.rng.state(), where,
               "the saved form does not round-trip");
        // The reloaded copy evaluates from a cold cache: a field that the cache of the live run
        // forgot to watch shows here instead of going stale.
        for (const Data::Box& box : Data::CATS)
            expect(copy.evaluate(box.id) == run.evaluate(box.id), where,
                   std::string("the cached evaluation of ") + std::string(box.id) + " is stale");
        if (!done)
            expect(s == last_ && run.rng.state() == last_rng_, where, "a refused action changed the run");

        if (s.phase != last_.phase)
            expect(allowed_move(last_.phase, action, s.phase), where,
                   "the phase moved from " + std::string(phase_word(last_.phase)) + " to " +
                       std::string(phase_word(s.phase)));
        const std::tuple<Int, int> at{s.ante, s.blind};
        expect(at >= std::tuple<Int, int>{last_.ante, last_.blind}, where, "the run went back a Point");
        if (s.phase == Phase::Select && last_.phase != Phase::Select) {
            expect(at > select_at_, where, "a Point was repeated");
            select_at_ = at;
        }

        expect(static_cast<std::size_t>(s.phase) < PHASE_WORDS.size(), where,
               "unknown phase " + std::to_string(static_cast<int>(s.phase)));
        expect(s.blind >= 0 && s.blind <= 2 && s.ante >= 1, where, "Point or Night out of range");
        expect(s.level >= 1 && s.level <= 6, where, "level out of range");
        expect(s.relics.size() <= static_cast<std::size_t>(Data::MAX_RELICS), where,
               "more than MAX_RELICS charms");
        // Selling the Sleeve leaves a third trick in hand, but no trick comes in past the limit.
        expect(s.tricks.size() <= static_cast<std::size_t>(Data::MAX_TRICKS) + 1, where, "too many tricks");
        if (s.tricks.size() > last_.tricks.size())
            expect(static_cast<Int>(s.tricks.size()) <= run.max_tricks(), where,
                   "more than max_tricks tricks");
        expect(s.dice.size() >= 5 && s.dice.size() <= static_cast<std::size_t>(Data::MAX_DICE), where,
               "dice count out of range");
        for (const Die& die : s.dice)
            expect(die.fi >= 0 && die.fi <= 5 && die.v == die.faces[static_cast<std::size_t>(die.fi)], where,
                   "a die shows another number than its up face");
        expect(run.wild_count() <= Run::MAX_WILDS, where, "more than MAX_WILDS Wild Faces");
        for (const Die& die : s.dice)
            expect(std::count(die.mods.begin(), die.mods.end(), "wild") <= 1, where,
                   "two Wild Faces on one die");
        // The Crooked Table starts with more split faces than the limit; no split is added past it.
        if (run.split_count() > last_splits_)
            expect(run.split_count() <= Run::MAX_SPLITS, where, "more than MAX_SPLITS split faces");
        last_splits_ = run.split_count();
        // Only a wager placed before the pay is collected takes the money below $0.
        expect(s.money >= 0 || s.phase == Phase::Cleared, where, "money below $0");
        expect(s.rerolls >= 0 && s.hands >= 0 && s.score >= 0, where, "a negative count");
        for (const std::string& state : s.blindState)
            expect(state.empty() || state == "done" || state == "bonus", where,
                   "unknown Point state " + state);
        if (s.phase == Phase::Play) {
            expect(s.hands >= 1, where, "a turn in play with no turn left");
            // In the Pit Boss Point every open box has its turn.
            if (s.blind == 2)
                expect(s.hands == run.open_boxes(), where, "turns left differ from the open boxes");
        }
        expect(s.pack.empty() || s.phase == Phase::Shop, where, "an open pack outside the shop");
        expect(s.pending.empty() || s.phase == Phase::Shop || s.phase == Phase::Alley, where,
               "a face waiting outside the shop and the Back Alley");

        last_ = s;
        last_rng_ = run.rng.state();
    }

    Int actions() const { return actions_; }

  private:
    void expect(bool ok, const std::string& where, const std::string& fault) {
        if (ok || failed_) return;
        failed_ = true;
        ADD_FAILURE() << where << ": " << fault;
    }

    std::string name_;
    S last_;
    std::uint64_t last_rng_ = 0;
    std::tuple<Int, int> select_at_{};
    Int last_splits_ = 0;
    bool failed_ = false;
    Int actions_ = 0;
};

class Soak : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Soak, EveryActionKeepsTheRunSound) {
    const std::string_view table = GetParam();
    const std::size_t table_index = static_cast<std::size_t>(
        std::find(Data::TABLE_ORDER.begin(), Data::TABLE_ORDER.end(), table) - Data::TABLE_ORDER.begin());
    const Int runs = std::max<Int>(1, soak_runs() / static_cast<Int>(Data::TABLE_ORDER.size()));
    Usage usage;
    Int stuck = 0;
    for (Int i = 0; i < runs; ++i) {
        const std::string_view set = Data::SET_ORDER[static_cast<std::size_t>(i) % Data::SET_ORDER.size()];
        const int level = 1 + static_cast<int>((i / static_cast<Int>(Data::SET_ORDER.size())) % 6);
        const Int seed = 1000 * static_cast<Int>(table_index) + i;
        SoakChecker checker(std::string(table) + " " + std::string(set) + " level " + std::to_string(level) +
                            " seed " + std::to_string(seed));
        tumbra::Run run;
        run.start(set, level, seed, {}, table);
        checker.begin(run);
        Bot bot(static_cast<std::uint64_t>(seed));
        const RunRecord record = bot.play(run, [&](const tumbra::Run& r, std::string_view action, bool done) {
            checker.check(r, action, done);
        });
        stuck += record.stuck ? 1 : 0;
        EXPECT_TRUE(run.s.phase == Phase::Over || record.won || record.cut)
            << "seed " << seed << " ended in " << run.s.phase;
    }
    EXPECT_EQ(stuck, 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, Soak,
                         ::testing::ValuesIn(Data::TABLE_ORDER.begin(), Data::TABLE_ORDER.end()),
                         [](const auto& param_info) { return std::string(param_info.param); });

TEST(Soak, TheTutorialRunPlaysOnLikeAnyOther) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SoakChecker checker("tutorial, bot seed " + std::to_string(seed));
        tumbra::Run run;
        run.start_tutorial();
        checker.begin(run);
        Bot bot(seed);
        const RunRecord record = bot.play(run, [&](const tumbra::Run& r, std::string_view action, bool done) {
            checker.check(r, action, done);
        });
        EXPECT_FALSE(record.stuck);
        EXPECT_EQ(bot.usage().count("alley_choose") + bot.usage().count("leave_alley"), 0u)
            << "the Back Alley never comes in the tutorial";
    }
}

TEST(Soak, TheBotUsesEverySystem) {
    // The Golden Set on the Short Night wins often enough to reach the endless Nights.
    PlayOptions options;
    options.runs = 60;
    options.set = "golden";
    options.table = "shortnight";
    const Summary summary = play_runs(options);
    for (const char* kind :
         {"hold",         "reroll",      "score",         "scratch",         "use_trick",     "use_box_trick",
          "buy charm",    "buy trick",   "buy face pack", "buy ticket pack", "choose_ticket", "apply_face",
          "restock",      "sell",        "move_left",     "sell_trick",      "skip_shop",     "place_rail",
          "alley_choose", "leave_alley", "go_endless"})
        EXPECT_GT(summary.usage.count(kind) ? summary.usage.at(kind) : 0, 0) << kind;
    EXPECT_GT(summary.wins, 0);
    EXPECT_EQ(summary.stuck, 0);
}

TEST(Soak, TheSameSeedPlaysTheSameRuns) {
    PlayOptions options;
    options.runs = 5;
    options.table = "crooked";
    std::vector<std::string> first, second;
    for (auto* saves : {&first, &second}) {
        play_runs(options, [saves](const tumbra::Run& run, std::string_view, bool) {
            if (run.s.phase == Phase::Over || run.s.phase == Phase::Won) saves->push_back(run.save_text());
        });
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace tumbra::sim
