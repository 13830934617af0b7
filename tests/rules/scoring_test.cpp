// Filling a box: scratches, Heat and Chain, The Cheat, the money charms, the upper bonus
// and its tiers, the joker bonus, Gold and Glass Faces, and the end of a Point.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

// Tests fill this by position, as in {2, "fog", {"cheat"}, "standard"}, so the order of the fields
// matters.
struct PointSetup {
    // Counts from zero: 0 and 1 are the first two Points, 2 is the Pit Boss Point.
    int point = 0;
    std::string boss =
        "fog";  // the Night's boss; its rule acts only in the Pit Boss Point; The Fog scores as usual
    // Become relics in this order, so the first one listed is relics[0], the one chain() reads.
    std::vector<std::string> charms;
    std::string table = "standard";
};

// Tests call begin(), lay the dice with dice(), then fill a box with fill(). Many call begin()
// again for each row on the same run, relying on start() to wipe what the row before left behind.
class Scoring : public ::testing::Test {
  protected:
    // A run in play at the Point, the first turn rolled.
    void begin(const PointSetup& setup, Int seed = 31) {
        // The Point and boss are written between start() and play(), so that play() opens the
        // Point with them in place. State that belongs to the Point under way, such as Heat or
        // pips, is set by the tests after begin().
        run.start("standard", 1, seed, {}, setup.table);
        run.s.blind = setup.point;
        run.s.boss = setup.boss;
        for (const std::string& id : setup.charms) run.s.relics.push_back({id, 0});
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(run.play());
    }

    // Replaces the faces showing without drawing from the random generator or spending a reroll.
    // Face marks in mods stay as they are, so a test may set them before or after. After a fill
    // that goes on to another turn the dice have been rolled again, so they must be laid anew.
    void dice(const std::vector<int>& numbers) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            run.s.dice[i].fi = numbers[i] - 1;
            run.s.dice[i].v = numbers[i];
        }
    }

    // For boxes that must be accepted. It returns a value, so it cannot use ASSERT: a refusal is
    // recorded as a failure and a blank outcome comes back. Tests of refusals call run.score()
    // directly.
    ScoreOutcome fill(std::string_view box) {
        std::optional<ScoreOutcome> out = run.score(box);
        EXPECT_TRUE(out.has_value()) << box;
        return out.value_or(ScoreOutcome{});
    }

    // Reads the counter of the first relic whatever that relic is, so the chain charm has to be
    // listed first. -1 means there are no relics.
    Int chain() const { return run.s.relics.empty() ? -1 : run.s.relics.front().n; }

    tumbra::Run run;
};

// Scores 0 in the Sixes box, which makes it the standard scratch.
const std::vector<int> NO_SIXES{1, 1, 2, 3, 3};

// Without help a scratch takes Heat and the chain to 0. The Ember rows keep up to 2 Heat but not
// the chain, while an unspent net keeps both: Heat 3 stays 3 and the chain stays 2.
TEST_F(Scoring, AScratchCoolsHeatAndBreaksTheChainUnlessTheNetHolds) {
    struct Case {
        std::vector<std::string> charms;  // "chain" always stands first
        Int heat;
        bool net_used;
        Int heat_after;
        Int chain_after;
    };
    const Case cases[] = {
        {{}, 3, false, 0, 0},
        {{"ember"}, 4, false, 2, 0},
        {{"ember"}, 1, false, 1, 0},
        {{"ember"}, 9, false, 2, 0},  // Heat reads capped at 5 before the Ember leaves 2
        {{"safetynet"}, 3, false, 3, 2},
        {{"safetynet"}, 3, true, 0, 0},  // the net saves once a Night
    };
    for (const Case& c : cases) {
        PointSetup setup;
        setup.charms = {"chain"};
        setup.charms.insert(setup.charms.end(), c.charms.begin(), c.charms.end());
        begin(setup);
        // Starting from 2 lets the row tell a kept chain (2) from a broken one (0).
        run.s.relics[0].n = 2;
        run.s.streak = c.heat;
        run.s.netUsed = c.net_used;
        dice(NO_SIXES);
        const ScoreOutcome out = fill("n6");
        EXPECT_EQ(out.t.total, 0);
        // Heat is optional; -1 stands for unset, so a missing value cannot pass for a Heat of 0.
        EXPECT_EQ(run.s.streak.value_or(-1), c.heat_after) << c.heat;
        EXPECT_EQ(chain(), c.chain_after) << c.heat;
        const bool net_held = std::find(c.charms.begin(), c.charms.end(), "safetynet") != c.charms.end();
        // The flag ends up set if it was set before or if this scratch used the net; in the other
        // rows it must stay clear.
        EXPECT_EQ(run.s.netUsed, c.net_used || net_held);
        // A scratched box is closed with a 0 on the card, not left without an entry.
        EXPECT_EQ(run.s.used["n6"], std::vector<Int>{0});
        EXPECT_EQ(run.s.scratched, 1);
        EXPECT_EQ(run.s.lastScratch, "n6");
        EXPECT_TRUE(run.s.prevScratch);
        EXPECT_EQ(run.s.run.scratches, 1);
    }
}

// A filled box adds 1 to both Heat and the chain. The Stoker rows show its extra Heat coming with
// three of a kind (3 to 5) and not with a pair (3 to 4), and the chain still gains just 1. In its
// own Point the Wet Blanket holds both still.
TEST_F(Scoring, HeatRisesOnEveryFilledBox) {
    struct Case {
        PointSetup setup;
        std::string box;
        std::vector<int> dice;
        Int heat;
        Int heat_after;
        Int chain_after;
    };
    const Case cases[] = {
        {{0, "fog", {"chain"}, "standard"}, "pair", {5, 5, 2, 3, 1}, 3, 4, 3},
        {{0, "fog", {"chain", "stoker"}, "standard"}, "three", {5, 5, 5, 3, 1}, 3, 5, 3},
        {{0, "fog", {"chain", "stoker"}, "standard"}, "pair", {5, 5, 2, 3, 1}, 3, 4, 3},
        {{0, "fog", {"chain"}, "standard"}, "pair", {5, 5, 2, 3, 1}, 9, 10, 3},  // Heat itself is not
                                                                                 // capped
        {{2, "wetblanket", {"chain"}, "standard"}, "pair", {5, 5, 2, 3, 1}, 3, 3, 2},
        {{0, "wetblanket", {"chain"}, "standard"}, "pair", {5, 5, 2, 3, 1}, 3, 4, 3},  // only its own Point
    };
    for (const Case& c : cases) {
        begin(c.setup);
        run.s.relics[0].n = 2;
        run.s.streak = c.heat;
        dice(c.dice);
        fill(c.box);
        EXPECT_EQ(run.s.streak.value_or(-1), c.heat_after) << c.box << " " << c.setup.boss;
        EXPECT_EQ(chain(), c.chain_after) << c.box << " " << c.setup.boss;
        EXPECT_FALSE(run.s.prevScratch);
    }
}

// Growth is tied to the step onto 5: Heat 4 becomes 5 and grows it, 3 stops at 4, and 5 moves on
// to 6 without growing it again.
TEST_F(Scoring, WildfireGrowsWhenHeatReachesItsCap) {
    for (const auto& [heat, grows] : std::vector<std::pair<Int, bool>>{{4, true}, {3, false}, {5, false}}) {
        // Two copies, to show that each keeps its own counter and both grow from the same box.
        begin({0, "fog", {"wildfire", "wildfire"}, "standard"});
        run.s.streak = heat;
        dice({5, 5, 2, 3, 1});
        fill("pair");
        EXPECT_EQ(run.s.relics[0].n, grows ? 1 : 0) << heat;
        EXPECT_EQ(run.s.relics[1].n, grows ? 1 : 0) << heat;
    }
}

TEST_F(Scoring, TheCheatKeepsTheFirstScratchOfAPointOpen) {
    begin({0, "fog", {"cheat"}, "standard"});
    run.s.streak = 3;
    dice(NO_SIXES);
    ScoreOutcome out = fill("n6");
    EXPECT_EQ(out.notes, std::vector<std::string>{"The Cheat: Sixes stays open"});
    // Uses count() because operator[] on a map would itself add an entry for the box.
    EXPECT_EQ(run.s.used.count("n6"), 0u);
    EXPECT_EQ(run.uses_left("n6"), 1);
    EXPECT_TRUE(run.s.cheatUsed);
    EXPECT_EQ(run.s.scratched, 1);  // it still counts as a scratch
    // The box is spared but Heat is not: it falls from 3 to 0 as with an ordinary scratch.
    EXPECT_EQ(run.s.streak, 0);
    EXPECT_EQ(run.s.lastScratch, "");
    // The turn is spent as well, unlike in the Pit Boss Point, and the box's tally in stats goes
    // up though the box stays open.
    EXPECT_EQ(run.s.hands, 4);
    EXPECT_EQ(run.s.stats["n6"], 1);

    dice(NO_SIXES);
    // Same Point, no new begin(): cheatUsed is already set, so this second scratch closes the box
    // with a 0.
    out = fill("n6");
    EXPECT_TRUE(out.notes.empty());
    EXPECT_EQ(run.s.used["n6"], std::vector<Int>{0});
    EXPECT_EQ(run.s.lastScratch, "n6");
}

TEST_F(Scoring, InThePitBossPointTheCheatKeepsTheTurnsMatchingTheOpenBoxes) {
    begin({2, "fog", {"cheat"}, "standard"});
    ASSERT_EQ(run.s.hands, 15);
    dice(NO_SIXES);
    fill("n6");
    // In the Pit Boss Point there is one turn for each open box. The box stays open, so the count
    // must stay at 15; dropping to 14 would leave a box with no turn to fill it.
    EXPECT_EQ(run.s.hands, 15);
    EXPECT_EQ(run.open_boxes(), 15);
}

TEST_F(Scoring, DeadDiceStillCountTheirPipsTowardTheUpperBonus) {
    begin({2, "snake", {}, "standard"});
    dice({1, 1, 1, 4, 5});
    const ScoreOutcome out = fill("n1");
    EXPECT_EQ(out.t.total, 30);  // the 1s score nothing under The Snake: 15 Chips x 2 Mult
    // Pips are counted from the faces, 1 + 1 + 1, although those dice added nothing to the total.
    EXPECT_EQ(run.s.upperPips, 3);
    EXPECT_EQ(run.s.used["n1"], std::vector<Int>{30});
}

// The tiers lie at 21, 42 and 63 pips, and each pays the full bonus. One box may cross several
// tiers, and upperBonus turns true only with the third.
TEST_F(Scoring, TheLedgerPaysTheUpperBonusInThreeTiers) {
    begin({0, "fog", {"ledger"}, "standard"});
    const Int bonus = run.upper_bonus_value();
    // 1492 / 5 is 298.4, kept as a whole 298.
    ASSERT_EQ(bonus, 298);  // a fifth of Night 1's 1492
    run.s.upperPips = 18;
    dice({6, 6, 6, 6, 2});
    ScoreOutcome out = fill("n6");  // 24 pips: 18 to 42 passes 21 and 42
    const std::string paid = "Upper bonus +298";
    EXPECT_EQ(out.notes, (std::vector<std::string>{paid, paid}));
    EXPECT_EQ(run.s.upperPaid, 2);
    EXPECT_FALSE(run.s.upperBonus);
    // Both payments go into the score on top of the box's own total.
    EXPECT_EQ(run.s.score, out.t.total + 2 * bonus);

    // Five 5s add 25 pips: 42 + 25 = 67, past the last tier at 63.
    dice({5, 5, 5, 5, 5});
    out = fill("n5");
    EXPECT_EQ(out.notes, std::vector<std::string>{paid});
    EXPECT_EQ(run.s.upperPaid, 3);
    EXPECT_TRUE(run.s.upperBonus);

    // Pips rise to 87, but all three tiers are paid, so nothing more comes.
    dice({4, 4, 4, 4, 4});
    out = fill("n4");
    EXPECT_TRUE(out.notes.empty());
}

// Four 6s add 24 pips, so 38 ends at 62, one short, and 39 lands exactly on 63, which is enough.
// With Double Entry the same dice add 48, moving the edge to between 14 and 15. The Bonus Hunter
// doubles 298 to 596 and adds $4.
TEST_F(Scoring, OneTierAtSixtyThreeAndTheBonusHunter) {
    struct Case {
        std::vector<std::string> charms;
        Int pips_before;
        std::vector<std::string> notes;
        Int money_gain;
    };
    const Case cases[] = {
        {{}, 38, {}, 0},
        {{}, 39, {"Upper bonus +298"}, 0},
        {{"hunter"}, 39, {"Upper bonus +596 · Bonus Hunter +$4"}, 4},
        {{"doubleentry"}, 14, {}, 0},
        {{"doubleentry"}, 15, {"Upper bonus +298"}, 0},  // four 6s count 48 pips
    };
    for (const Case& c : cases) {
        begin({0, "fog", c.charms, "standard"});
        run.s.upperPips = c.pips_before;
        const Int money = run.s.money;
        dice({6, 6, 6, 6, 2});
        const ScoreOutcome out = fill("n6");
        EXPECT_EQ(out.notes, c.notes) << c.pips_before;
        EXPECT_EQ(run.s.money - money, c.money_gain);
        EXPECT_EQ(run.s.upperBonus, !c.notes.empty());
    }
}

TEST_F(Scoring, DoubleEntryCountsFourFivesAsForty) {
    begin({0, "fog", {"doubleentry"}, "standard"});
    dice({5, 5, 5, 5, 2});
    fill("n5");
    // 4 x 5 = 20 pips, doubled.
    EXPECT_EQ(run.s.upperPips, 40);
}

// The second box gets half the first one's total, 300 / 2 = 150, and both go into the score. Two
// boxes close in one turn, so turns and open boxes both drop from 15 to 13 to stay matched.
TEST_F(Scoring, BothWaysFillsAnOpenSmallStraightWithHalf) {
    begin({2, "fog", {"bothways"}, "standard"});
    dice({1, 2, 3, 4, 5});
    const ScoreOutcome out = fill("large");
    ASSERT_EQ(out.t.total, 300);
    EXPECT_EQ(out.notes, std::vector<std::string>{"Both Ways: Small Straight +150"});
    EXPECT_EQ(run.s.used["small"], std::vector<Int>{150});
    EXPECT_EQ(run.s.score, 450);
    EXPECT_EQ(run.s.hands, 13);
    EXPECT_EQ(run.open_boxes(), 13);

    begin({0, "fog", {"bothways"}, "standard"});
    // Small Straight is already filled, so there is nothing to add: no note, and the 120 is not
    // overwritten.
    run.s.used["small"] = {120};
    dice({1, 2, 3, 4, 5});
    EXPECT_TRUE(fill("large").notes.empty());
    EXPECT_EQ(run.s.used["small"], std::vector<Int>{120});
}

TEST_F(Scoring, TheJokerBonusRepaysTheNightsFirstTumbra) {
    struct Case {
        std::vector<Int> tumbra_box;
        std::string box;
        Int bonus;
    };
    const Case cases[] = {
        {{900}, "four", 900},
        {{900, 1200}, "three", 900},  // the first entry is the one repaid
        {{0}, "four", 0},             // a scratched TUMBRA! pays nothing back
        {{}, "four", 0},
    };
    for (const Case& c : cases) {
        begin({0, "fog", {}, "standard"});
        // An empty list means the box was never filled, so no entry is made at all, rather than an
        // entry holding no scores.
        if (!c.tumbra_box.empty()) run.s.used["yatzy"] = c.tumbra_box;
        dice({4, 4, 4, 4, 4});
        const ScoreOutcome out = fill(c.box);
        EXPECT_EQ(run.s.score, out.t.total + c.bonus) << c.box;
        const std::vector<std::string> notes =
            c.bonus > 0 ? std::vector<std::string>{"TUMBRA! bonus +" + std::to_string(c.bonus)}
                        : std::vector<std::string>{};
        EXPECT_EQ(out.notes, notes);
        // The run's count of TUMBRA!s moves only in the rows where the bonus is paid.
        EXPECT_EQ(run.s.run.tumbra, c.bonus > 0 ? 1 : 0);
    }
}

// The payout order is the rules' own, not the order in which the charms are held: Payroll is
// listed first here and Tipping Point third, yet Tipping Point is paid first.
TEST_F(Scoring, MoneyCharmsPayInTheirOrder) {
    begin({0, "fog", {"payroll", "fulltable", "tipping", "tightrope"}, "standard"});
    const Int money = run.s.money;
    dice({6, 6, 6, 2, 2});
    EXPECT_EQ(fill("full").notes,
              (std::vector<std::string>{"Tipping Point: +$3", "Full Table: +$3", "Payroll: +$1"}));
    // 3 + 3 + 1; Tightrope pays nothing on a Full House.
    EXPECT_EQ(run.s.money, money + 7);

    dice({2, 3, 4, 5, 1});
    EXPECT_EQ(fill("small").notes, (std::vector<std::string>{"Tightrope: +$2", "Payroll: +$1"}));

    begin({0, "fog", {"eraser", "payroll", "par"}, "standard"});
    dice(NO_SIXES);
    // On a scratch the Eraser pays and Payroll does not; on the filled boxes that follow it is the
    // other way round.
    EXPECT_EQ(fill("n6").notes, std::vector<std::string>{"Eraser: +$2"});
    dice({3, 3, 3, 1, 2});
    EXPECT_EQ(fill("n3").notes, (std::vector<std::string>{"Payroll: +$1", "Par Golfer: +$2"}));
    dice({3, 3, 5, 1, 2});
    EXPECT_EQ(fill("pair").notes, std::vector<std::string>{"Payroll: +$1"});
}

TEST_F(Scoring, EncoreOpensAnotherTumbraBox) {
    for (const std::string boss : {"fog", "glutton"}) {
        begin({2, boss, {"encore"}, "standard"});
        dice({3, 3, 3, 3, 3});
        const ScoreOutcome out = fill("yatzy");
        EXPECT_EQ(out.notes, std::vector<std::string>{"Encore: another TUMBRA! box"});
        EXPECT_EQ(run.s.encore["yatzy"], 1);
        // Compared with open_boxes() instead of a fixed number, because the two bosses treat the
        // extra box differently while the match between turns and boxes must hold under both.
        EXPECT_EQ(run.s.hands, run.open_boxes()) << boss;  // The Glutton closes the extra box tonight
        EXPECT_EQ(run.s.run.tumbra, 1);
    }
}

TEST_F(Scoring, GoldAndGlassFacesActOnAScratchToo) {
    // Chance 6, 6, 6, 5, 4 busts on the blackjack table: a scratch with five scoring dice.
    for (Int seed = 1; seed < 400; ++seed) {
        begin({0, "fog", {"blower"}, "blackjack"}, seed);
        // Index 5 is the 6 face, which both marked dice are about to show.
        run.s.dice[0].mods[5] = "gold";
        run.s.dice[1].mods[5] = "glass";
        dice({6, 6, 6, 5, 4});
        // Drawing from a copy foretells the break without moving the run's own generator. This
        // works because the glass roll is the first draw score() makes; a new draw ahead of it
        // would upset the prediction.
        Rng next = run.rng;
        const bool breaks = next.below(8) == 0;
        const Int money = run.s.money;
        const ScoreOutcome out = fill("chance");
        ASSERT_EQ(out.t.total, 0);
        // Chance scores the Glass Face's die first: upgraded dice lead among equal numbers.
        std::vector<std::string> notes{"Gold Face: +$2"};
        if (breaks) notes.insert(notes.begin(), "Glass Face shattered on die 2");
        EXPECT_EQ(out.notes, notes);
        EXPECT_EQ(run.s.money, money + 2);
        // The Blower's counter reads 1 whether or not the glass broke.
        EXPECT_EQ(run.s.relics[0].n, 1);
        // Breaking clears the mark from that face.
        EXPECT_EQ(run.s.dice[1].mods[5], breaks ? "" : "glass");
        // The first break ends the test; any seeds before it have checked the unbroken outcome.
        if (breaks) return;
    }
    ADD_FAILURE() << "no Glass Face broke";
}

TEST_F(Scoring, TemperedGlassNeverBreaksAndDeadDiceNeverPay) {
    begin({0, "fog", {"tempered"}, "standard"});
    for (Die& die : run.s.dice) die.mods[5] = "glass";
    dice({6, 6, 6, 6, 6});
    // Copied before the box is filled, to be advanced by hand below and compared with the run's
    // own generator.
    Rng after_faces = run.rng;
    fill("yatzy");
    for (const Die& die : run.s.dice) EXPECT_EQ(die.mods[5], "glass");
    for (int i = 0; i < 5; ++i) after_faces.below(6);  // the next turn's roll is the only draw
    // Five marked dice that each rolled for a break would have moved the generator further, so
    // equal states show that Tempered Glass skips the roll altogether, not that it was lucky.
    EXPECT_EQ(run.rng.state(), after_faces.state());

    // The Pit Boss Point is needed for The Taxman's rule to act. The gold 6 is then a dead die, so
    // it brings neither money nor a note.
    begin({2, "taxman", {}, "standard"});
    run.s.dice[0].mods[5] = "gold";
    dice({6, 6, 6, 2, 2});
    const Int money = run.s.money;
    EXPECT_TRUE(fill("full").notes.empty());
    EXPECT_EQ(run.s.money, money);
}

TEST_F(Scoring, TheFilledBoxIsRemembered) {
    begin({0, "fog", {}, "standard"});
    ASSERT_TRUE(run.reroll());
    // Laid after the reroll, which would otherwise replace them.
    dice({5, 2, 5, 3, 1});
    const ScoreOutcome out = fill("pair");
    ASSERT_EQ(out.t.total, 50);
    ASSERT_TRUE(run.s.last.has_value());
    const LastScore& last = *run.s.last;
    EXPECT_EQ(last.name, "Pair");
    EXPECT_EQ(last.id, "pair");
    EXPECT_EQ(last.chips, 25);
    EXPECT_DOUBLE_EQ(last.mult, 2);
    EXPECT_EQ(last.total, 50);
    EXPECT_FALSE(last.scratch);
    EXPECT_EQ(last.rerolls, 1);
    // Holds the dice that made the Pair, not all five on the table.
    EXPECT_EQ(last.vals, (std::vector<Int>{5, 5}));
    EXPECT_EQ(run.s.run.best, 50);
    EXPECT_EQ(run.s.run.bestName, "Pair");
    EXPECT_EQ(run.s.stats["pair"], 1);
    EXPECT_EQ(run.s.score, 50);
    EXPECT_EQ(run.s.pointTurn, 1);
    EXPECT_EQ(run.s.hands, 4);
    EXPECT_EQ(run.s.rerollsUsed, 0);  // the next turn has started
    // Stays unset, not 0, until the first straight is filled.
    EXPECT_FALSE(run.s.run.straights.has_value());

    dice({2, 3, 4, 5, 6});
    fill("large");
    EXPECT_EQ(run.s.run.straights, 1);
}

// The whole save text is compared before and after, so a refusal that touched any saved state
// would show. A filled box and an unknown name are both refused.
TEST_F(Scoring, RefusedBoxesChangeNothing) {
    begin({0, "fog", {}, "standard"});
    run.s.used["pair"] = {40};
    const std::string before = run.save_text();
    EXPECT_FALSE(run.score("pair").has_value());
    EXPECT_FALSE(run.score("nosuchbox").has_value());
    EXPECT_EQ(run.save_text(), before);

    begin({0, "fog", {}, "marked"});
    const std::string marked = run.save_text();
    EXPECT_FALSE(run.score("chance").has_value());  // the marked table fills the card in order
    EXPECT_EQ(run.save_text(), marked);
    // Ones is the first box in order, so it is accepted; this shows the table refuses by order and
    // not outright.
    EXPECT_TRUE(run.score("n1").has_value());
}

TEST_F(Scoring, CardStars) {
    begin({2, "fog", {}, "standard"});
    const Int goal = run.target();
    run.s.score = goal * 2;
    run.s.upperBonus = true;
    // One scored entry is enough, even beside a scratched one. Further down {0} alone does not
    // earn the star.
    run.s.used["yatzy"] = {0, 700};
    std::array<CardStar, 5> stars = run.card_stars();
    const std::array<CardStar, 5> all{{{"Made the target", true},
                                       {"Double the target", true},
                                       {"Upper bonus", true},
                                       {"Flawless · no scratches", true},
                                       {"Scored TUMBRA!", true}}};
    EXPECT_EQ(stars, all);
    // One short of double: the second star goes while the first stays.
    run.s.score = goal * 2 - 1;
    run.s.scratched = 1;
    run.s.used["yatzy"] = {0};
    stars = run.card_stars();
    EXPECT_TRUE(stars[0].earned);
    EXPECT_FALSE(stars[1].earned);
    EXPECT_FALSE(stars[3].earned);
    EXPECT_FALSE(stars[4].earned);
}

// The Point's last turn, with the Night's score set just before it.
struct EndCase {
    std::string_view name;
    Int night;
    int point;
    std::string boss;
    bool endless;
    Int score_before;  // the Night's score before the last box, minus the target
    std::string_view phase;
    // False for a run that is over or won: no payout is made, and the earlier one must be left
    // untouched.
    bool pays;
    // The Point's own pay goes 5, 6, 7 from first to last. The Skimmer's half of 7 comes out as 3.
    Int pay;
    Int stars;
};

// The first two Points clear whatever the score; only the Pit Boss Point holds the run to the
// target. Winning on Night 8 ends the run as won unless it is endless, when it is cleared and paid
// like other Nights.
TEST_F(Scoring, TheEndOfAPoint) {
    const EndCase cases[] = {
        {"First Point, far behind", 1, 0, "fog", false, -1000000, "cleared", true, 5, 0},
        {"Second Point", 1, 1, "fog", false, -1000000, "cleared", true, 6, 0},
        {"Pit Boss short", 1, 2, "fog", false, -1000000, "over", false, 0, 0},
        {"Pit Boss made", 1, 2, "fog", false, 0, "cleared", true, 7, 2},
        {"Night 8 won", 8, 2, "dealer", false, 0, "won", false, 0, 0},
        {"Night 8 endless", 8, 2, "dealer", true, 0, "cleared", true, 7, 2},
        {"Night 9", 9, 2, "fog", true, 0, "cleared", true, 7, 2},
        {"The Skimmer halves", 3, 2, "skimmer", false, 0, "cleared", true, 3, 2},
    };
    for (const EndCase& c : cases) {
        begin({c.point, c.boss, {}, "standard"});
        run.s.ante = c.night;
        run.s.endless = c.endless;
        run.s.money = 37;
        run.s.hands = 1;
        // Everything filled but Chance, Sixes and Fives: the last box is Chance.
        for (const Data::Box& box : Data::CATS)
            if (box.id != "chance" && box.id != "n6" && box.id != "n5")
                run.s.used[std::string(box.id)] = {10};
        // One scratch rules out the flawless star, and gives a count that the closing 0s must not
        // raise.
        run.s.scratched = 1;
        // Read after the Night and endless are set, so it is that Night's target. The offset of
        // -1000000 is held at 0 by the max.
        run.s.score = std::max<Int>(0, run.target() + c.score_before);
        // Kept to compare with later. value_or makes an unset payout and a blank one equal, so the
        // check does not depend on which of them the run had.
        const Payout left_over = run.s.payout.value_or(Payout{});
        dice({2, 2, 3, 3, 4});
        const Rng before = run.rng;
        const ScoreOutcome out = fill("chance");
        EXPECT_EQ(tumbra::phase_word(run.s.phase), c.phase) << c.name;
        EXPECT_EQ(run.s.hands, 0) << c.name;
        EXPECT_EQ(run.rng.state(), before.state()) << c.name;  // no next turn is rolled
        EXPECT_EQ(run.s.pointScores.back(), run.s.score) << c.name;
        const bool pit_boss = c.point == 2;
        // Sixes was left open: the Pit Boss Point closes it with a 0, while the earlier Points
        // leave it without an entry.
        EXPECT_EQ(run.s.used.count("n6") == 1, pit_boss) << c.name;  // the card closes with 0s
        if (pit_boss) {
            EXPECT_EQ(run.s.used["n6"], std::vector<Int>{0});
            EXPECT_EQ(run.s.scratched, 1) << c.name;  // those 0s are no scratches
        }
        // A won run marks its Point done as well; only the lost one leaves the mark empty.
        EXPECT_EQ(run.s.blindState[static_cast<std::size_t>(c.point)], c.phase == "over" ? "" : "done");
        if (!c.pays) {
            EXPECT_EQ(run.s.payout.value_or(Payout{}), left_over) << c.name;
            continue;
        }
        ASSERT_TRUE(run.s.payout.has_value()) << c.name;
        EXPECT_EQ(run.s.payout->blind, c.pay) << c.name;
        EXPECT_EQ(run.s.payout->stars, c.stars) << c.name;  // the target made and a TUMBRA! on the card
        EXPECT_FALSE(run.s.payout->perfect);
        EXPECT_EQ(run.s.payout->interest, c.boss == "skimmer" ? 0 : 5) << c.name;
        EXPECT_GT(out.t.total, 0);
    }
}

// The score is already double the target and the upper bonus and a TUMBRA! are on the card. Boxes
// still open are closed with 0s when the Point ends, yet the flawless star is kept, because those
// 0s do not count as scratches.
TEST_F(Scoring, APerfectCard) {
    begin({2, "fog", {}, "standard"});
    run.s.hands = 1;
    run.s.upperBonus = true;
    run.s.used["yatzy"] = {500};
    run.s.score = run.target() * 2;
    dice({2, 2, 3, 3, 4});
    fill("chance");
    ASSERT_TRUE(run.s.payout.has_value());
    EXPECT_EQ(run.s.payout->stars, 5);
    EXPECT_TRUE(run.s.payout->perfect);
    EXPECT_EQ(run.s.phase, Phase::Cleared);
}

}  // namespace
}  // namespace tumbra
