// The Back Alley: who can come, what each person offers, the deals, leaving, and the loan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/data/charms.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using Choice = tumbra::Run::AlleyChoice;

// A run met by `who` in the Back Alley after Night 3's shop, holding the charms given.
tumbra::Run alley_run(std::string_view who, std::vector<std::string> charms = {}) {
    // The fields are set by hand after a normal start, so a test doesn't have to play three
    // Nights. Blind 2 is the last of a Night's three, counted from 0. Charms get a counter of 3 so
    // that a test can tell a kept slot from a fresh one, whose counter is 0. The strings are moved
    // out of the by-value list.
    tumbra::Run run;
    run.start("standard", 1, 1);
    run.s.ante = 3;
    run.s.blind = 2;
    run.s.phase = Phase::Alley;
    run.s.alley = AlleyVisit{std::string(who)};
    for (std::string& id : charms) run.s.relics.push_back({std::move(id), 3});
    return run;
}

// The run has left the Back Alley for Night 4's overview.
void expect_next_night(const tumbra::Run& run) {
    // Leaving after Night 3 has to do all four: show the overview, count the Night up, go back to
    // the first blind and drop the visit.
    EXPECT_EQ(run.s.phase, Phase::Select);
    EXPECT_EQ(run.s.ante, 4);
    EXPECT_EQ(run.s.blind, 0);
    EXPECT_FALSE(run.s.alley);
}

// Locks charms through the same "charm:" keys the run itself checks. An empty rarity locks the
// whole catalogue, which leaves a swap with nothing to give.
void lock_charms_of_rarity(tumbra::Run& run, std::string_view rarity) {
    for (const Data::Charm& charm : Data::RELICS)
        if (rarity.empty() || charm.rarity == rarity)
            run.s.locked.push_back("charm:" + std::string(charm.id));
}

// Each person comes only if they have something to offer. The fence and the sharp need a charm,
// the doctor an unlocked split, the tout the Rail, and the shark a run without an outstanding
// loan. The lists are compared in order as well as content.
TEST(AlleyPeople, WhoCanCome) {
    struct Case {
        const char* what;
        void (*set_up)(tumbra::Run&);
        std::vector<std::string> people;
    };
    const Case cases[] = {
        {"a fresh run", [](tumbra::Run&) {}, {"doctor", "shark", "tout"}},
        {"a charm owned",
         [](tumbra::Run& r) {
             r.s.relics.push_back({"boxcars", 0});
         },
         {"doctor", "fence", "sharp", "shark", "tout"}},
        {"a loan outstanding", [](tumbra::Run& r) { r.s.loan = 15; }, {"doctor", "tout"}},
        {"a loan repaid", [](tumbra::Run& r) { r.s.loan = 0; }, {"doctor", "shark", "tout"}},
        {"the Rail locked", [](tumbra::Run& r) { r.s.locked.push_back("system:bets"); }, {"doctor", "shark"}},
        {"every split locked",
         [](tumbra::Run& r) {
             r.s.locked.insert(r.s.locked.end(), {"split:load", "split:shave", "split:bridge"});
         },
         {"shark", "tout"}},
        {"nobody",
         [](tumbra::Run& r) {
             r.s.locked.insert(r.s.locked.end(),
                               {"split:load", "split:shave", "split:bridge", "system:bets"});
             r.s.loan = 15;
         },
         {}},
    };
    // Starts with an empty name because alley_people looks at the run's state and not at who is
    // there now. Each case gets a new run, so locks and loans don't carry over.
    for (const Case& c : cases) {
        tumbra::Run run = alley_run("");
        c.set_up(run);
        EXPECT_EQ(run.alley_people(), c.people) << c.what;
    }
}

// An offer is an id, a title and a detail. For charm deals the id ends in the slot number, which
// alley_choose later reads back, so "sell:1" is the second charm held.
TEST(AlleyChoices, EachPersonsOffers) {
    const std::vector<std::string> charms{"boxcars", "fix"};
    EXPECT_EQ(alley_run("fence", charms).alley_choices(),
              (std::vector<Choice>{{"sell:0", "Sell Boxcars", "+$10"}, {"sell:1", "Sell The Fix", "+$24"}}));
    EXPECT_EQ(alley_run("sharp", charms).alley_choices(),
              (std::vector<Choice>{{"swap:0", "Swap Boxcars", "for a random uncommon charm"},
                                   {"swap:1", "Swap The Fix", "for a random legendary charm"}}));
    EXPECT_EQ(alley_run("doctor").alley_choices(),
              (std::vector<Choice>{{"load", "Load a face", "Free Tumbra Face: it also counts as 6"},
                                   {"shave", "Shave a face", "Free Shaved Face: it also counts as 1"}}));
    // One locked split takes away just its own offer; the doctor still has the other.
    tumbra::Run locked_load = alley_run("doctor");
    locked_load.s.locked.push_back("split:load");
    EXPECT_EQ(locked_load.alley_choices(),
              (std::vector<Choice>{{"shave", "Shave a face", "Free Shaved Face: it also counts as 1"}}));
    EXPECT_EQ(alley_run("shark").alley_choices(),
              (std::vector<Choice>{
                  {"loan", "Take the $10", "Repay $15 after next Night, or lose your best charm"}}));
    EXPECT_EQ(alley_run("tout").alley_choices(),
              (std::vector<Choice>{{"tip", "Take the tip", "Your next Rail wager pays ×5"}}));
}

// One step up from common to legendary, where it stays. An unknown or empty rarity is treated as
// common and gives "u".
TEST(AlleyChoices, RarityUp) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"c", "u"}, {"u", "r"}, {"r", "l"},
                                                                   {"l", "l"}, {"x", "u"}, {"", "u"}};
    for (const auto& [from, to] : cases) EXPECT_EQ(tumbra::Run::_rarity_up(from), to) << from;
}

TEST(AlleyDeals, TheFencePaysDoubleTheCataloguePrice) {
    // Two charms are held and the second is sold, so the test sees that the first keeps both its
    // place and its counter of 3.
    tumbra::Run run = alley_run("fence", {"boxcars", "fix"});
    const Int money = run.s.money;
    EXPECT_EQ(run.alley_choose("sell:1"), "Sold The Fix for $24");
    EXPECT_EQ(run.s.money, money + 24);
    EXPECT_EQ(run.s.relics, (std::vector<CharmSlot>{{"boxcars", 3}}));
    expect_next_night(run);
}

TEST(AlleyDeals, TheCardSharpSwapsForARarerCharmInTheSameSlot) {
    tumbra::Run run = alley_run("sharp", {"boxcars", "fix"});
    // The new charm is drawn at random, so the test checks its properties instead of a fixed id:
    // another charm, legendary, in the same slot, with its counter back at 0. The message must
    // name whichever charm came.
    const std::string text = run.alley_choose("swap:1");
    ASSERT_EQ(run.s.relics.size(), 2u);
    const CharmSlot& got = run.s.relics[1];
    const Data::Charm* charm = Data::relic(got.id);
    ASSERT_NE(charm, nullptr);
    EXPECT_NE(got.id, "fix");
    EXPECT_EQ(charm->rarity, "l");
    EXPECT_EQ(got.n, 0);
    EXPECT_EQ(run.s.relics[0], (CharmSlot{"boxcars", 3}));
    EXPECT_EQ(text, "The Fix became " + std::string(charm->name));
    expect_next_night(run);
}

TEST(AlleyDeals, ASwapFallsBackToAnyRarity) {
    tumbra::Run run = alley_run("sharp", {"boxcars"});
    // Boxcars is common and would become uncommon. With that rarity locked, the swap must still
    // give a different charm, of another rarity.
    lock_charms_of_rarity(run, "u");
    EXPECT_FALSE(run.alley_choose("swap:0").empty());
    const Data::Charm* charm = Data::relic(run.s.relics[0].id);
    ASSERT_NE(charm, nullptr);
    EXPECT_NE(charm->id, "boxcars");
    EXPECT_NE(charm->rarity, "u");
}

TEST(AlleyDeals, ASwapWithNothingToGiveChangesNothing) {
    tumbra::Run run = alley_run("sharp", {"boxcars"});
    lock_charms_of_rarity(run, "");
    // The saved text stands in for the whole saved state, so comparing it before and after catches
    // a change in places the test doesn't name.
    const std::string before = run.save_text();
    EXPECT_EQ(run.alley_choose("swap:0"), "");
    EXPECT_EQ(run.save_text(), before);
}

TEST(AlleyDeals, TheDoctorsFaceWaitsInTheAlley) {
    tumbra::Run run = alley_run("doctor");
    // An empty text isn't a refusal here: the deal went through, but a face is now pending and the
    // visit lasts until it is applied or given up. The pending check below tells the two apart.
    EXPECT_EQ(run.alley_choose("load"), "");
    EXPECT_EQ(run.s.pending, "load");
    EXPECT_EQ(run.s.phase, Phase::Alley);
    // Walking away from the face application drops the face and still moves on.
    run.leave_alley();
    EXPECT_EQ(run.s.pending, "");
    expect_next_night(run);
}

TEST(AlleyDeals, TheDoctorsFaceAppliedThenLeaving) {
    tumbra::Run run = alley_run("doctor");
    EXPECT_EQ(run.alley_choose("shave"), "");
    // Applies the face to side index 5 of die 0. This has to work while the run is still in the
    // alley.
    ASSERT_TRUE(run.apply_face(0, 5));
    EXPECT_EQ(run.s.dice[0].split[5], "shave");
    run.leave_alley();
    expect_next_night(run);
    EXPECT_EQ(run.s.dice[0].split[5], "shave");
}

TEST(AlleyDeals, TheToutsTipDoesNotAddUp) {
    tumbra::Run run = alley_run("tout");
    EXPECT_EQ(run.alley_choose("tip"), "Your next Rail wager pays ×5");
    EXPECT_EQ(run.s.fx["tout"], 1);
    expect_next_night(run);
    // Taking the tip ended the visit, so the tout is put back by hand for a second go. The stored
    // value must stay 1 and not become 2.
    run.s.phase = Phase::Alley;
    run.s.alley = AlleyVisit{"tout"};
    run.alley_choose("tip");
    EXPECT_EQ(run.s.fx["tout"], 1);
}

TEST(AlleyDeals, RefusalsChangeNothing) {
    struct Refusal {
        const char* what;
        std::string_view who;
        std::string_view choice;
        std::string_view phase;
    };
    // Every run below holds one charm, so slot 0 is the only valid one. "bridge" is a real split,
    // yet it is refused because the doctor doesn't offer it.
    const Refusal refusals[] = {
        {"outside the Back Alley", "shark", "loan", "shop"},
        {"a slot past the charms", "fence", "sell:7", "alley"},
        {"a slot below 0", "sharp", "swap:-1", "alley"},
        {"no slot", "fence", "sell:", "alley"},
        {"another person's deal", "tout", "loan", "alley"},
        {"a face the Doctor never offers", "doctor", "bridge", "alley"},
        {"no such deal", "shark", "xyz", "alley"},
    };
    for (const Refusal& r : refusals) {
        tumbra::Run run = alley_run(r.who, {"boxcars"});
        // A misspelled phase name in the table throws here instead of letting the row pass for the
        // wrong reason.
        run.s.phase = tumbra::phase_named(r.phase).value();
        const std::string before = run.save_text();
        EXPECT_EQ(run.alley_choose(r.choice), "") << r.what;
        EXPECT_EQ(run.save_text(), before) << r.what;
    }
    // Leaving has no result to check, so the unchanged save is the only sign that the call was
    // ignored.
    tumbra::Run run = alley_run("tout");
    run.s.phase = Phase::Shop;
    const std::string before = run.save_text();
    run.leave_alley();
    EXPECT_EQ(run.save_text(), before) << "leave_alley outside the Back Alley";
}

TEST(Loan, TakenAfterNightThreeIsDueFromNightFour) {
    tumbra::Run run = alley_run("shark");
    const Int money = run.s.money;
    EXPECT_EQ(run.alley_choose("loan"), "+$10. Don't be late.");
    EXPECT_EQ(run.s.money, money + 10);
    EXPECT_EQ(run.s.loan, 15);
    // Due the Night after it was taken: 3 + 1 = 4.
    EXPECT_EQ(run.s.loanDue, 4);
    expect_next_night(run);
    EXPECT_EQ(run.alley_people(), (std::vector<std::string>{"doctor", "tout"}));

    // Not due on Night 3's own Pit Boss pay.
    run.s.ante = 3;
    EXPECT_EQ(run._settle_loan(), "");
    EXPECT_EQ(run.s.loan, 15);
}

TEST(Loan, SettledFromTheCashOrTheDearestCharm) {
    struct Case {
        Int money;
        std::vector<std::string> charms;
        std::string note;
        Int money_after;
        std::vector<std::string> charms_after;
    };
    // Exactly 15 is enough to pay, and charms are then left alone. At 14 the dearest charm goes,
    // here the middle one, while the cash stays at 14 and the other charms keep their order. With
    // no charm to take, the cash drops to 0 and the debt is still cleared.
    const Case cases[] = {
        {20, {}, "The Loan Shark took his $15", 5, {}},
        {15, {"fix"}, "The Loan Shark took his $15", 0, {"fix"}},
        {14,
         {"boxcars", "crimson", "echo"},
         "Short on cash: the Loan Shark took Crimson Seal",
         14,
         {"boxcars", "echo"}},
        {14, {}, "The Loan Shark emptied your pockets", 0, {}},
    };
    for (const Case& c : cases) {
        tumbra::Run run = alley_run("");
        run.s.phase = Phase::Shop;
        run.s.ante = 4;
        run.s.loan = 15;
        run.s.loanDue = 4;
        run.s.money = c.money;
        for (const std::string& id : c.charms) run.s.relics.push_back({id, 0});
        EXPECT_EQ(run._settle_loan(), c.note);
        EXPECT_EQ(run.s.money, c.money_after) << c.note;
        std::vector<std::string> left;
        for (const CharmSlot& slot : run.s.relics) left.push_back(slot.id);
        EXPECT_EQ(left, c.charms_after) << c.note;
        EXPECT_EQ(run.s.loan, 0);
        // With the loan at 0, a second call must take nothing more, even though the due Night
        // still matches.
        EXPECT_EQ(run._settle_loan(), "") << "settled once";
    }
}

TEST(Loan, CollectingTheNextPitBossPaySettlesIt) {
    tumbra::Run run = alley_run("");
    run.s.phase = Phase::Cleared;
    run.s.ante = 4;
    run.s.loan = 15;
    run.s.loanDue = 4;
    run.s.money = 10;
    // The 10 in hand can't cover 15, but with the 10 from the payout it can: 10 + 10 - 15 = 5. The
    // pay must therefore be added before the loan is settled, or the run would lose its cash
    // instead.
    Payout pay;
    pay.blind = 10;
    run.s.payout = pay;
    ASSERT_TRUE(run.collect());
    EXPECT_EQ(run.s.loanNote, "The Loan Shark took his $15");
    EXPECT_EQ(run.s.money, 5);
}

}  // namespace
}  // namespace tumbra
