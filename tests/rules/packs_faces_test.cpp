// Packs and face upgrades: what ticket and face packs hold, keeping a ticket, and putting a
// pending face on a die within the split and wild limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "rules/data/boxes.hpp"
#include "shop_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::expect_refusals_change_nothing;
using test_support::locked_before_any_feat;
using test_support::Refusal;
using test_support::run_in_shop;

// Folds a pack into its distinct kinds. A die ticket has no face, so it is entered under the word
// "die"; other tickets go in under their face. Repeated kinds collapse in the set, which is why a
// result smaller than the pack means the pack held a repeat. Meant for face packs: box tickets
// have an empty face and would all fold into one empty entry.
std::set<std::string> kinds_in(const std::vector<Ticket>& pack) {
    std::set<std::string> kinds;
    for (const Ticket& t : pack) kinds.insert(t.type == "die" ? "die" : t.face);
    return kinds;
}

// The boxes go into a set, so its size matches the pack's only when no box came up twice. Fifty
// seeds stand in for a proof, since the draw is random.
TEST(TicketPacks, EachTicketIsADifferentBox) {
    for (Int seed = 1; seed <= 50; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        // Both sizes come from the same run, so the pack of 5 is drawn by a run that has already
        // handed out a pack of 3.
        for (const Int n : {3, 5}) {
            const std::vector<Ticket> pack = run.pack_tickets(n);
            // An ASSERT, because the loop below would pass without checking a thing on an empty
            // pack.
            ASSERT_EQ(pack.size(), static_cast<std::size_t>(n));
            std::set<std::string> boxes;
            for (const Ticket& t : pack) {
                boxes.insert(t.cat);
                EXPECT_FALSE(Data::cat(t.cat).id.empty()) << t.cat;
                EXPECT_TRUE(t.type == "level" || t.type == "encore" || t.type == "jackpot") << t.type;
                EXPECT_TRUE(t.face.empty());
            }
            EXPECT_EQ(boxes.size(), pack.size());
        }
    }
}

// An encore ticket must not name a box that cannot take another use. The test reads 300 packs of
// five, 1500 tickets in all, and looks at the box of each encore ticket among them.
TEST(TicketPacks, ChanceAndBoxesUsedThriceANightGetNoExtraBox) {
    int encores = 0;
    int jackpots = 0;
    for (Int seed = 1; seed <= 300; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        // Two extra uses on top of the box's own one make three a Night, the point at which the
        // box drops out of the encore draw.
        run.s.encore["pair"] = 2;
        for (const Ticket& t : run.pack_tickets(5)) {
            if (t.type == "encore") {
                ++encores;
                EXPECT_NE(t.cat, "chance");
                EXPECT_NE(t.cat, "pair");
            }
            if (t.type == "jackpot") ++jackpots;
        }
    }
    // These two counts keep the test honest: if encore tickets stopped turning up, the checks in
    // the loop would pass without having run.
    EXPECT_GT(encores, 0);
    EXPECT_GT(jackpots, 0);
}

// With jackpot and encore locked, level is the one box ticket left, and the pack has to be filled
// from it rather than fall back on a locked type.
TEST(TicketPacks, LockedTicketsAreNeverDrawn) {
    for (Int seed = 1; seed <= 200; ++seed) {
        tumbra::Run run = run_in_shop(seed, {"ticket:jackpot", "ticket:encore"});
        for (const Ticket& t : run.pack_tickets(5)) EXPECT_EQ(t.type, "level");
    }
}

// Asking for 5 tickets still gives the same three, so the size argument has no effect in the
// tutorial. The order counts as well, since the vectors are compared element by element.
TEST(TicketPacks, TheTutorialPackIsFixedWhateverItsSize) {
    tumbra::Run run;
    run.start_tutorial();
    const std::vector<Ticket> expected{
        {"level", "large", ""}, {"encore", "twopair", ""}, {"level", "four", ""}};
    // Copied before both calls. Equal states afterwards show that the fixed pack takes nothing
    // from the generator, so the draws that follow it in the tutorial do not shift.
    const Rng before = run.rng;
    EXPECT_EQ(run.pack_tickets(3), expected);
    EXPECT_EQ(run.pack_tickets(5), expected);
    EXPECT_EQ(run.rng.state(), before.state());
}

// Three tickets are asked for and two come back: when fewer kinds are open than the pack has room
// for, the pack shrinks instead of repeating a kind.
TEST(FacePacks, BeforeAnyFeatAFacePackHoldsOnlyRedAndBlueFaces) {
    for (Int seed = 1; seed <= 20; ++seed) {
        tumbra::Run run = run_in_shop(seed, locked_before_any_feat());
        const std::vector<Ticket> pack = run.face_tickets(3);
        EXPECT_EQ(pack.size(), 2U);
        EXPECT_EQ(kinds_in(pack), (std::set<std::string>{"mult", "chips"}));
    }
}

// Checks the shape of each ticket as well as the lack of repeats. What was seen is gathered over
// all 300 packs, because one pack of three cannot show the nine kinds.
TEST(FacePacks, TicketsOfOnePackAllDiffer) {
    std::set<std::string> seen;
    for (Int seed = 1; seed <= 300; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        const std::vector<Ticket> pack = run.face_tickets(3);
        ASSERT_EQ(pack.size(), 3U);
        EXPECT_EQ(kinds_in(pack).size(), 3U);
        for (const Ticket& t : pack) {
            EXPECT_TRUE(t.cat.empty());
            // One comparison covers both directions: a die ticket must have no face, and a ticket
            // of another type must name one.
            EXPECT_EQ(t.type == "die", t.face.empty());
            seen.insert(t.type == "die" ? "die" : t.face);
        }
    }
    // Every kind turns up, the rare die ticket included.
    EXPECT_EQ(seen.size(), 9U);
}

// Each case changes the dice first and draws afterwards, since the draw has to look at what the
// run can still take. A case lists the kinds that must be missing, and 150 seeds make a slip
// likely to show.
TEST(FacePacks, KindsThatCannotBeTakenAreLeftOut) {
    const struct {
        const char* why;
        void (*setup)(tumbra::Run&);
        std::set<std::string> never;
    } cases[] = {
        {"three split faces",
         [](tumbra::Run& r) {
             // One split on the 3 of each of three dice uses up the run's limit, so no split kind
             // may be offered although plenty of faces are bare.
             for (std::size_t d = 0; d < 3; ++d) r.s.dice[d].split[2] = "bridge";
         },
         {"load", "shave", "bridge"}},
        {"two Wild Faces",
         [](tumbra::Run& r) {
             // The two sit on different dice because a die takes one Wild Face at most. Together
             // they reach the limit for the run.
             r.s.dice[0].mods[0] = "wild";
             r.s.dice[1].mods[3] = "wild";
         },
         {"wild"}},
        {"six dice", [](tumbra::Run& r) { r.s.dice.resize(6); }, {"die"}},
        // Every 1 and 6 already split: a Tumbra Face needs a face that is not a 6 and has no split.
        {"no face left for a Tumbra Face",
         [](tumbra::Run& r) {
             for (Die& die : r.s.dice) die.split = {"load", "load", "load", "load", "load", ""};
         },
         {"load", "shave", "bridge"}},
    };
    for (const auto& c : cases) {
        for (Int seed = 1; seed <= 150; ++seed) {
            tumbra::Run run = run_in_shop(seed);
            c.setup(run);
            for (const std::string& kind : kinds_in(run.face_tickets(3)))
                EXPECT_EQ(c.never.count(kind), 0U) << c.why;
        }
    }
}

// The ticket under test lies at index 1 behind a level ticket for another box. If the wrong ticket
// were applied, "four" would leave level 1. Pair starts at level 2 with one extra use, so a level
// ticket gives 3, an encore ticket gives 2 uses, and a jackpot gives level 4 and 2 uses. A face
// ticket goes no further than pending; apply_face puts it on a die later.
TEST(Tickets, KeepingATicketTakesEffectAndClosesThePack) {
    const struct {
        Ticket ticket;
        Int level;
        Int encore;
        const char* pending;
        std::size_t dice;
    } cases[] = {
        {{"level", "pair", ""}, 3, 1, "", 5},        {{"encore", "pair", ""}, 2, 2, "", 5},
        {{"jackpot", "pair", ""}, 4, 2, "", 5},      {{"face", "", "glass"}, 2, 1, "glass", 5},
        {{"face", "", "bridge"}, 2, 1, "bridge", 5}, {{"die", "", ""}, 2, 1, "", 6},
    };
    for (const auto& c : cases) {
        tumbra::Run run = run_in_shop();
        run.s.levels["pair"] = 2;
        run.s.encore["pair"] = 1;
        run.s.pack = {{"level", "four", ""}, c.ticket};
        run.choose_ticket(1);
        EXPECT_TRUE(run.s.pack.empty()) << c.ticket.type;
        EXPECT_EQ(run.s.levels["pair"], c.level) << c.ticket.type;
        EXPECT_EQ(run.s.levels["four"], 1) << c.ticket.type;
        EXPECT_EQ(run.s.encore["pair"], c.encore) << c.ticket.type;
        EXPECT_EQ(run.s.pending, c.pending) << c.ticket.type;
        ASSERT_EQ(run.s.dice.size(), c.dice) << c.ticket.type;
        // For the die ticket this is the die just added, which must be a plain new one. For the
        // other tickets it shows that the last die was left as it was.
        EXPECT_EQ(run.s.dice.back(), tumbra::Run::new_die());
    }
}

// The pack has three tickets, so 3 is the first index past its end. The extreme values catch a
// bounds check that does arithmetic on the index or narrows it before comparing.
TEST(Tickets, SkippingOrAStrayIndexDropsThePackAndNothingElse) {
    for (const Int k :
         {Int{-1}, Int{3}, Int{-7}, std::numeric_limits<Int>::max(), std::numeric_limits<Int>::min()}) {
        tumbra::Run run = run_in_shop();
        run.s.money = 2;
        run.s.pack = {{"level", "four", ""}, {"face", "", "gold"}, {"die", "", ""}};
        // The expected run is a copy that differs in the emptied pack alone. Comparing save texts
        // then covers money, dice and levels without naming each of them.
        tumbra::Run expected = run;
        expected.s.pack.clear();
        run.choose_ticket(k);
        EXPECT_EQ(run.save_text(), expected.save_text()) << k;
    }
}

// The ticket is used up even though it has no effect: the pack closes and the dice stay at six.
TEST(Tickets, ADieTicketWithSixDiceAddsNone) {
    tumbra::Run run = run_in_shop();
    run.s.dice.resize(6);
    run.s.pack = {{"die", "", ""}};
    run.choose_ticket(0);
    EXPECT_EQ(run.s.dice.size(), 6U);
    EXPECT_TRUE(run.s.pack.empty());
}

// Each test gets its own run in the shop. Die and face arguments are zero-based indexes, so face 0
// is the 1 and face 5 is the 6.
class ApplyFace : public ::testing::Test {
  protected:
    void SetUp() override { run = run_in_shop(); }

    // Overwrites pending on each call, so a face left over from an earlier refusal cannot leak
    // into the next attempt.
    bool apply(const char* face, Int die, Int f) {
        run.s.pending = face;
        return run.apply_face(die, f);
    }
    const Die& die(std::size_t i) const { return run.s.dice[i]; }

    tumbra::Run run;
};

// Upgrades and splits are kept in separate arrays of the die, so writing one must leave the other
// alone. A successful call also empties pending, which keeps the same face from being placed
// twice.
TEST_F(ApplyFace, AnUpgradeReplacesWhatIsThereAndKeepsTheSplit) {
    run.s.dice[0].split[5] = "shave";
    ASSERT_TRUE(apply("mult", 0, 5));
    EXPECT_EQ(die(0).mods[5], "mult");
    EXPECT_EQ(run.s.pending, "");
    ASSERT_TRUE(apply("glass", 0, 5));
    EXPECT_EQ(die(0).mods[5], "glass");
    EXPECT_EQ(die(0).split[5], "shave");
}

// The mirror case: the split goes on a face that already has an upgrade, and the upgrade does not
// count as a split.
TEST_F(ApplyFace, ASplitFaceKeepsTheUpgrade) {
    run.s.dice[2].mods[5] = "glass";
    ASSERT_TRUE(apply("shave", 2, 5));
    EXPECT_EQ(die(2).split[5], "shave");
    EXPECT_EQ(die(2).mods[5], "glass");
    EXPECT_EQ(run.split_count(), 1);
}

TEST_F(ApplyFace, SplitFacesOnlyGoWhereTheyAddANumber) {
    EXPECT_FALSE(apply("load", 0, 5));   // a Tumbra Face on a 6
    EXPECT_FALSE(apply("shave", 0, 0));  // a Shaved Face on a 1
    ASSERT_TRUE(apply("bridge", 0, 5));  // a Bridge 6 also counts as 1
    // split_value takes the number on the face, 6, while the split itself is looked up by index 5.
    EXPECT_EQ(tumbra::Run::split_value(6, die(0).split[5]), 1);
    EXPECT_FALSE(apply("load", 0, 5));  // one split a face
}

// Three splits on three different dice reach the limit, which is counted over the whole run. After
// that each kind is tried on all 30 faces, so a refusal cannot depend on the face picked.
TEST_F(ApplyFace, ThreeSplitFacesAreTheLimit) {
    for (Int d = 0; d < 3; ++d) ASSERT_TRUE(apply("load", d, 0));
    EXPECT_EQ(run.split_count(), tumbra::Run::MAX_SPLITS);
    EXPECT_FALSE(run.can_take_split());
    for (const char* kind : {"load", "shave", "bridge"}) {
        EXPECT_FALSE(run.can_take_split(kind));
        for (Int d = 0; d < 5; ++d)
            for (Int f = 0; f < 6; ++f) EXPECT_FALSE(apply(kind, d, f)) << kind << d << f;
    }
}

// Putting a Wild Face where one already sits adds none, so it is allowed even with both slots
// taken. A new place has to pass two checks, one for the die and one for the run.
TEST_F(ApplyFace, OneWildFaceADieAndTwoInAll) {
    ASSERT_TRUE(apply("wild", 0, 1));   // on die 0's 2
    EXPECT_FALSE(apply("wild", 0, 4));  // not on its 5 as well
    EXPECT_TRUE(apply("wild", 0, 1));   // but again on the 2
    ASSERT_TRUE(apply("wild", 1, 3));
    EXPECT_EQ(run.wild_count(), tumbra::Run::MAX_WILDS);
    EXPECT_FALSE(apply("wild", 2, 0));
    EXPECT_TRUE(apply("wild", 1, 3));
    // A Red Face on the 2 replaces its Wild Face and frees a slot.
    ASSERT_TRUE(apply("mult", 0, 1));
    EXPECT_EQ(die(0).mods[1], "mult");
    EXPECT_EQ(run.wild_count(), 1);
    EXPECT_TRUE(tumbra::Run::can_wild(die(0), 4));
    // The third die, refused above while two Wild Faces were out, is accepted now that the count
    // is back to one.
    EXPECT_TRUE(apply("wild", 2, 0));
}

// can_wild takes a die and no run, so the limit of two in all is not its concern. An index outside
// 0 to 5 gives false and must not read past the die's faces.
TEST_F(ApplyFace, CanWildLooksAtTheDieOnly) {
    Die d;
    d.mods[1] = "wild";
    EXPECT_TRUE(tumbra::Run::can_wild(d, 1));
    EXPECT_FALSE(tumbra::Run::can_wild(d, 4));
    EXPECT_TRUE(tumbra::Run::can_wild(Die{}, 4));
    EXPECT_FALSE(tumbra::Run::can_wild(Die{}, 6));
    EXPECT_FALSE(tumbra::Run::can_wild(Die{}, -1));
}

// Without an argument can_take_split asks whether some kind is still open, so it stays true until
// the last of the three is locked. With an argument it answers for that kind.
TEST_F(ApplyFace, LockedSplitKindsCannotBeTaken) {
    run.s.locked = {"split:load", "split:shave"};
    EXPECT_TRUE(run.can_take_split());
    EXPECT_FALSE(run.can_take_split("load"));
    EXPECT_TRUE(run.can_take_split("bridge"));
    run.s.locked.push_back("split:bridge");
    EXPECT_FALSE(run.can_take_split());
}

TEST_F(ApplyFace, RefusedFacesChangeNothing) {
    // The largest index there is: adding to it or multiplying it before the range check would
    // overflow.
    constexpr Int big = std::numeric_limits<Int>::max();
    // pend and at build the two halves of a case, the state to set up and the call to be refused.
    // Both capture by value, because the lambdas they return outlive the call that made them.
    const auto pend = [](const char* face) { return [face](tumbra::Run& r) { r.s.pending = face; }; };
    const auto at = [](Int d, Int f) { return [d, f](tumbra::Run& r) { return r.apply_face(d, f); }; };
    // The run has five dice, so index 5 is the first one past the end. Each entry gives a reason,
    // a setup and an attempt.
    expect_refusals_change_nothing(run, {
                                            {"nothing pending", [](tumbra::Run&) {}, at(0, 0)},
                                            {"die -1", pend("mult"), at(-1, 0)},
                                            {"die past the end", pend("mult"), at(5, 0)},
                                            {"huge die", pend("mult"), at(big, 0)},
                                            {"face -1", pend("mult"), at(0, -1)},
                                            {"face 6", pend("mult"), at(0, 6)},
                                            {"huge face", pend("chips"), at(0, big)},
                                            {"a Tumbra Face on a 6", pend("load"), at(1, 5)},
                                            {"a split on a split",
                                             [](tumbra::Run& r) {
                                                 r.s.dice[0].split[2] = "load";
                                                 r.s.pending = "bridge";
                                             },
                                             at(0, 2)},
                                            {"a second Wild Face on a die",
                                             [](tumbra::Run& r) {
                                                 r.s.dice[3].mods[0] = "wild";
                                                 r.s.pending = "wild";
                                             },
                                             at(3, 1)},
                                            {"a face this game does not know", pend("plaid"), at(0, 0)},
                                        });
}

}  // namespace
}  // namespace tumbra
