/*
 * Checks the rules that turn a run's state and a profile's records into earned feats, and what
 * those feats then open. A run is set up by hand in the spot a rule looks at and passed to check,
 * or straight to _met, and the outcome is read from the returned feats, the profile's comps and
 * the count of storage writes. The tests on older profiles need no run: they put the profile text
 * in storage before building a Meta, because feats for past records are granted while it is
 * constructed.
 */
#include "rules/data/feats.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

// Keeps the order of the feats, so a comparison with a literal list also checks the order in which
// check reports them.
std::vector<std::string> ids(const std::vector<const Data::Feat*>& feats) {
    std::vector<std::string> out;
    for (const Data::Feat* feat : feats) out.emplace_back(feat->id);
    return out;
}

bool contains(const std::vector<std::string>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// A run standing in a given place: Night, Point and phase.
Run run_at(Int ante, int blind, std::string_view phase) {
    // The run is never started: fields not set here keep their defaults, so a test must set
    // whatever else its rule reads.
    tumbra::Run run;
    run.s.ante = ante;
    run.s.blind = blind;
    // value() throws on a phase name that is not known, so a typo in a test fails loudly.
    run.s.phase = tumbra::phase_named(phase).value();
    run.s.scratched = 1;  // keeps "flawless" out of the way unless a test wants it
    return run;
}

// An empty rerolls means the count is not known, which is not the same as 0 rerolls.
LastScore last_score(std::string id, Int total, std::vector<Int> vals, std::optional<Int> rerolls) {
    LastScore last;
    last.id = std::move(id);
    last.total = total;
    last.vals = std::move(vals);
    last.rerolls = rerolls;
    return last;
}

class Feats : public testing::Test {
  protected:
    MemoryStorage storage;
    // Built on storage, so it has to be declared after it. The storage starts empty, which gives
    // each test a new profile and a write count of 0.
    Meta meta{storage};
};

TEST_F(Feats, ANewProfileLocksEveryKeyOfEveryFeat) {
    std::vector<std::string> all;
    for (const Data::Feat& feat : Data::FEATS)
        for (std::string_view key : feat.unlocks) all.emplace_back(key);
    // Compared as a list: the locked keys come in the order of the feat table and, within a feat,
    // in the order of its unlocks.
    EXPECT_EQ(meta.locked_keys(), all);
    for (std::string_view key : {"system:bets", "system:alley", "face:gold", "split:load", "split:shave",
                                 "split:bridge", "pack:jumbo", "dice:sixth", "table:marked"})
        EXPECT_FALSE(meta.unlocked(key)) << key;
    // A key that no feat unlocks counts as open, even one that names nothing at all.
    for (std::string_view key : {"trick:up", "trick:down", "trick:flip", "charm:boxcars", "table:standard",
                                 "face:mult", "face:chips", "nonsense"})
        EXPECT_TRUE(meta.unlocked(key)) << key;
}

TEST_F(Feats, AnEarnedFeatOpensItsKeys) {
    // Put straight into the profile, without check, to show that the locks are worked out from
    // comps at the time of asking.
    meta.profile().comps.insert("night1");
    std::vector<std::string> locked = meta.locked_keys();
    EXPECT_FALSE(contains(locked, "system:bets"));
    EXPECT_TRUE(meta.unlocked("table:shortnight"));
    EXPECT_TRUE(contains(locked, "system:alley"));
}

// Finding a charm, trick or boss opens that one key and leaves the rest of its feat locked:
// kindling is open here while twins, never found, is not.
TEST_F(Feats, FoundContentStaysUnlockedWithoutItsFeat) {
    meta.discover("charm", "kindling");
    meta.discover("trick", "wind");
    meta.discover("boss", "fog");
    std::vector<std::string> locked = meta.locked_keys();
    for (std::string_view key : {"charm:kindling", "trick:wind", "boss:fog"}) {
        EXPECT_TRUE(meta.unlocked(key)) << key;
        EXPECT_FALSE(contains(locked, key)) << key;
    }
    EXPECT_FALSE(meta.unlocked("system:bets")) << "only charms, tricks and bosses are opened by finding";
    EXPECT_FALSE(meta.unlocked("charm:twins"));
}

TEST_F(Feats, FeatForNamesTheFeatThatUnlocksAKey) {
    ASSERT_NE(Meta::feat_for("table:marked"), nullptr);
    EXPECT_EQ(Meta::feat_for("table:marked")->id, "win");
    EXPECT_EQ(Meta::feat_for("charm:cup")->id, "charms15");
    EXPECT_EQ(Meta::feat_for("table:standard"), nullptr);
    EXPECT_EQ(Meta::feat_for("charm:boxcars"), nullptr);
}

TEST_F(Feats, NightsClearedCountsTheNightJustWon) {
    struct Case {
        Int ante;
        int blind;
        const char* phase;
        int cleared;
    };
    // A night counts once its last blind, number 2, is cleared or the run is won; otherwise only
    // the nights before it count. So night 3 cleared at blind 2 gives 3, night 1 cleared at blind
    // 1 gives 0, and a loss in night 6 gives 5.
    for (const Case& c :
         {Case{1, 0, "select", 0}, Case{1, 2, "play", 0}, Case{1, 2, "cleared", 1}, Case{1, 1, "cleared", 0},
          Case{2, 2, "shop", 1}, Case{3, 2, "cleared", 3}, Case{8, 2, "won", 8}, Case{6, 2, "over", 5}})
        EXPECT_EQ(Meta::_nights_cleared(run_at(c.ante, c.blind, c.phase)), c.cleared)
            << c.ante << " " << c.blind << " " << c.phase;
}

TEST_F(Feats, ClearingNightOneEarnsItOnceAndSaves) {
    tumbra::Run run = run_at(1, 2, "play");
    EXPECT_TRUE(meta.check(&run).empty());
    EXPECT_EQ(storage.writes, 0);

    run.s.phase = Phase::Cleared;
    // The run gets its copy of the locked keys before the feat is earned. The check at the end
    // relies on this order: the profile has system:bets open by then, while the run still refuses
    // it.
    run.s.locked = meta.locked_keys();
    EXPECT_EQ(ids(meta.check(&run)), std::vector<std::string>{"night1"});
    EXPECT_TRUE(meta.earned("night1"));
    EXPECT_EQ(storage.writes, 1);
    EXPECT_TRUE(Meta(storage).earned("night1"));
    // A second check of the same run finds night1 already earned, so it reports nothing and does
    // not write again.
    EXPECT_TRUE(meta.check(&run).empty());
    EXPECT_EQ(storage.writes, 1);
    EXPECT_TRUE(run.avail("system:bets") == false) << "the run in progress keeps its own locked list";
    EXPECT_TRUE(meta.unlocked("system:bets"));
}

TEST_F(Feats, AWinAtLevelThreeEarnsWinAndBronzeTogether) {
    tumbra::Run run = run_at(8, 2, "won");
    run.s.level = 3;
    // One check can earn several feats. A win in night 8 also passes the thresholds of the earlier
    // nights, which this new profile had not earned yet.
    std::vector<std::string> got = ids(meta.check(&run, true));
    EXPECT_EQ(got, (std::vector<std::string>{"night1", "night3", "night5", "win", "bronze"}));
}

TEST_F(Feats, AWinAtLevelOneIsNotBronzeAndALossIsNoWin) {
    tumbra::Run won = run_at(8, 2, "won");
    // The four are night1, night3, night5 and win; the level was not raised, so bronze is missing.
    EXPECT_TRUE(meta.check(&won, true).size() == 4u);
    EXPECT_TRUE(meta.earned("win"));
    EXPECT_FALSE(meta.earned("bronze"));

    MemoryStorage other;
    Meta fresh(other);
    // A loss in night 6 still leaves five cleared nights, enough for night5, and a best box of
    // 12000 passes 10000. Feats other than win do not ask for a win.
    tumbra::Run lost = run_at(6, 2, "over");
    lost.s.run.best = 12000;
    EXPECT_EQ(ids(fresh.check(&lost, false)),
              (std::vector<std::string>{"night1", "night3", "night5", "box10k"}));
}

TEST_F(Feats, CheckInTheTutorialEarnsNothing) {
    tumbra::Run run = run_at(3, 2, "cleared");
    run.s.tutorial = true;
    // Money and best box are far above what their feats ask for, so the tutorial flag alone holds
    // them back. A null run is accepted as well and earns nothing.
    run.s.money = 99;
    run.s.run.best = 500000;
    EXPECT_TRUE(meta.check(&run, true).empty());
    EXPECT_TRUE(meta.check(nullptr, true).empty());
    EXPECT_TRUE(meta.profile().comps.empty());
    EXPECT_EQ(storage.writes, 0);
}

TEST_F(Feats, SkillFeatsReadTheRunAndItsLastBox) {
    struct Case {
        const char* feat;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each case
        // works only on the state it is given.
        void (*set)(S&);
        bool met;
    };
    const Case cases[] = {
        {"box10k", [](S& s) { s.run.best = 9999; }, false},
        {"box10k", [](S& s) { s.run.best = 10000; }, true},
        {"box100k", [](S& s) { s.run.best = 100000; }, true},
        {"tumbra3", [](S& s) { s.run.tumbra = 3; }, true},
        {"tumbra3", [](S& s) { s.run.tumbra = 2; }, false},
        {"flawless", [](S& s) { s.phase = Phase::Cleared, s.blind = 2, s.scratched = 0; }, true},
        {"flawless", [](S& s) { s.phase = Phase::Cleared, s.blind = 1, s.scratched = 0; }, false},
        {"flawless", [](S& s) { s.phase = Phase::Cleared, s.blind = 2, s.scratched = 1; }, false},
        {"straights", [](S& s) { s.run.straights = 5; }, true},
        {"straights", [](S&) {}, false},
        {"steady",
         [](S& s) {
             // What steady asks for: a box that scored, made of enough equal dice, with a reroll
             // count known to be 0. The cases after it break one part each: one reroll, an unknown
             // count, a total of 0, and only three dice.
             s.last = last_score("four", 480, {4, 4, 4, 4}, 0);
         },
         true},
        {"steady",
         [](S& s) {
             s.last = last_score("yatzy", 900, {5, 5, 5, 5, 5}, 1);
         },
         false},
        {"steady",
         [](S& s) {
             s.last = last_score("yatzy", 900, {5, 5, 5, 5, 5}, std::nullopt);
         },
         false},
        {"steady", [](S& s) { s.last = last_score("four", 0, {}, 0); }, false},
        {"steady",
         [](S& s) {
             s.last = last_score("three", 300, {4, 4, 4}, 0);
         },
         false},
        {"rich", [](S& s) { s.money = 25; }, true},
        {"rich", [](S& s) { s.money = 24; }, false},
        {"ones",
         [](S& s) {
             s.last = last_score("n1", 120, {1, 1, 1, 1}, 2);
         },
         true},
        {"ones",
         [](S& s) {
             s.last = last_score("n1", 90, {1, 1, 1}, 2);
         },
         false},
        {"ones",
         [](S& s) {
             s.last = last_score("n2", 120, {2, 2, 2, 2}, 2);
         },
         false},
        {"lowchance",
         [](S& s) {
             // The dice add up to 10, which is low enough; the next case adds up to 11 and is not.
             // The third adds up to only 5 but scored 0, and a box without a score does not count.
             s.last = last_score("chance", 40, {1, 2, 2, 2, 3}, 2);
         },
         true},
        {"lowchance",
         [](S& s) {
             s.last = last_score("chance", 44, {1, 2, 2, 3, 3}, 2);
         },
         false},
        {"lowchance",
         [](S& s) {
             s.last = last_score("chance", 0, {1, 1, 1, 1, 1}, 2);
         },
         false},
        {"hot", [](S& s) { s.streak = 5; }, true},
        {"hot", [](S& s) { s.streak = 4; }, false},
        {"bettor", [](S& s) { s.run.betsWon = 5; }, true},
        {"bettor", [](S& s) { s.run.betsWon = 4; }, false},
        {"unknown", [](S& s) { s.money = 1000; }, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new run at a spot where no night is cleared, so only what set
        // changes can meet the feat.
        tumbra::Run run = run_at(1, 0, "play");
        c.set(run.s);
        EXPECT_EQ(meta._met(c.feat, run, false), c.met) << c.feat << " case " << (&c - cases);
    }
}

TEST_F(Feats, CollectFeatsCountTheProfilesFinds) {
    tumbra::Run run = run_at(1, 0, "play");
    for (std::string_view boss : {"snake", "taxman", "crooked", "clamp"}) meta.discover("boss", boss);
    EXPECT_FALSE(meta._met("boss5", run, false));
    meta.discover("boss", "ban");
    EXPECT_TRUE(meta._met("boss5", run, false));
    // Fourteen different charms stay one short of fifteen. The ids are made up, since finds are
    // counted without asking whether such a charm exists.
    for (int i = 0; i < 14; ++i) meta.discover("charm", "c" + std::to_string(i));
    EXPECT_FALSE(meta._met("charms15", run, false));
    meta.discover("charm", "c14");
    EXPECT_TRUE(meta._met("charms15", run, false));
}

TEST(FeatGrant, AProfileFromBeforeFeatsIsGrantedBronzeForAWinOnSilver) {
    MemoryStorage storage;
    // There is no comps field, so the feats are worked out from the records: bestAnte 8 gives the
    // three night feats, the win at level 3 gives win and bronze, and a best of 150000 passes both
    // box thresholds.
    storage.files["meta.json"] = R"({"wins": 1, "bestAnte": 8, "winsAt": {"3": true}, "maxLevel": 4,
        "totals": {"best": 150000}})";
    Meta meta(storage);
    EXPECT_EQ(meta.profile().comps,
              (IdSet{"night1", "night3", "night5", "win", "bronze", "box10k", "box100k"}));
    EXPECT_TRUE(meta.set_ok("golden"));
    // Heavy needs a win recorded at level 2 itself; the win at level 3 does not stand in for it.
    EXPECT_FALSE(meta.set_ok("heavy"));
    EXPECT_TRUE(meta.set_ok("glass"));
    EXPECT_TRUE(meta.set_ok("gambler"));
}

TEST(FeatGrant, CollectionsAndTheThresholdsOfNights) {
    MemoryStorage storage;
    // bestAnte 4 means three nights were cleared, so night3 is granted and night5 is not. Five
    // bosses are just enough for boss5, while one charm is far from fifteen.
    storage.files["meta.json"] = R"({"bestAnte": 4, "found": {"boss": {"a": true, "b": true, "c": true,
        "d": true, "e": true}, "charm": {"x": true}}})";
    Meta meta(storage);
    EXPECT_EQ(meta.profile().comps, (IdSet{"night1", "night3", "boss5"}));
}

TEST(SetOk, SetsOpenByTheProfilesRecords) {
    MemoryStorage storage;
    Meta meta(storage);
    // A set without a rule of its own is open, including an id that is not known.
    for (std::string_view set : {"standard", "tumbra", "someday"}) EXPECT_TRUE(meta.set_ok(set)) << set;
    for (std::string_view set : {"glass", "gambler", "heavy", "golden"})
        EXPECT_FALSE(meta.set_ok(set)) << set;
    // The records are raised one at a time, so each check shows which of them opens the set.
    // set_ok reads the profile afresh, and no save or new Meta is needed in between.
    meta.profile().bestAnte = 4;
    EXPECT_TRUE(meta.set_ok("glass"));
    meta.profile().wins = 1;
    EXPECT_TRUE(meta.set_ok("gambler"));
    meta.profile().winsAt.insert("2");
    EXPECT_TRUE(meta.set_ok("heavy"));
    EXPECT_FALSE(meta.set_ok("golden"));
}

}  // namespace
}  // namespace tumbra
