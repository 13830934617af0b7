// The saved form: exact round trips with identical future draws, old saves mended,
// and bad saves refused without touching the run.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "rules/data.hpp"
#include "rules/saturating.hpp"
#include "rules/saved_records.hpp"
#include "run_fixtures.hpp"

namespace tumbra {
namespace {

using nlohmann::json;

// Fills the run with the kind of state play leaves behind, every optional key included
// for some seeds, and advances its generator.
void scramble(tumbra::Run& run, unsigned seed) {
    // std::mt19937 gives a sequence fixed by the standard and is separate from the run's
    // generator, so the run's own draws are moved on by the last loop alone.
    std::mt19937 r(seed);
    // n(hi) gives 0 to hi - 1, so it can index an array of hi entries; n(60) - 10 below also
    // yields debts, down to -10.
    const auto n = [&](int hi) { return static_cast<Int>(r() % static_cast<unsigned>(hi)); };
    const auto coin = [&] { return r() % 2 == 0; };
    S& s = run.s;
    static const char* phases[] = {"select", "play", "cleared", "shop", "alley", "over", "won"};
    // n(7) must match the seven words above; a new phase needs both changed.
    s.phase = tumbra::phase_named(phases[n(7)]).value();
    s.ante = 1 + n(12);
    s.blind = static_cast<int>(n(3));
    // About half the scores are multiplied, up to as much as 99,999,900,000, past what 32 bits
    // hold.
    s.score = n(1000000) * (coin() ? 1 : 100000);
    s.money = n(60) - 10;
    s.hands = n(6);
    s.rerolls = n(3);
    s.rerollsUsed = n(3);
    s.pointTurn = n(5);
    s.blindState = {"done", coin() ? "bonus" : "", ""};
    s.pointScores = {n(5000), n(9000)};
    s.pastBosses = {"snake", "pit"};
    for (const Data::Box& box : Data::CATS) {
        if (coin()) s.used[std::string(box.id)] = {n(900), 0};
        if (coin()) s.levels[std::string(box.id)] = 1 + n(5);
        if (n(4) == 0) s.encore[std::string(box.id)] = n(3);
        if (n(6) == 0) s.stats[std::string(box.id)] = n(9);
    }
    s.fx = {{"voucher", n(2)}, {"rare", n(2)}};
    for (Die& die : s.dice) {
        die.fi = static_cast<int>(n(6));
        die.v = die.faces[static_cast<std::size_t>(die.fi)];
        die.held = coin();
        die.rr = coin();
        if (coin()) die.mods[static_cast<std::size_t>(n(6))] = "gold";
        if (coin()) die.split[static_cast<std::size_t>(n(6))] = "bridge";
    }
    s.relics = {{"edge", n(4)}, {"snow", n(30)}};
    s.tricks = {"up", "flip"};
    s.shop = {{"relic", "boxcars", 0, 5, coin(), false},
              {"pack", "", 5, 6, false, false},
              {"relic", "echo", 0, 0, false, true}};
    s.pack = {{"level", "large", ""}, {"face", "", "glass"}};
    s.run.best = n(100000);
    s.run.bestName = "Full House";
    // The later keys are set together or not at all, so both forms of a save are tried: with the
    // optional records and without them. The fractions 2.5 and 1.9 check that reals come back
    // exactly.
    if (coin()) {
        s.run.straights = n(6);
        s.run.betsWon = n(3);
        s.run.pts = IdMap<Int>{{"points", n(9)}, {"tumbra", n(2)}};
        s.streak = n(12);
        s.spotted = coin();
        s.weightedUsed = coin();
        s.last = LastScore{"Pair", "pair", 40, 2.5, 100, false, n(3), {4, 4}};
        s.pt = PointTally{n(2), coin(), coin(), n(3)};
        s.payout = Payout{7, n(5), coin(), n(5), std::string("flawless"), 5, 14, coin()};
        s.spent = n(20);
        s.spentLast = n(20);
        s.rail = RailWager{"ahead", 5, 1.9, s.ante, 1};
        s.railNight = s.ante;
        s.alley = AlleyVisit{"shark"};
        s.loan = 15;
        s.loanDue = s.ante + 1;
        s.loanNote = "The Loan Shark took his $15";
        s.pending = "load";
    }
    // Spends 0 to 39 draws, so the saved state can be anywhere along that stretch and not just
    // where the start left it.
    for (int i = n(40); i > 0; --i) run.rnd(6);
}

// A copy of a saved run in which every number has become a double, as some JSON readers do.
json as_doubles(const json& j) {
    if (j.is_object()) {
        json out = json::object();
        for (const auto& [key, value] : j.items()) out[key] = as_doubles(value);
        return out;
    }
    if (j.is_array()) {
        json out = json::array();
        for (const json& value : j) out.push_back(as_doubles(value));
        return out;
    }
    // is_number is true for integers and reals, not for booleans, which pass through unchanged
    // with strings and nulls. Whole numbers above 2^53 may be rounded here.
    if (j.is_number()) return json(j.get<double>());
    return j;
}

// The two runs draw alike from here on, through every kind of draw.
void expect_same_future(tumbra::Run& a, tumbra::Run& b) {
    // Both runs are advanced, so callers that compare them afterwards compare the states after
    // these draws. A failed ASSERT leaves this helper, not the test that called it.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(a.rnd(6), b.rnd(6));
        ASSERT_EQ(a.rnd(1000003), b.rnd(1000003));
        ASSERT_EQ(a.rnd_real(), b.rnd_real());
    }
    ASSERT_EQ(a._pick_tags(), b._pick_tags());
    // These draws depend on more than the generator, such as the Night and what is locked, so they
    // also compare restored state.
    ASSERT_EQ(a.boss_for(a.s.ante + 1, {a.s.boss}), b.boss_for(b.s.ante + 1, {b.s.boss}));
    ASSERT_EQ(a._pick_ban(), b._pick_ban());
}

tumbra::Run reloaded(const std::string& text) {
    tumbra::Run copy;
    // EXPECT, since a fatal ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(copy.from_save_text(text));
    return copy;
}

TEST(SavedForm, RoundTripKeepsTheRunAndItsDraws) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        tumbra::Run run;
        const Data::DiceSet& set = Data::SETS[seed % Data::SETS.size()];
        const Data::Table& table = Data::TABLES[seed % Data::TABLES.size()];
        // Every seventh seed is a tutorial, which brings a script; every third stays as it
        // started, so unplayed runs are covered too.
        if (seed % 7 == 0)
            run.start_tutorial();
        else
            run.start(set.id, 1 + static_cast<int>(seed % 6), seed, {"charm:echo"}, table.id);
        if (seed % 3 != 0) scramble(run, seed);
        const std::string text = run.save_text();
        tumbra::Run copy = reloaded(text);
        // Text against text comes first: it shows that saving what was loaded adds and loses
        // nothing. The comparison of S leaves out the generator, so its seed is checked on its own
        // and its state by the draws.
        ASSERT_EQ(copy.save_text(), text) << seed;
        EXPECT_EQ(copy.s, run.s) << seed;
        EXPECT_EQ(copy.rng.seed(), run.rng.seed());
        expect_same_future(run, copy);
        ASSERT_EQ(copy.save_text(), run.save_text()) << seed;
    }
}

// run.json keeps each phase as its word, whatever the game holds in memory.
TEST(SavedForm, EachPhaseIsSavedAsItsWord) {
    const std::pair<Phase, const char*> words[] = {
        {Phase::Select, "select"}, {Phase::Play, "play"}, {Phase::Cleared, "cleared"}, {Phase::Shop, "shop"},
        {Phase::Alley, "alley"},   {Phase::Over, "over"}, {Phase::Won, "won"},
    };
    for (const auto& [phase, word] : words) {
        tumbra::Run run;
        run.start("standard", 1, 4);
        run.s.phase = phase;
        const std::string text = run.save_text();
        EXPECT_NE(text.find(std::string("\"phase\":\"") + word + "\""), std::string::npos) << word;
        tumbra::Run back;
        ASSERT_TRUE(back.from_save_text(text)) << word;
        EXPECT_EQ(back.s.phase, phase) << word;
    }
}

TEST(SavedForm, NumbersReadBackAsRealsLoseNothing) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, static_cast<Int>(seed) * 7919);
        scramble(run, seed);
        run.s.score %= 1000000000;  // exact as a double
        tumbra::Run copy;
        ASSERT_TRUE(copy.from_save(as_doubles(run.to_save()))) << seed;
        // (A JSON value keeps its keys sorted, the fill counts' too; the text keeps their order.)
        EXPECT_EQ(copy.to_save(), run.to_save()) << seed;
        expect_same_future(run, copy);
    }
}

// Saved runs written along bot runs of every set and table before the saved form was read
// and written through one field list per record: each reads back and writes the very same
// text.
TEST(SavedForm, AFixedCorpusOfSavedRunsComesBackByteForByte) {
    std::ifstream in(TUMBRA_SAVED_RUNS);
    ASSERT_TRUE(in) << TUMBRA_SAVED_RUNS;
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        tumbra::Run run;
        ASSERT_TRUE(run.from_save_text(line)) << "saved run " << count;
        EXPECT_EQ(run.save_text(), line) << "saved run " << count;
        tumbra::Run through_json;
        ASSERT_TRUE(through_json.from_save(json::parse(line))) << "saved run " << count;
        EXPECT_EQ(through_json.to_save(), json::parse(line)) << "saved run " << count;
    }
    // An emptied or cut corpus would pass the loop with little checked; the count catches that.
    EXPECT_GT(count, 50);
}

TEST(SavedForm, SixtyFourBitTotalsSurvive) {
    tumbra::Run run;
    run.start("standard", 1, 1);
    run.s.score = INT_HIGH;
    run.s.money = INT_LOW;
    // Int{1} makes the shift happen in Int, as shifting a 32-bit int by 40 is undefined. The
    // result, 1,099,511,627,779, needs more than 32 bits.
    run.s.run.best = (Int{1} << 40) + 3;
    tumbra::Run copy = reloaded(run.save_text());
    EXPECT_EQ(copy.s.score, INT_HIGH);
    EXPECT_EQ(copy.s.money, INT_LOW);
    EXPECT_EQ(copy.s.run.best, (Int{1} << 40) + 3);
}

TEST(SavedForm, KeysCreatedLaterStayAbsent) {
    tumbra::Run run;
    run.start("standard", 1, 2);
    const json saved = run.to_save()["S"];
    // These keys come into being during play or the tutorial; a plain start must not write them,
    // not even as null or zero.
    for (const char* key :
         {"spotted", "weightedUsed", "streak", "pt", "spent", "spentLast", "rail", "railNight", "alley",
          "loan", "loanDue", "loanNote", "tutorial", "tstep", "script"})
        EXPECT_FALSE(saved.contains(key)) << key;
    EXPECT_FALSE(saved["run"].contains("straights"));
    EXPECT_FALSE(saved["run"].contains("betsWon"));
    EXPECT_FALSE(saved["run"].contains("pts"));
    // last and payout differ from the keys above: with nothing to tell they're written as empty
    // objects, not left out.
    EXPECT_EQ(saved["last"], json::object());
    EXPECT_EQ(saved["payout"], json::object());
    tumbra::Run copy = reloaded(run.save_text());
    EXPECT_FALSE(copy.s.tutorial.has_value());
    // An absent railNight stands for -1, which matches no Night, since they count from 1.
    EXPECT_EQ(copy.s.railNight.value_or(S::NO_RAIL_NIGHT), -1);
}

// ---- Old saves -----------------------------------------------------------------

class OldSave : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each TEST_F, so the edits one test makes to save aren't
    // seen by the next. Within a test they add up.
    void SetUp() override {
        run.start("standard", 1, 11);
        save = run.to_save();
    }

    json& state() { return save["S"]; }

    tumbra::Run run;
    json save;
};

TEST_F(OldSave, DiceWithoutSplitsGetPlainOnes) {
    for (json& die : state()["dice"]) die.erase("split");
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save(save));
    for (const Die& die : copy.s.dice)
        for (const std::string& kind : die.split) EXPECT_EQ(kind, "");
    // A plain start has no splits, so filling in empty ones gives back exactly the text of the
    // untouched run.
    EXPECT_EQ(copy.save_text(), run.save_text());
}

TEST_F(OldSave, MissingBanPickIsDrawnOnlyBeforeThePitBossPoint) {
    // blind is the Point's index, with the Pit Boss at 2: a missing box costs one draw at 0 and 1,
    // and at 2 it stays empty and the generator is left alone.
    for (int blind : {0, 1, 2}) {
        state()["boss"] = "ban";
        state()["blind"] = blind;
        state().erase("banPick");
        tumbra::Run copy;
        ASSERT_TRUE(copy.from_save(save));
        // The generator as it was saved, before any mending, to count from. The seed is set first
        // because seeding resets the state.
        Rng restored;
        restored.seed(save["seed"].get<Int>());
        restored.set_state(save["rng"].get<std::uint64_t>());
        if (blind < 2) {
            EXPECT_EQ(test_support::steps_between(restored, copy.rng), 1);
            EXPECT_GT(copy.uses_left(copy.s.banPick), 0) << copy.s.banPick;
        } else {
            EXPECT_EQ(copy.rng.state(), restored.state());
            EXPECT_EQ(copy.s.banPick, "");
        }
    }
}

TEST_F(OldSave, UnknownBossesAreRedrawn) {
    // The redrawn boss also has to differ from the one already named for the next Night, here
    // "snake"; the known one is left as it is.
    state()["boss"] = "thegrinch";
    state()["nextBoss"] = "snake";
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_NE(Data::boss(copy.s.boss), nullptr);
    EXPECT_NE(copy.s.boss, "snake");
    EXPECT_FALSE(Data::boss(copy.s.boss)->final);
    EXPECT_EQ(copy.s.nextBoss, "snake");

    state()["boss"] = "snake";
    state()["nextBoss"] = "gone";
    state()["ante"] = 7;  // the next Night is the eighth: a final boss
    // The same copy is loaded again, so a load has to replace what the one before put there.
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_EQ(copy.s.boss, "snake");
    EXPECT_TRUE(Data::boss(copy.s.nextBoss)->final);

    // A missing boss is treated like an unknown one.
    state().erase("boss");
    state()["nextBoss"] = "taxman";
    state()["ante"] = 1;
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_NE(copy.s.boss, "taxman");
    EXPECT_NE(Data::boss(copy.s.boss), nullptr);
}

TEST_F(OldSave, MissingOptionalKeysTakeTheirDefaults) {
    for (const char* key :
         {"pointTurn", "upperPips", "scratched", "upperBonus", "cheatUsed", "breathPoint", "tricks", "pack",
          "tutorial", "tstep", "pointScores", "run", "netUsed", "table", "locked"})
        state().erase(key);
    // scratched was erased with the rest and is put back as a real, to show that 2.0 is taken as
    // 2.
    state()["scratched"] = 2.0;
    state()["money"] = 7.9;  // a real where an integer belongs is taken as an integer
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_EQ(copy.s.pointTurn, 0);
    EXPECT_EQ(copy.s.scratched, 2);
    EXPECT_EQ(copy.s.money, 7);
    EXPECT_FALSE(copy.s.breathPoint);
    EXPECT_TRUE(copy.s.tricks.empty());
    EXPECT_EQ(copy.s.run, tumbra::Run::new_run_stats());
    EXPECT_EQ(copy.table(), "standard");
}

TEST_F(OldSave, AbsurdNumbersArePinned) {
    // Out-of-range values here are pulled to the nearest bound instead of refused: 1e300 becomes
    // INT_HIGH, hands of -5 become 0 and a box level of 0 becomes 1. An ante is pinned just at the
    // top; an ante of 0 is refused, as the bad saves below show.
    state()["money"] = 1e300;
    state()["score"] = 18446744073709551615u;
    state()["hands"] = -5;
    state()["ante"] = 1e12;
    state()["levels"]["pair"] = 0;
    state()["encore"]["pair"] = 1e18;
    // A negative state is accepted too, but must end within STATE_MASK.
    save["rng"] = -1;
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_EQ(copy.s.money, INT_HIGH);
    EXPECT_EQ(copy.s.score, INT_HIGH);
    EXPECT_EQ(copy.s.hands, 0);
    EXPECT_EQ(copy.s.ante, MAX_SAVED_ANTE);
    EXPECT_EQ(copy.s.levels["pair"], 1);
    EXPECT_EQ(copy.s.encore["pair"], MAX_SAVED_COUNT);
    EXPECT_LE(copy.rng.state(), Rng::STATE_MASK);
    // Pinned values must lie within the bounds themselves, so a second load changes nothing.
    EXPECT_EQ(copy.save_text(), reloaded(copy.save_text()).save_text());
}

// ---- Bad saves -----------------------------------------------------------------

TEST(BadSave, RefusedAndTheRunKeepsItsState) {
    using Mutate = std::function<void(json&)>;
    // 0xC3 opens a two-byte sequence and 0x28 can't continue one. The JSON value stores such bytes
    // unchecked and by default throws when written as text, so from_save has to refuse them.
    const std::string bad_utf8 = "\xC3\x28";
    const struct {
        const char* name;
        Mutate mutate;
    } cases[] = {
        {"not an object",
         [](json& j) {
             j = json::array({1, 2});
         }},
        {"no S", [](json& j) { j.erase("S"); }},
        {"S not an object", [](json& j) { j["S"] = "run"; }},
        {"rng not a number", [](json& j) { j["rng"] = "12"; }},
        {"seed a boolean", [](json& j) { j["seed"] = true; }},
        {"ante missing", [](json& j) { j["S"].erase("ante"); }},
        {"ante a string", [](json& j) { j["S"]["ante"] = "1"; }},
        {"ante zero", [](json& j) { j["S"]["ante"] = 0; }},
        {"blind 3", [](json& j) { j["S"]["blind"] = 3; }},
        {"blind -1", [](json& j) { j["S"]["blind"] = -1; }},
        {"level 0", [](json& j) { j["S"]["level"] = 0; }},
        {"level 7", [](json& j) { j["S"]["level"] = 7; }},
        {"money missing", [](json& j) { j["S"].erase("money"); }},
        {"hands null", [](json& j) { j["S"]["hands"] = nullptr; }},
        {"restocks missing", [](json& j) { j["S"].erase("restocks"); }},
        {"phase unknown", [](json& j) { j["S"]["phase"] = "lobby"; }},
        {"phase a number", [](json& j) { j["S"]["phase"] = 1; }},
        {"no dice", [](json& j) { j["S"]["dice"] = json::array(); }},
        {"seven dice",
         [](json& j) {
             // The glass set has five dice, so two more make seven. Six would be no error, as the
             // heavy set has six.
             for (int i = 0; i < 2; ++i) j["S"]["dice"].push_back(j["S"]["dice"][0]);
         }},
        {"dice missing", [](json& j) { j["S"].erase("dice"); }},
        {"face index 6", [](json& j) { j["S"]["dice"][0]["fi"] = 6; }},
        {"face index -1", [](json& j) { j["S"]["dice"][1]["fi"] = -1; }},
        {"face number 0", [](json& j) { j["S"]["dice"][0]["faces"][2] = 0; }},
        {"face number 7", [](json& j) { j["S"]["dice"][0]["faces"][5] = 7; }},
        {"value 9", [](json& j) { j["S"]["dice"][0]["v"] = 9; }},
        {"five faces", [](json& j) { j["S"]["dice"][0]["faces"].erase(0); }},
        {"five mods", [](json& j) { j["S"]["dice"][0]["mods"].erase(0); }},
        {"seven splits", [](json& j) { j["S"]["dice"][0]["split"].push_back(""); }},
        {"a die not a record", [](json& j) { j["S"]["dice"][0] = 3; }},
        {"held a number", [](json& j) { j["S"]["dice"][0]["held"] = 1; }},
        {"six charms",
         [](json& j) {
             j["S"]["relics"] = json::array();
             for (int i = 0; i < 6; ++i) j["S"]["relics"].push_back({{"id", "odd"}, {"n", 0}});
         }},
        {"charm without id",
         [](json& j) {
             j["S"]["relics"] = json::array({json{{"n", 1}}});
         }},
        {"relics missing", [](json& j) { j["S"].erase("relics"); }},
        {"levels missing", [](json& j) { j["S"].erase("levels"); }},
        {"level a string", [](json& j) { j["S"]["levels"]["pair"] = "2"; }},
        {"encore missing", [](json& j) { j["S"].erase("encore"); }},
        {"stats an array", [](json& j) { j["S"]["stats"] = json::array(); }},
        {"fx missing", [](json& j) { j["S"].erase("fx"); }},
        {"shop missing", [](json& j) { j["S"].erase("shop"); }},
        {"shop item without price",
         [](json& j) {
             j["S"]["shop"] = json::array({json{{"type", "relic"}, {"id", "odd"}}});
         }},
        {"used entry a string", [](json& j) { j["S"]["used"]["pair"] = json::array({"12"}); }},
        {"used not a map", [](json& j) { j["S"]["used"] = json::array(); }},
        {"locked holds a number", [](json& j) { j["S"]["locked"] = json::array({3}); }},
        {"huge list",
         [](json& j) {
             // The entries are well-formed; the length of the list is what is refused.
             j["S"]["locked"] = json::array();
             for (int i = 0; i < 5000; ++i) j["S"]["locked"].push_back("charm:odd");
         }},
        {"three skip tags", [](json& j) { j["S"]["skipTags"].push_back("payday"); }},
        {"two Point states", [](json& j) { j["S"]["blindState"].erase(0); }},
        {"last an array", [](json& j) { j["S"]["last"] = json::array(); }},
        {"payout a string", [](json& j) { j["S"]["payout"] = "7"; }},
        {"wager odds a string",
         [](json& j) {
             j["S"]["rail"] = {{"id", "ahead"}, {"pays", "2"}};
         }},
        {"tally scratch a string",
         [](json& j) {
             // A scratch of the wrong type is refused, while a tally with no scratch at all is
             // read as no tally, as the last test shows.
             j["S"]["pt"] = {{"scratch", "0"}};
         }},
        {"script roll a string",
         [](json& j) {
             // An inner pair that starts with a string makes nlohmann build an object, so script
             // becomes a map with the key 0:0, whose first roll is a string where a list belongs.
             j["S"]["script"] = {{"0:0", json::array({"4"})}};
         }},
        {"stats a nested list",
         [](json& j) {
             j["S"]["stats"] = {{"pair", json::array({json::array({1})})}};
         }},
        {"streak a boolean", [](json& j) { j["S"]["streak"] = false; }},
        {"run stats a number", [](json& j) { j["S"]["run"] = 1; }},
        {"banPick a number", [](json& j) { j["S"]["banPick"] = 2; }},
        {"invalid UTF-8 text", [&](json& j) { j["S"]["set"] = bad_utf8; }},
        {"invalid UTF-8 key", [&](json& j) { j["S"]["stats"][bad_utf8] = 1; }},
    };
    for (const auto& c : cases) {
        tumbra::Run source;
        // Each case breaks one thing in a save that would otherwise load, so the refusal is down
        // to that change.
        source.start("glass", 3, 21);
        json save = source.to_save();
        c.mutate(save);
        tumbra::Run target;
        // The target differs from the source in set, level and seed and is scrambled, so even a
        // partly applied load would change its text.
        target.start("heavy", 2, 99);
        scramble(target, 5);
        const std::string before = target.save_text();
        EXPECT_FALSE(target.from_save(save)) << c.name;
        EXPECT_EQ(target.save_text(), before) << c.name;
    }
}

TEST(BadSave, TextThatIsNoRun) {
    // 100,000 brackets are opened and none is closed. A reader that calls itself for each level
    // could run out of stack here; the text has to be refused with a plain false.
    const std::string deep_array(100000, '[');
    std::string deep_object;
    for (int i = 0; i < 50000; ++i) deep_object += "{\"a\":";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"null", "null"},
        {"not JSON", "run please"},
        {"cut short", R"({"S":{"ante":1)"},
        {"deep arrays", deep_array},
        {"deep objects", deep_object},
        {"deep inside S", R"({"S":{"x":)" + std::string(40, '[') + std::string(40, ']') + "}}"},
        {"invalid UTF-8 bytes", "{\"S\":{\"set\":\"\xFF\xFE\"}}"},
        {"a number", "12"},
    };
    // Some of these texts are correct JSON, such as null and 12, but hold no object, so parsing
    // alone isn't enough to accept them.
    for (const auto& c : cases) {
        tumbra::Run run;
        run.start("standard", 1, 4);
        const std::string before = run.save_text();
        EXPECT_FALSE(run.from_save_text(c.text)) << c.name;
        EXPECT_EQ(run.save_text(), before) << c.name;
    }
}

TEST(BadSave, StrayKeysAndEmptyRecordsAreHarmless) {
    tumbra::Run run;
    run.start("standard", 1, 6);
    json save = run.to_save();
    // Unknown keys are skipped and not kept, and empty records count as absent, so the text of the
    // copy equals that of the run before the edits.
    save["S"]["somethingNew"] = json::array({1, 2, 3});
    save["S"]["rail"] = json::object();
    save["S"]["alley"] = json::object();
    save["S"]["pt"] = json{{"upper", 2}};  // a tally without its scratch count reads as none
    save["extra"] = "ignored";
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save(save));
    EXPECT_EQ(copy.save_text(), run.save_text());
}

}  // namespace
}  // namespace tumbra
