// Run start: sets, levels and tables; the boss, tag and ban draws and their order; the tutorial.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "rules/data.hpp"
#include "run_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::draws_of;

bool listed(std::span<const std::string_view> list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty kind marks a face without a split, so the count is of non-empty entries.
int split_faces(const Die& die) {
    return static_cast<int>(
        std::count_if(die.split.begin(), die.split.end(), [](const std::string& k) { return !k.empty(); }));
}

TEST(RunStart, EverySetLevelAndTable) {
    for (const Data::DiceSet& set : Data::SETS) {
        for (int level = 1; level <= 6; ++level) {
            for (const Data::Table& table : Data::TABLES) {
                tumbra::Run run;
                // The seed depends on the level alone, so at one level the sets and tables are
                // compared on the same seed.
                run.start(set.id, level, 1000 + level, {}, table.id);
                const S& s = run.s;
                const std::string where =
                    std::string(set.id) + "/" + std::to_string(level) + "/" + std::string(table.id);
                EXPECT_EQ(s.ante, 1) << where;
                EXPECT_EQ(s.blind, 0) << where;
                EXPECT_EQ(s.phase, Phase::Select) << where;
                EXPECT_EQ(s.level, level) << where;
                EXPECT_EQ(s.table, table.id) << where;
                EXPECT_EQ(s.hands, Data::HANDS) << where;
                EXPECT_EQ(s.levels.size(), Data::CATS.size()) << where;
                EXPECT_TRUE(std::all_of(s.levels.begin(), s.levels.end(),
                                        [](const auto& e) { return e.second == 1; }));
                EXPECT_NE(Data::boss(s.boss), nullptr) << where;
                EXPECT_NE(Data::boss(s.nextBoss), nullptr) << where;
                EXPECT_NE(s.boss, s.nextBoss) << where;
                EXPECT_NE(s.skipTags[0], s.skipTags[1]) << where;
                EXPECT_EQ(s.banPick.empty(), s.boss != "ban") << where;

                const std::size_t dice = set.id == "heavy" ? 6 : 5;
                ASSERT_EQ(s.dice.size(), dice) << where;
                const Int money = set.id == "heavy" ? 0 : set.id == "golden" ? 15 : 4;
                EXPECT_EQ(s.money, money) << where;
                for (std::size_t d = 0; d < dice; ++d) {
                    const Die& die = s.dice[d];
                    // Glass sits on the sixth face of the first three dice of the glass set; the
                    // equality also fails if it turns up there on another set or die.
                    EXPECT_EQ(die.mods[5] == "glass", set.id == "glass" && d < 3) << where << " die " << d;
                    // The tumbra set brings one split on each of its first two dice and the
                    // crooked table adds one to each die: together the first two have 2 and the
                    // other three 1.
                    const int own = set.id == "tumbra" && d < 2 ? 1 : 0;
                    // Twelve tries leave a die without a split one time in 9^12: never, in practice.
                    EXPECT_EQ(split_faces(die), own + (table.id == "crooked" ? 1 : 0))
                        << where << " die " << d;
                    for (int f = 0; f < 6; ++f) {
                        const std::string& kind = die.split[static_cast<std::size_t>(f)];
                        if (!kind.empty()) {
                            // f is a zero-based index and split_value takes the face number, hence
                            // f + 1. A split that led back to its own face would be no split.
                            EXPECT_NE(tumbra::Run::split_value(f + 1, kind), f + 1) << where;
                        }
                    }
                }
                const bool gambler = set.id == "gambler";
                EXPECT_EQ(s.scratched, gambler ? 1 : 0) << where;
                EXPECT_EQ(run.uses_left("chance"), gambler ? 0 : 1) << where;
            }
        }
    }
}

TEST(RunStart, EarlyNightsKeepHarshAndEmptyBossesAway) {
    // Sets keep each id once, so after 300 seeds their sizes tell how many different bosses came
    // up, and a boss wrongly barred shows as well as one wrongly let in.
    std::set<std::string> first, second;
    for (Int seed = 0; seed < 300; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed);
        EXPECT_FALSE(listed(Data::HARSH_EARLY, run.s.boss)) << seed;
        EXPECT_FALSE(listed(Data::EMPTY_EARLY, run.s.boss)) << seed;
        EXPECT_FALSE(listed(Data::EMPTY_EARLY, run.s.nextBoss)) << seed;
        EXPECT_FALSE(Data::boss(run.s.boss)->final);
        first.insert(run.s.boss);
        second.insert(run.s.nextBoss);
    }
    EXPECT_EQ(first.size(), 14u);   // 20 ordinary bosses, 6 barred on Night 1
    EXPECT_EQ(second.size(), 17u);  // 3 barred on Night 2; Clamp, Wall and Pit come back
}

TEST(RunStart, FinalNightsDrawAFinalBoss) {
    std::set<std::string> seen;
    for (Int seed = 0; seed < 100; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed);
        // Multiples of 8 are final Nights. "dealer" is passed as the boss to avoid, yet one draw
        // is still spent, the price of a pick between two, and both ids must be in seen at the
        // end.
        for (Int night : {8, 16, 24}) {
            std::string boss;
            EXPECT_EQ(draws_of(run, [&] { boss = run.boss_for(night, {"dealer"}); }),
                      1);  // avoid plays no part
            EXPECT_TRUE(Data::boss(boss)->final) << boss;
            seen.insert(boss);
        }
        // With one of the two final bosses locked a single candidate is left, and a pick from one
        // costs no draw.
        run.s.locked = {"boss:houseedge"};
        std::string boss;
        EXPECT_EQ(draws_of(run, [&] { boss = run.boss_for(8); }), 0);
        EXPECT_EQ(boss, "dealer");
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RunStart, LockedBossesAreNeverDrawn) {
    const std::vector<std::string> locked{"boss:fog", "boss:mirror", "boss:miser", "boss:auditor"};
    for (Int seed = 0; seed < 200; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed, locked);
        for (Int night = 3; night < 8; ++night) {
            const std::string boss = run.boss_for(night, {run.s.boss});
            EXPECT_TRUE(run.avail("boss:" + boss)) << boss;
            EXPECT_NE(boss, run.s.boss);
        }
    }
}

TEST(RunStart, WithEveryRareCharmLockedNoRareFindTag) {
    // Locked ids carry a prefix, "charm:" here and "boss:" above, so the bare id of each "r" charm
    // is extended before it goes in.
    std::vector<std::string> locked;
    for (const Data::Charm& c : Data::RELICS)
        if (c.rarity == "r") locked.push_back("charm:" + std::string(c.id));
    for (Int seed = 0; seed < 200; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed, locked);
        EXPECT_NE(run.s.skipTags[0], "rare");
        EXPECT_NE(run.s.skipTags[1], "rare");
        // Five tags are left once Rare Find drops out, and shuffling five costs four draws.
        EXPECT_EQ(draws_of(run, [&] { run._pick_tags(); }), 4);
    }
}

// The draws of a start: five for the tags (four without Rare Find), then the boss of
// Night 1 (14 candidates), then Night 2's boss (16 candidates), then The Ban's box.
TEST(RunStart, OrderAndCountOfDraws) {
    for (Int seed = 0; seed < 200; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed);
        // replay stays at the seed's starting state; the twin draws from its own copy, so replay
        // can serve below as the point to count from.
        Rng replay;
        replay.seed(seed);
        tumbra::Run twin;
        twin.rng = replay;
        // pick shuffles positions, so the six ids must stand in the order the run lists them, or
        // the same draws would give other tags.
        const auto tags =
            twin.pick(std::vector<std::string>{"payday", "voucher", "rare", "study", "restock", "breath"}, 2);
        EXPECT_EQ(run.s.skipTags[0], tags[0]);
        EXPECT_EQ(run.s.skipTags[1], tags[1]);
        // One less than the number of candidates each time: 6 tags cost 5, 14 bosses 13 and 16
        // bosses 15, so a start takes 33 draws, or 34 when the ban box is drawn.
        const int expected = 5 + 13 + 15 + (run.s.boss == "ban" ? 1 : 0);
        EXPECT_EQ(test_support::steps_between(replay, run.rng), expected) << seed;
    }
}

// The first Night of a few seeds, pinned: a change here changes every seeded run.
TEST(RunStart, SeedCatalogue) {
    const struct {
        Int seed;
        const char *boss, *next, *tag0, *tag1, *ban;
    } cases[] = {
        {1, "tithe", "skimmer", "breath", "payday", ""},
        {2, "ban", "brokenrung", "study", "rare", "n3"},
        {3, "ban", "brokenrung", "voucher", "payday", "four"},
        {2026, "crooked", "auditor", "restock", "payday", ""},
    };
    for (const auto& c : cases) {
        tumbra::Run run;
        run.start("standard", 1, c.seed);
        EXPECT_EQ(run.s.boss, c.boss) << c.seed;
        EXPECT_EQ(run.s.nextBoss, c.next) << c.seed;
        EXPECT_EQ(run.s.skipTags[0], c.tag0) << c.seed;
        EXPECT_EQ(run.s.skipTags[1], c.tag1) << c.seed;
        EXPECT_EQ(run.s.banPick, c.ban) << c.seed;
    }
    // Crooked splits of seed 1, die by die: face index and kind.
    tumbra::Run crooked;
    crooked.start("standard", 1, 1, {}, "crooked");
    // One pair for each of the five dice in order. The index names the face to look at, so die 2
    // must have "bridge" on its sixth face.
    const std::pair<int, const char*> splits[] = {
        {0, "bridge"}, {1, "load"}, {5, "bridge"}, {4, "shave"}, {4, "bridge"}};
    for (std::size_t d = 0; d < 5; ++d)
        EXPECT_EQ(crooked.s.dice[d].split[static_cast<std::size_t>(splits[d].first)], splits[d].second) << d;
}

TEST(RunStart, TheBanDrawsAnOpenBoxAtTheNightStart) {
    int bans = 0;
    // Stops at five Bans found; seeds with another boss are passed over, so the count after the
    // loop proves that the checks ran at least once.
    for (Int seed = 0; seed < 400 && bans < 5; ++seed) {
        tumbra::Run run;
        run.start("gambler", 1, seed);
        if (run.s.boss != "ban") continue;
        ++bans;
        EXPECT_NE(Data::cat(run.s.banPick).id, "") << seed;
        EXPECT_NE(run.s.banPick, "chance");  // the Gambler's Chance is already filled
    }
    EXPECT_GT(bans, 0);
}

TEST(RunStart, PickBanOfAFullCardDrawsNothing) {
    tumbra::Run run;
    run.start("standard", 1, 3);
    // One score in each box uses up the card. used maps a box id to a list, so {0} is a single
    // score of zero and still fills the box.
    for (const Data::Box& box : Data::CATS) run.s.used[std::string(box.id)] = {0};
    std::string ban = "x";
    EXPECT_EQ(draws_of(run, [&] { ban = run._pick_ban(); }), 0);
    EXPECT_EQ(ban, "");
}

TEST(RunStart, NightStartClearsTheCard) {
    tumbra::Run run;
    run.start("gambler", 1, 8);
    run.s.score = 900;
    run.s.used["pair"] = {40};
    run.s.pointScores = {100, 400};
    run.s.reopened["pair"] = 1;
    run.s.upperBonus = run.s.netUsed = run.s.prevScratch = run.s.cheatUsed = run.s.fixUsed = true;
    run.s.upperPaid = 2;
    run.s.scratched = 4;
    run.s.lastScratch = "n1";
    run.s.relics = {{"headstart", 0}};
    run._start_night();
    EXPECT_EQ(run.s.score, 0);
    EXPECT_TRUE(run.s.pointScores.empty());
    // Not an empty card: the gambler's Chance is filled again with a score of 0, which is why
    // scratched returns to 1 and not 0.
    EXPECT_EQ(run.s.used.size(), 1u);
    EXPECT_EQ(run.s.used["chance"], std::vector<Int>{0});
    EXPECT_TRUE(run.s.reopened.empty());
    EXPECT_FALSE(run.s.upperBonus || run.s.netUsed || run.s.prevScratch || run.s.cheatUsed || run.s.fixUsed);
    EXPECT_EQ(run.s.upperPaid, 0);
    EXPECT_EQ(run.s.upperPips, 12);
    EXPECT_EQ(run.s.scratched, 1);
    EXPECT_EQ(run.s.lastScratch, "");  // the Gambler's scratch can't be erased
    EXPECT_TRUE(run.s.stats.empty());
    // The set's own filled box isn't counted among the scratches of the run.
    EXPECT_EQ(run.s.run.scratches, 0);
}

TEST(RunStart, TheTutorialRun) {
    tumbra::Run run;
    run.start_tutorial();
    tumbra::Run plain;
    plain.start("standard", 1, 777);
    EXPECT_EQ(run.rng.seed(), 777);
    // Equal states mean that the tutorial's fixed boss, tags, charm and trick leave the generator
    // just where a plain start leaves it.
    EXPECT_EQ(run.rng.state(), plain.rng.state());
    EXPECT_EQ(run.s.tutorial, true);
    EXPECT_EQ(run.s.tstep, 0);
    ASSERT_EQ(run.s.relics.size(), 1u);
    EXPECT_EQ(run.s.relics[0], (CharmSlot{"edge", 0}));
    EXPECT_EQ(run.s.tricks, std::vector<std::string>{"up"});
    EXPECT_EQ(run.s.boss, "blank");
    EXPECT_EQ(run.s.nextBoss, plain.s.nextBoss);
    EXPECT_EQ(run.s.banPick, plain.s.banPick);
    EXPECT_EQ(run.s.skipTags[0], "restock");
    EXPECT_EQ(run.s.skipTags[1], "study");
    EXPECT_TRUE(run.s.locked.empty());
    ASSERT_TRUE(run.s.script);
    // Outer keys lead to a list of rolls, each a list of numbers; a roll may hold fewer than five,
    // as the single 4 at the third place of "0:4" shows.
    const RollScript& script = *run.s.script;
    EXPECT_EQ(script.size(), 5u);
    EXPECT_EQ(script.at("0:0").at(0), (std::vector<Int>{4, 4, 2, 6, 1}));
    EXPECT_EQ(script.at("0:2").at(2), (std::vector<Int>{6, 4, 1, 2, 5}));
    EXPECT_EQ(script.at("0:4").at(2), (std::vector<Int>{4}));
    EXPECT_EQ(script.at("0:1").size(), 2u);
    EXPECT_FALSE(plain.s.tutorial.has_value());
}

TEST(RunStart, ARandomSeedIsKept) {
    tumbra::Run run;
    run.start();
    EXPECT_GE(run.rng.seed(), 0);
    tumbra::Run again;
    // The random seed can be read back, and starting with it must reproduce the whole saved text,
    // not just the boss.
    again.start("standard", 1, run.rng.seed());
    EXPECT_EQ(again.save_text(), run.save_text());
}

TEST(RunStart, StartingAgainForgetsTheOldRun) {
    tumbra::Run run;
    // The tutorial uses seed 777 as well, so the generator can't tell the two starts apart: a
    // difference in the text would come from leftovers such as money, the script or the tutorial
    // mark.
    run.start_tutorial();
    run.s.money = 99;
    run.fresh = {1, 2};
    run.start("standard", 1, 777);
    tumbra::Run fresh;
    fresh.start("standard", 1, 777);
    EXPECT_EQ(run.save_text(), fresh.save_text());
    EXPECT_TRUE(run.fresh.empty());
}

}  // namespace
}  // namespace tumbra
