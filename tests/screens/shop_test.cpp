// THE BACK ROOM played by taps: picking and reading offers, buying, opening packs, applying a
// face, restocking, selling and going on; and the refusals, which change nothing.
#include "rules/data.hpp"
#include "screens/shop/shop_screen.hpp"
#include "screens/shop/shop_words.hpp"
#include "session/set_up.hpp"
#include "shop_fixture.hpp"

namespace {

// Opens a fixed shop of six offers, plays it by taps and compares the run, the screen name and the
// shown words with what each tap should have done. open_shop has to come first in a test, because
// it puts in the run that state() and saved() read. Taps reach controls either by marker, such as
// "tile:4", or by the words on them, and the checks then read the live run. For refusals the save
// text is taken before and after the tap, so a change to anything saved would show.
class ShopTest : public ShopFixture {
  protected:
    // Tears the open pack and keeps the first ticket the test wants.
    int keep_first(const std::function<bool(const tumbra::Ticket&)>& wanted) {
        tap("TEAR IT OPEN");
        driver->advance(1.0f);
        // This is a reference into the live run, so it is not used again once a ticket has been
        // kept; the loop returns straight after the keep.
        const auto& pack = state().pack;
        for (int k = 0; k < static_cast<int>(pack.size()); ++k) {
            if (!wanted(pack[static_cast<std::size_t>(k)])) continue;
            // The card has to be picked first, since the keep button acts on the picked ticket.
            tap_target("ticket:" + std::to_string(k));
            tap("KEEP THIS TICKET");
            driver->advance(1.0f);
            return k;
        }
        // No ticket matched, so the pack is still open and nothing was kept. Callers assert on the
        // index before they use it.
        return -1;
    }
    // Uses at() because state() is const; the box must already have a level, as a missing one is
    // not added.
    tumbra::Int level_of(const std::string& box) { return state().levels.at(box); }
    // Presses the detail panel's buy button, which should read `label`.
    void buy(const std::string& label) {
        ui::Control* b = game->marked("buy");
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), label);
        driver->tap(b);
        driver->advance(0.3f);
    }
};

TEST_F(ShopTest, TheBackRoomShowsItsOffersInSections) {
    open_shop();
    EXPECT_EQ(game->screen_name(), "shop");
    EXPECT_TRUE(shows("THE BACK ROOM"));
    EXPECT_TRUE(shows("CHARMS"));
    EXPECT_TRUE(shows("TRICKS · one use, any time in a turn"));
    EXPECT_TRUE(shows("DICE & FACES"));
    EXPECT_TRUE(shows("SCORECARD · open a pack, keep one ticket"));
    // The section markers, the first and last of the six tiles (0 and 5) and the button that
    // leaves.
    for (const char* t : {"sec:relic", "sec:trick", "sec:dice", "sec:card", "tile:0", "tile:5", "next"})
        EXPECT_NE(game->marked(t), nullptr) << t;
    EXPECT_TRUE(shows("Jumbo Pack"));
    EXPECT_TRUE(shows("TRICKS 0/2"));
    EXPECT_TRUE(shows("RESTOCK $2"));
    EXPECT_TRUE(shows("NEXT POINT"));
    EXPECT_TRUE(shows_containing("PIT BOSS TONIGHT: "));
}

// The steps build on each other: cash falls from 30 to 25 with the charm, stays there for the free
// one, and the trick and the two packs are paid from the rest.
TEST_F(ShopTest, AVisitPlayedByTaps) {
    open_shop();
    // Pick and read a charm, then buy it, and the free rare one.
    tap_target("tile:0");
    EXPECT_NE(game->marked("detail"), nullptr);
    EXPECT_TRUE(shows("COMMON CHARM · HIGH ROLLERS"));
    EXPECT_TRUE(shows("Each scored 6 gives +5 Mult"));
    buy("BUY $5");
    EXPECT_EQ(state().money, 25);
    EXPECT_EQ(game->marked("detail"), nullptr);  // buying clears the pick
    // A purchase also reaches the profile: the charm is now listed among those found.
    EXPECT_EQ(meta->profile().found.at("charm").count("boxcars"), 1u);
    tap_target("tile:1");
    buy("FREE");
    EXPECT_EQ(state().money, 25);
    ASSERT_EQ(state().relics.size(), 2u);

    // A trick, then a ticket pack, torn open and a level ticket kept.
    tap_target("tile:2");
    buy("BUY $2");
    EXPECT_EQ(state().tricks, std::vector<std::string>{"up"});
    tap_target("tile:4");
    buy("BUY $4");
    EXPECT_EQ(game->screen_name(), "pack");
    EXPECT_TRUE(shows("TICKET PACK"));
    // A copy, because keeping a ticket changes the run's pack and the kept ticket's box is read
    // afterwards.
    const auto pack = state().pack;
    const int kept = keep_first([](const tumbra::Ticket& t) { return t.type == "level"; });
    ASSERT_GE(kept, 0) << "this seed's pack has a level ticket";
    const std::string box = pack[static_cast<std::size_t>(kept)].cat;
    EXPECT_EQ(level_of(box), 2);
    EXPECT_EQ(game->screen_name(), "shop");

    // A face pack: a face ticket kept leads straight to applying it on a chosen face.
    tap_target("tile:3");
    buy("BUY $4");
    EXPECT_TRUE(shows("FACE PACK"));
    const int face = keep_first([](const tumbra::Ticket& t) { return t.type == "face"; });
    ASSERT_GE(face, 0);
    // The kept face stays in pending until it is applied, and while it does the apply screen comes
    // in front of the shop.
    const std::string pending = state().pending;
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(game->screen_name(), "apply");
    // Die 1, face 3, both counted from zero, which is why dice[1] is read at index 3 below.
    tap_target("face:1:3");
    tap("APPLY TO THIS FACE");
    driver->advance(0.8f);
    const auto& die = state().dice[1];
    // The seed decides which face was kept, and a face is stored either as a mod or as a split, so
    // both places are accepted.
    EXPECT_TRUE(die.mods[3] == pending || die.split[3] == pending);
    EXPECT_TRUE(state().pending.empty());
    EXPECT_EQ(game->screen_name(), "shop");

    // Restock, sell the trick, move the rare charm first and sell the other.
    const tumbra::Int before = state().money;
    tap("RESTOCK $2");
    EXPECT_EQ(state().money, before - 2);
    // A paid restock raises the next price by a dollar.
    EXPECT_TRUE(shows("RESTOCK $3"));
    tap("own:0");
    EXPECT_TRUE(shows("YOUR TRICK"));
    // The trick cost $2 and sells for $1; the $5 charm further down sells for $2.
    tap("SELL $1");
    EXPECT_TRUE(state().tricks.empty());
    EXPECT_TRUE(shows("Sold for $1"));
    // Charms stand in the order they were bought: boxcars at 0 and echo at 1. Moving echo left
    // swaps them.
    tap_target("relic:1");
    tap("◀ Move");
    EXPECT_EQ(state().relics[0].id, "echo");
    // Closes the pop-over first, so that the next tap reaches the charm. Place 1 now holds
    // boxcars, the one to be sold.
    tap("relic_backdrop");
    tap_target("relic:1");
    tap("Sell $2");
    ASSERT_EQ(state().relics.size(), 1u);

    tap("NEXT POINT");
    EXPECT_EQ(state().phase, Phase::Select);
    EXPECT_EQ(game->screen_name(), "select");
}

// One offer in one situation, with the words its tile and buy button must show.
struct OfferCase {
    const char* what;
    // Applied to the known shop before the screen is built; an empty function leaves the shop as
    // it is.
    std::function<void(tumbra::S&)> change;
    // Index into the shop's offers, and also the number in the "tile:" marker.
    int offer;
    const char* tag;     // in the tile's corner
    const char* button;  // the detail panel's buy button
    // Decides both whether the button is enabled and whether a tap on it must change the save.
    bool buyable;
};

class OfferCases : public ShopFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferCases, TileAndButtonSayWhy) {
    const OfferCase& c = GetParam();
    open_shop(c.change);
    // A waiting face would otherwise put the apply screen in front and leave no tiles to find.
    if (!state().pending.empty()) {  // the shop behind the waiting face
        game->apply_hidden = true;
        game->refresh();
    }
    auto* tile = game->marked("tile:" + std::to_string(c.offer));
    ASSERT_NE(tile, nullptr);
    bool tagged = false;
    // The same words can stand on several tiles or inside a longer label, so only an exact match
    // within this tile counts.
    for (auto* t : driver->find_all_containing(c.tag))
        tagged |= tile->is_ancestor_of(t) && t->text() == c.tag;
    EXPECT_TRUE(tagged) << c.what << ": tag " << c.tag;
    tap_target("tile:" + std::to_string(c.offer));
    auto* buy = dynamic_cast<ui::Button*>(game->marked("buy"));
    ASSERT_NE(buy, nullptr) << c.what;
    EXPECT_EQ(buy->text(), c.button) << c.what;
    EXPECT_EQ(buy->disabled(), !c.buyable) << c.what;
    // Taken after the tile is picked, so the comparison covers the buy tap alone.
    const std::string before = saved();
    driver->tap(buy);
    driver->advance(0.3f);
    if (c.buyable) {
        EXPECT_NE(saved(), before) << c.what;
    } else {
        EXPECT_EQ(saved(), before) << c.what << ": a refused offer changes nothing";
    }
}

// Each row changes one thing in the known shop. With $3 in hand the $5 charm reads "NEED $2", the
// difference. A waiting face leaves tag and button words as they were and only disables the
// button, which the last row shows by having the same words but being buyable.
const OfferCase OFFER_CASES[] = {
    {"sold", [](tumbra::S& s) { s.shop[0].sold = true; }, 0, "SOLD", "SOLD", false},
    {"five charms",
     [](tumbra::S& s) {
         s.relics = {{"odd", 0}, {"even", 0}, {"gambler", 0}, {"edge", 0}, {"long", 0}};
     },
     0, "FULL", "FULL", false},
    {"short of cash", [](tumbra::S& s) { s.money = 3; }, 0, "$5", "NEED $2", false},
    {"tricks full",
     [](tumbra::S& s) {
         s.tricks = {"down", "flip"};
     },
     2, "FULL", "FULL", false},
    {"free rare", [](tumbra::S& s) { s.money = 0; }, 1, "FREE", "FREE", true},
    {"a face waits", [](tumbra::S& s) { s.pending = "mult"; }, 5, "$6", "BUY $6", false},
    {"buyable", {}, 5, "$6", "BUY $6", true},
};
INSTANTIATE_TEST_SUITE_P(Shop, OfferCases, ::testing::ValuesIn(OFFER_CASES));

TEST_F(ShopTest, TheFreeRareCostsNothing) {
    open_shop([](tumbra::S& s) { s.money = 0; });
    tap_target("tile:1");
    buy("FREE");
    EXPECT_EQ(state().relics.back().id, "echo");
    EXPECT_EQ(state().money, 0);
    // spent may hold no value yet, which counts as nothing spent.
    EXPECT_EQ(state().spent.value_or(0), 0);
}

TEST_F(ShopTest, AWaitingFaceHoldsTheShopUntilApplied) {
    open_shop([](tumbra::S& s) { s.pending = "chips"; });
    game->apply_hidden = true;
    game->refresh();
    EXPECT_TRUE(shows("You still need to apply your Blue Face."));
    EXPECT_TRUE(disabled("NEXT POINT"));
    // One snapshot for all the refusals below: six offers, the way out and the restock.
    const std::string before = saved();
    for (int i = 0; i < 6; ++i) {
        tap_target("tile:" + std::to_string(i));
        auto* buy = dynamic_cast<ui::Button*>(game->marked("buy"));
        ASSERT_NE(buy, nullptr);
        EXPECT_TRUE(buy->disabled()) << "offer " << i;
        driver->tap(buy);
    }
    tap("NEXT POINT");
    tap("RESTOCK $2");
    EXPECT_EQ(saved(), before);
    tap("Apply");
    EXPECT_EQ(game->screen_name(), "apply");
    EXPECT_TRUE(shows("APPLY BLUE FACE"));
}

// Free restocks go first and don't raise the price: after two of them the first paid one still
// costs $2. That leaves 3 - 2 = $1, too little for the next at $3.
TEST_F(ShopTest, FreeRestocksThenACostThatCashMustCover) {
    open_shop([](tumbra::S& s) {
        s.freeRestocks = 2;
        s.money = 3;
    });
    tap("RESTOCK FREE");
    tap("RESTOCK FREE");
    EXPECT_EQ(state().money, 3);
    tap("RESTOCK $2");
    EXPECT_EQ(state().money, 1);
    EXPECT_TRUE(disabled("RESTOCK $3"));
    const std::string before = saved();
    tap("RESTOCK $3");
    EXPECT_EQ(saved(), before);
}

TEST_F(ShopTest, AfterThePitBossTheStripNamesNextNightsBoss) {
    // Blind 2 is the Pit Boss, the last of a night, so the strip looks ahead to the next night.
    open_shop([](tumbra::S& s) { s.blind = 2; });
    const auto* next = tumbra::Data::boss(state().nextBoss);
    ASSERT_NE(next, nullptr);
    std::string name(next->name);
    // The strip shows the name in capitals. The cast to unsigned char is needed because toupper is
    // undefined for negative values.
    for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(shows("NEXT NIGHT: " + name + " · " + std::string(next->desc)));
    EXPECT_TRUE(shows("NEXT NIGHT"));
    EXPECT_FALSE(shows("NEXT POINT"));
}

TEST_F(ShopTest, ThePickSurvivesTheBuildScreenButNotTheNextShop) {
    open_shop();
    tap_target("tile:5");
    tap("BUILD");
    EXPECT_EQ(game->screen_name(), "build");
    game->go(screens::View::Game);
    driver->advance(0.3f);
    EXPECT_TRUE(shows("BUY $6"));
    // Only the blind changes and the offers stay the same, so the pick must be dropped because of
    // the blind, not because its offer has gone.
    session::SetUp::run(game->session()).s.blind = 1;  // another shop
    game->refresh();
    EXPECT_EQ(game->marked("detail"), nullptr);
}

TEST_F(ShopTest, ATapOnTheBarePagePutsTheOfferDown) {
    open_shop();
    tap_target("tile:2");
    ASSERT_NE(game->marked("detail"), nullptr);
    tap("CHARMS");  // a heading: nothing that acts
    EXPECT_EQ(game->marked("detail"), nullptr);
    tap("CHARMS");  // nothing picked: nothing happens
    EXPECT_EQ(game->screen_name(), "shop");
}

TEST_F(ShopTest, TheCardSummaryToggles) {
    open_shop();
    // The summary starts closed, so the first tap opens it and the second closes it.
    EXPECT_EQ(named("card_summary"), nullptr);
    tap("CARD");
    EXPECT_NE(named("card_summary"), nullptr);
    tap("CARD");
    EXPECT_EQ(named("card_summary"), nullptr);
}

}  // namespace

namespace {

// The Face Pack's words name only what this profile's pack can hold.
TEST(FacePackWords, NameOnlyTheKindsTheProfileHasOpened) {
    const std::string opening = "Open it and keep 1 of 3 random face upgrades.";
    struct Case {
        std::vector<std::string> locked;
        std::string text;
    };
    // From everything open down to the two common faces. With Glass and the sixth die locked,
    // "Gold and Glass rarer" shrinks to "Gold rarer" and the last part is joined with "and"; with
    // all seven locked the rarer kinds drop out altogether.
    const std::vector<Case> cases = {
        {{},
         opening + " Red and Blue are common, Gold and Glass rarer, split faces and Wild rare, and once in a "
                   "blue moon a sixth die"},
        {{"face:glass", "dice:sixth"},
         opening + " Red and Blue are common, Gold rarer, and split faces and Wild rare"},
        {{"face:gold", "face:glass", "face:wild", "dice:sixth", "split:load", "split:shave", "split:bridge"},
         opening + " Red and Blue are common"},
    };
    for (const auto& c : cases) {
        tumbra::Run run;
        // The locked ids go in at the start of the run, and the text is then made from that run
        // alone.
        run.start("standard", 1, 5, c.locked);
        EXPECT_EQ(screens::face_pack_text(run), c.text);
    }
}

}  // namespace
