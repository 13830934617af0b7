// The shop: stocking (rare forcing, the utility re-roll, family doubling, prices), buying,
// selling and moving charms, and restocking.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "rules/data/charms.hpp"
#include "rules/data/tricks.hpp"
#include "rules/data/utility.hpp"
#include "run_fixtures.hpp"
#include "shop_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::draws_of;
using test_support::expect_refusals_change_nothing;
using test_support::Refusal;
using test_support::run_in_shop;

// Locks every charm for which keep is false.
template <class Keep>
std::vector<std::string> lock_charms_unless(Keep keep) {
    std::vector<std::string> locked;
    // The walk covers the whole catalogue, retired charms included, so keep must give an answer
    // for those too.
    for (const Data::Charm& c : Data::RELICS)
        if (!keep(c)) locked.push_back("charm:" + std::string(c.id));
    return locked;
}

// For charm offers only: the lookup result is used unchecked, so the id must be in the catalogue.
std::string_view rarity_of(const ShopItem& item) {
    return Data::relic(item.id)->rarity;
}

// The price before level, table, Haggler or voucher change it. Charms and tricks take theirs from
// the catalogue; a pack of size 5 costs 6, and other packs and face packs cost 4.
Int base_price(const ShopItem& item) {
    if (item.type == "relic") return Data::relic(item.id)->price;
    if (item.type == "trick") return Data::trick(item.id)->price;
    return item.type == "pack" && item.size == 5 ? 6 : 4;
}

// Returns copies in shop order, so the result stays usable after the run stocks its shop again.
std::vector<ShopItem> charm_offers(const tumbra::Run& run) {
    std::vector<ShopItem> charms;
    std::copy_if(run.s.shop.begin(), run.s.shop.end(), std::back_inserter(charms),
                 [](const ShopItem& item) { return item.type == "relic"; });
    return charms;
}

long free_offers(const tumbra::Run& run) {
    return std::count_if(run.s.shop.begin(), run.s.shop.end(),
                         [](const ShopItem& item) { return item.free; });
}

TEST(ShopStock, OffersComeInTheirOrderWithTheirSizes) {
    for (Int seed = 1; seed <= 40; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        run.stock_shop(true);
        std::string types;
        for (const ShopItem& item : run.s.shop) {
            // One letter per offer turns the order of the shop into a string that one comparison
            // can check.
            types += item.type == "relic"      ? 'R'
                     : item.type == "trick"    ? 'T'
                     : item.type == "facepack" ? 'F'
                                               : 'P';
            EXPECT_FALSE(item.sold);
            EXPECT_EQ(item.price, base_price(item)) << item.type << " " << item.id;
            EXPECT_EQ(item.size, item.type == "facepack" ? 3 : item.type == "pack" ? item.size : 0);
        }
        // Three charms, two tricks, one or two face packs, then two packs. Code that indexes the
        // shop by position can count on the first five places when enough charms are unlocked.
        EXPECT_TRUE(types == "RRRTTFPP" || types == "RRRTTFFPP") << types;
        const std::vector<ShopItem> charms = charm_offers(run);
        for (std::size_t i = 0; i < charms.size(); ++i)
            for (std::size_t j = i + 1; j < charms.size(); ++j) EXPECT_NE(charms[i].id, charms[j].id);
        // With three charms in front, places 3 and 4 are the two tricks, which must differ from
        // each other.
        EXPECT_NE(run.s.shop[3].id, run.s.shop[4].id);
    }
}

// The draw order is part of the rules: the same seed must stock the same shop. A change here
// changes every run's shops, so make it on purpose.
TEST(ShopStock, TheFirstShopsOfAFewSeedsArePinned) {
    // A row gives type, id, size and price, then optionally sold and free. In the third case the
    // voucher halves a $4 pack to $2, and the pending rare puts a free charm in the first place.
    const struct {
        Int seed;
        bool rare_and_voucher;
        std::vector<ShopItem> shop;
    } cases[] = {
        {1,
         false,
         {{"relic", "doubleentry", 0, 6},
          {"relic", "par", 0, 4},
          {"relic", "tally", 0, 6},
          {"trick", "again", 0, 5},
          {"trick", "dust", 0, 4},
          {"facepack", "", 3, 4},
          {"pack", "", 3, 4},
          {"pack", "", 3, 4}}},
        {2,
         false,
         {{"relic", "blower", 0, 8},
          {"relic", "compcard", 0, 3},
          {"relic", "tumbracup", 0, 12},
          {"trick", "up", 0, 2},
          {"trick", "flip", 0, 2},
          {"facepack", "", 3, 4},
          {"pack", "", 3, 4},
          {"pack", "", 5, 6}}},
        {3,
         true,
         {{"relic", "vault", 0, 0, false, true},
          {"relic", "chain", 0, 3},
          {"relic", "doubles", 0, 2},
          {"trick", "mirror", 0, 3},
          {"trick", "again", 0, 3},
          {"facepack", "", 3, 2},
          {"facepack", "", 3, 2},
          {"pack", "", 3, 2},
          {"pack", "", 3, 2}}},
    };
    for (const auto& c : cases) {
        tumbra::Run run;
        run.start("standard", 1, c.seed);
        if (c.rare_and_voucher) run.s.fx = {{"rare", 1}, {"voucher", 1}};
        run.stock_shop(true);
        // Compares the whole lists, so an added, dropped or reordered offer fails as well as a
        // changed price.
        EXPECT_EQ(run.s.shop, c.shop) << c.seed;
    }
}

TEST(ShopStock, LockedRetiredAndOwnedCharmsAreNeverOffered) {
    // Locks are keys of a kind and an id joined by a colon. With these four tricks locked, up,
    // down and flip are what the shop may still offer, as checked below.
    std::vector<std::string> locked = {"trick:wind", "trick:dust", "trick:mirror", "trick:again",
                                       "pack:jumbo"};
    for (const Data::Charm& c : Data::RELICS)
        if (c.rarity == "u") locked.push_back("charm:" + std::string(c.id));
    for (Int seed = 1; seed <= 60; ++seed) {
        tumbra::Run run = run_in_shop(seed, locked);
        // Owned charms must stay out of the offers even though neither of these two is put on the
        // locked list by id.
        run.s.relics = {{"boxcars", 0}, {"odd", 0}};
        run.stock_shop(false);
        for (const ShopItem& item : run.s.shop) {
            if (item.type == "relic") {
                EXPECT_NE(rarity_of(item), "u") << item.id;
                EXPECT_FALSE(Data::relic(item.id)->retired) << item.id;
                EXPECT_FALSE(run.has(item.id)) << item.id;
            }
            if (item.type == "trick") {
                EXPECT_TRUE(item.id == "up" || item.id == "down" || item.id == "flip") << item.id;
            }
            if (item.type == "pack") {
                // Locking pack:jumbo takes away the size 5 pack, so the packs left are the size 3
                // ones.
                EXPECT_EQ(item.size, 3);
            }
        }
    }
}

TEST(ShopStock, WithEveryCharmLockedTheShopHasNoCharmOffers) {
    // A predicate that is false for everything locks the whole catalogue of charms.
    tumbra::Run run = run_in_shop(3, lock_charms_unless([](const Data::Charm&) { return false; }));
    run.stock_shop(true);
    EXPECT_TRUE(charm_offers(run).empty());
    // Missing charms leave no blank places behind: the tricks move up to the front. Fixed
    // positions such as shop[3] therefore hold a trick only while there are three charms before
    // it.
    EXPECT_EQ(run.s.shop.front().type, "trick");
}

// The hand-worked prices, per base price, for each combination of modifiers.
TEST(ShopStock, PriceModifiersApplyInTheirOrder) {
    // The maps go from base price to expected price. Their keys must cover the base prices the
    // shop can show, because the lookup with at() throws on a price that has no entry.
    const std::map<Int, Int> same{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {12, 12}};
    // Halving rounds up: $3 becomes 2, $5 becomes 3 and $7 becomes 4.
    const std::map<Int, Int> halved{{2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {12, 6}};
    // The order is add 1 at level 4, take off 1 for the Haggler, halve for high stakes, halve
    // again for the voucher. The order shows in the last row: $5 less 1 is 4, halved to 2, whereas
    // halving first would give 3 and then 2, and $4 would give 1 instead of 2.
    const struct {
        const char* name;
        int level;
        bool haggler;
        const char* table;
        bool voucher;
        std::map<Int, Int> price_of;
    } cases[] = {
        {"plain", 1, false, "standard", false, same},
        {"gold card",
         4,
         false,
         "standard",
         false,
         {{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {12, 13}}},
        // A $2 trick costs $1 with the Haggler, never $0.
        {"haggler",
         1,
         true,
         "standard",
         false,
         {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {12, 11}}},
        {"high stakes", 1, false, "highstakes", false, halved},
        {"voucher", 1, false, "standard", true, halved},
        // $5: + 1 - 1 = 5, halved up to 3; with a voucher as well halved again to 2.
        {"gold, haggler, high stakes", 4, true, "highstakes", false, halved},
        {"all four",
         4,
         true,
         "highstakes",
         true,
         {{2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {12, 3}}},
        {"haggler on high stakes",
         1,
         true,
         "highstakes",
         false,
         {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {12, 6}}},
    };
    for (const auto& c : cases) {
        for (Int seed = 1; seed <= 15; ++seed) {
            tumbra::Run run;
            run.start("standard", c.level, seed, {}, c.table);
            if (c.haggler) run.s.relics = {{"haggler", 0}};
            if (c.voucher) run.s.fx["voucher"] = 1;
            // The argument is true for the voucher rows because stocking with false leaves a
            // voucher unspent and the prices whole. The other rows pass false and still expect
            // their level, table and Haggler changes.
            run.stock_shop(c.voucher);
            for (const ShopItem& item : run.s.shop)
                EXPECT_EQ(item.price, c.price_of.at(base_price(item)))
                    << c.name << ": " << item.type << " " << item.id;
            if (c.voucher) {
                // The voucher covers one stocking, so its count drops from 1 to 0.
                EXPECT_EQ(run.s.fx["voucher"], 0) << c.name;
            }
        }
    }
}

TEST(ShopStock, ARestockNeitherSpendsAVoucherNorForcesARare) {
    for (Int seed = 1; seed <= 20; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        run.s.fx["voucher"] = 1;
        run.s.fx["rare"] = 1;
        // False marks a restock. Both pending effects keep their count of 1 for the next newly
        // opened shop, and the offers stand at their plain prices.
        run.stock_shop(false);
        EXPECT_EQ(run.s.fx["voucher"], 1);
        EXPECT_EQ(run.s.fx["rare"], 1);
        EXPECT_EQ(free_offers(run), 0);
        for (const ShopItem& item : run.s.shop) EXPECT_EQ(item.price, base_price(item));
    }
}

TEST(ShopStock, EachPendingRareGivesOneShopAFreeRareCharm) {
    for (Int seed = 1; seed <= 20; ++seed) {
        tumbra::Run run = run_in_shop(seed);
        run.s.level = 4;  // the free charm stays free whatever the modifiers
        run.s.fx["rare"] = 2;
        // The count works as a queue: of 2 pending rares the first shop uses one and leaves 1, and
        // the second leaves 0.
        for (const Int rare_left : {1, 0}) {
            run.stock_shop(true);
            // The reference points into the shop list, which the next stocking replaces, so it is
            // taken afresh in each round.
            const ShopItem& first = run.s.shop.front();
            EXPECT_EQ(rarity_of(first), "r") << seed;
            EXPECT_TRUE(first.free);
            // Level 4 adds $1 to ordinary offers, but a free one must stay at 0 and not become 1.
            EXPECT_EQ(first.price, 0);
            EXPECT_EQ(free_offers(run), 1);
            EXPECT_EQ(run.s.fx["rare"], rare_left);
        }
        // With the count at 0, a third shop has no free offer and the count does not go below 0.
        run.stock_shop(true);
        EXPECT_EQ(free_offers(run), 0);
        EXPECT_EQ(run.s.fx["rare"], 0);
    }
}

TEST(ShopStock, WithNoRareLeftTheForcedOfferIsAnOrdinaryCharm) {
    // Keeps every charm except those of rarity r, so the forced offer finds nothing to give.
    const auto locked = lock_charms_unless([](const Data::Charm& c) { return c.rarity != "r"; });
    for (Int seed = 1; seed <= 20; ++seed) {
        tumbra::Run run = run_in_shop(seed, locked);
        run.s.fx["rare"] = 1;
        run.stock_shop(true);
        // The charm standing in for the rare is neither free nor cheaper; it must carry its full
        // price like the two beside it.
        EXPECT_EQ(free_offers(run), 0);
        ASSERT_EQ(charm_offers(run).size(), 3U);
        for (const ShopItem& item : charm_offers(run)) {
            EXPECT_NE(rarity_of(item), "r");
            EXPECT_EQ(item.price, base_price(item));
        }
        // The pending rare is used up even though no rare could be given, so it does not carry
        // over to a later shop.
        EXPECT_EQ(run.s.fx["rare"], 0);
    }
}

TEST(ShopStock, AllUtilityOffersLoseTheirLastToAScoringCharm) {
    // Only one scoring charm can be offered: it must stand in every shop, and where the first
    // two offers are utility charms it is the third.
    const auto locked =
        lock_charms_unless([](const Data::Charm& c) { return Data::is_utility(c.id) || c.id == "boxcars"; });
    int replaced = 0;
    for (Int seed = 1; seed <= 80; ++seed) {
        tumbra::Run run = run_in_shop(seed, locked);
        // Stocking with false keeps the forced rare out, so the charms come from ordinary draws
        // and the utility rule alone.
        run.stock_shop(false);
        const std::vector<ShopItem> charms = charm_offers(run);
        ASSERT_EQ(charms.size(), 3U);
        const auto at =
            std::find_if(charms.begin(), charms.end(), [](const ShopItem& c) { return c.id == "boxcars"; });
        // A shop of three utility charms ends the test here, which is how a missing replacement
        // shows.
        ASSERT_NE(at, charms.end()) << seed;
        // Third place is where the replacement lands, though an ordinary draw can put boxcars
        // there too. The count below must therefore pass half of the 80 shops, not merely be above
        // 0.
        if (at - charms.begin() == 2) ++replaced;
    }
    EXPECT_GT(replaced, 40);
}

TEST(ShopStock, AllUtilityOffersStayWhenNoScoringCharmIsLeft) {
    const auto locked = lock_charms_unless([](const Data::Charm& c) { return Data::is_utility(c.id); });
    for (Int seed = 1; seed <= 20; ++seed) {
        tumbra::Run run = run_in_shop(seed, locked);
        run.stock_shop(false);
        const std::vector<ShopItem> charms = charm_offers(run);
        // When there is no scoring charm to swap in, the third utility offer must be kept, not
        // dropped or left blank.
        ASSERT_EQ(charms.size(), 3U);
        for (const ShopItem& c : charms) EXPECT_TRUE(Data::is_utility(c.id)) << c.id;
    }
}

TEST(RelicOffer, CollectedFamiliesStandTwiceInThePool) {
    // Only Odd Job (tally) and Tumbra Pockets (high) can be offered; the pool walks the
    // catalogue, so Odd Job comes first.
    const auto locked =
        lock_charms_unless([](const Data::Charm& c) { return c.id == "odd" || c.id == "pockets"; });
    // One owned charm of the family changes nothing. With two the pool is odd, pockets, pockets,
    // which makes 3, and a third owned charm adds no further copy.
    const struct {
        std::vector<CharmSlot> owned;
        Int pool;  // odd once, then pockets once or twice
    } cases[] = {
        {{}, 2},
        {{{"boxcars", 0}}, 2},
        {{{"boxcars", 0}, {"echo", 0}}, 3},
        {{{"boxcars", 0}, {"echo", 0}, {"whale", 0}}, 3},
    };
    for (const auto& c : cases) {
        for (Int seed = 1; seed <= 30; ++seed) {
            tumbra::Run run = run_in_shop(seed, locked);
            run.s.relics = c.owned;
            // A copy of the generator foretells the draw. With a pool of 3, a 0 means odd and a 1
            // or 2 means pockets.
            Rng expected = run.rng;
            const Int drawn = expected.below(c.pool);
            EXPECT_EQ(run._relic_offer("c", {}), drawn == 0 ? "odd" : "pockets") << c.owned.size();
            // Equal states show that the offer drew just once from a pool of the expected size. An
            // extra draw would shift the later draws of the same seed.
            EXPECT_EQ(run.rng.state(), expected.state());
        }
    }
}

TEST(RelicOffer, FallsBackToAnyRarityAndDrawsNothingFromAnEmptyPool) {
    tumbra::Run run = run_in_shop(5, lock_charms_unless([](const Data::Charm& c) { return c.id == "odd"; }));
    // Odd is the one unlocked charm and is not of rarity l, so the search has to widen to other
    // rarities to find it.
    EXPECT_EQ(run._relic_offer("l", {}), "odd");
    EXPECT_EQ(run._relic_offer("c", {}, true), "odd");
    // The second argument lists ids to leave out. Leaving out odd empties the pool, and the answer
    // is an empty id with the generator untouched.
    EXPECT_EQ(draws_of(run, [&] { EXPECT_EQ(run._relic_offer("", {"odd"}), ""); }), 0);
    // Owning the charm empties the pool in the same way as leaving it out by id.
    run.s.relics = {{"odd", 0}};
    EXPECT_EQ(draws_of(run, [&] { EXPECT_EQ(run._relic_offer("c", {}), ""); }), 0);
    // Odd Job is a scoring charm; Eraser a utility one.
    tumbra::Run utility =
        run_in_shop(5, lock_charms_unless([](const Data::Charm& c) { return c.id == "eraser"; }));
    // The third argument asks for scoring charms only. The search may widen the rarity but must
    // not break that limit, so a pool holding just eraser gives nothing.
    EXPECT_EQ(utility._relic_offer("c", {}, true), "");
    EXPECT_EQ(utility._relic_offer("c", {}), "eraser");
}

TEST(RelicOffer, FamilyCountCountsOwnedCharmsOfTheFamily) {
    tumbra::Run run = run_in_shop();
    // Boxcars and echo are the two of family high, and odd is the one of tally. An id outside the
    // catalogue must be passed over without counting or failing.
    run.s.relics = {{"boxcars", 0}, {"odd", 0}, {"echo", 0}, {"no-such-charm", 0}};
    EXPECT_EQ(run._family_count("high"), 2);
    EXPECT_EQ(run._family_count("tally"), 1);
    EXPECT_EQ(run._family_count("ladder"), 0);
}

// A hand-made shop: a $5 charm, a $2 trick, a face pack, a jumbo pack and a free rare.
class Buying : public ::testing::Test {
  protected:
    void SetUp() override {
        run = run_in_shop(9);
        // Money and spent start at different values above 0, so a purchase has to adjust both and
        // cannot simply set them.
        run.s.money = 20;
        run.s.spent = 3;
        // The tests buy by position: 0 the charm, 1 the trick, 2 the face pack, 3 the jumbo pack,
        // 4 the free rare. Keep this order when adding offers.
        run.s.shop = {{"relic", "boxcars", 0, 5},
                      {"trick", "up", 0, 2},
                      {"facepack", "", 3, 4},
                      {"pack", "", 5, 6},
                      {"relic", "echo", 0, 0, false, true}};
        run.s.relics = {{"odd", 4}};
    }
    tumbra::Run run;
};

TEST_F(Buying, ACharmGoesIntoTheRightMostSlot) {
    ASSERT_TRUE(run.buy(0));
    EXPECT_EQ(run.s.money, 15);
    EXPECT_EQ(run.s.spent, 8);
    EXPECT_TRUE(run.s.shop[0].sold);
    ASSERT_EQ(run.s.relics.size(), 2U);
    // The new charm goes behind odd with its own count at 0.
    EXPECT_EQ(run.s.relics[1], (CharmSlot{"boxcars", 0}));
    // Because the list keeps its length, the positions of the other offers stay valid after a
    // purchase.
    EXPECT_EQ(run.s.shop.size(), 5U);  // a sold offer stays in the list
}

TEST_F(Buying, TheFreeRareCostsNothingAndAddsNothingSpent) {
    ASSERT_TRUE(run.buy(4));
    EXPECT_EQ(run.s.money, 20);
    EXPECT_EQ(run.s.spent, 3);
    EXPECT_EQ(run.s.relics.back().id, "echo");
}

TEST_F(Buying, TricksJoinTheHandAndPacksOpenAtOnce) {
    ASSERT_TRUE(run.buy(1));
    EXPECT_EQ(run.s.tricks, std::vector<std::string>{"up"});
    ASSERT_TRUE(run.buy(3));
    EXPECT_EQ(run.s.pack.size(), 5U);
    for (const Ticket& t : run.s.pack) EXPECT_FALSE(t.cat.empty());
    // An open pack blocks buying another, so the jumbo pack is emptied by hand before the face
    // pack is bought.
    run.s.pack.clear();
    ASSERT_TRUE(run.buy(2));
    EXPECT_EQ(run.s.pack.size(), 3U);
    for (const Ticket& t : run.s.pack) EXPECT_TRUE(t.type == "face" || t.type == "die");
    // 20 less 12 leaves 8, while spent rises from 3 to 15 by the same 12.
    EXPECT_EQ(run.s.money, 20 - 2 - 6 - 4);
    EXPECT_EQ(run.s.spent, 3 + 2 + 6 + 4);
}

TEST_F(Buying, RefusedBuysChangeNothing) {
    // The extreme indexes catch a bounds check that converts or adds before it compares.
    constexpr Int big = std::numeric_limits<Int>::max();
    constexpr Int small = std::numeric_limits<Int>::min();
    // Builds the call for one offer. The index is captured by value because the inner function
    // runs after this one has returned.
    const auto buy = [](Int i) { return [i](tumbra::Run& r) { return r.buy(i); }; };
    const auto nothing = [](tumbra::Run&) {};
    // The helper takes its copy of the saved text after the set-up has run, so the set-up itself
    // does not count as a change.
    expect_refusals_change_nothing(
        run,
        {
            {"already sold", [](tumbra::Run& r) { r.s.shop[0].sold = true; }, buy(0)},
            {"money short", [](tumbra::Run& r) { r.s.money = 4; }, buy(0)},
            {"a face pending", [](tumbra::Run& r) { r.s.pending = "gold"; }, buy(1)},
            {"a jumbo pack while a face is pending", [](tumbra::Run& r) { r.s.pending = "load"; }, buy(3)},
            {"a pack open",
             [](tumbra::Run& r) {
                 // One ticket still lying in the pack is enough to count as an open pack.
                 r.s.pack = {{"level", "pair", ""}};
             },
             buy(2)},
            {"five charms",
             [](tumbra::Run& r) {
                 // Five charms fill the row. The offer bought here is the free one, so its price
                 // cannot be the reason for the refusal.
                 r.s.relics.assign(5, CharmSlot{"odd", 0});
             },
             buy(4)},
            {"two tricks",
             [](tumbra::Run& r) {
                 // Two tricks fill the hand; the $20 would easily cover the $2 offer.
                 r.s.tricks = {"up", "down"};
             },
             buy(1)},
            {"not in the shop", [](tumbra::Run& r) { r.s.phase = Phase::Select; }, buy(0)},
            {"an offer this game does not sell", [](tumbra::Run& r) { r.s.shop[1].type = "coupon"; }, buy(1)},
            {"index -1", nothing, buy(-1)},
            {"index past the end", nothing, buy(5)},
            {"huge index", nothing, buy(big)},
            {"lowest index", nothing, buy(small)},
        });
}

TEST(Selling, ACharmSellsForHalfItsCataloguePrice) {
    // Half is rounded down: boxcars at $5 gives 2, and tumbracup at $12 gives 6.
    const struct {
        const char* id;
        Int gives;
    } cases[] = {{"boxcars", 2}, {"haggler", 1}, {"echo", 4}, {"tumbracup", 6}};
    for (const auto& c : cases) {
        tumbra::Run run = run_in_shop();
        run.s.money = 10;
        // The charm sold stands between two others with counts of their own, so removing the wrong
        // slot would show. Its own count of 3 has no part in the price.
        run.s.relics = {{"odd", 1}, {c.id, 3}, {"snake", 2}};
        run.sell(1);
        EXPECT_EQ(run.s.money, 10 + c.gives) << c.id;
        EXPECT_EQ(run.s.relics, (std::vector<CharmSlot>{{"odd", 1}, {"snake", 2}})) << c.id;
    }
}

TEST(Selling, MovingSwapsWithTheLeftNeighbour) {
    tumbra::Run run = run_in_shop();
    run.s.relics = {{"odd", 1}, {"boxcars", 2}, {"snake", 3}};
    // The whole slot moves, so boxcars keeps its count of 2 and snake its 3.
    run.move_left(2);
    EXPECT_EQ(run.s.relics, (std::vector<CharmSlot>{{"odd", 1}, {"snake", 3}, {"boxcars", 2}}));
    run.move_left(1);
    EXPECT_EQ(run.s.relics, (std::vector<CharmSlot>{{"snake", 3}, {"odd", 1}, {"boxcars", 2}}));
}

TEST(Selling, SlotsOutsideTheCharmsDoNothing) {
    tumbra::Run run = run_in_shop();
    run.s.relics = {{"odd", 1}, {"boxcars", 2}};
    // The saved text is compared because the test reads no answer from sell or move_left.
    const std::string before = run.save_text();
    // With two charms, 2 is the first index past the end. The extremes guard against arithmetic on
    // the index before it is checked.
    for (const Int i :
         {Int{-1}, Int{2}, Int{99}, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()}) {
        run.sell(i);
        run.move_left(i);
    }
    // Slot 0 has no left neighbour. It stands outside the loop because selling slot 0 would be a
    // valid sale.
    run.move_left(0);
    EXPECT_EQ(run.save_text(), before);
}

TEST(Restocking, FreeRestocksFirstThenARisingPriceWithinOneShop) {
    tumbra::Run run = run_in_shop(4);
    run.s.money = 20;
    run.s.spent = 0;
    run.s.freeRestocks = 2;
    run.stock_shop(true);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(run.restock_cost(), 0);
        // A free restock lowers freeRestocks and leaves the restocks count alone, so the paid
        // price still begins at 2 afterwards.
        ASSERT_TRUE(run.restock());
    }
    EXPECT_EQ(run.s.freeRestocks, 0);
    EXPECT_EQ(run.s.restocks, 0);
    EXPECT_EQ(run.s.money, 20);
    EXPECT_EQ(run.s.spent, 0);
    // The price is 2 plus the paid restocks so far: 2, 3 and 4 add up to 9, and the next would
    // cost 5.
    for (const Int cost : {2, 3, 4}) {
        EXPECT_EQ(run.restock_cost(), cost);
        ASSERT_TRUE(run.restock());
    }
    EXPECT_EQ(run.restock_cost(), 5);
    EXPECT_EQ(run.s.money, 20 - 9);
    EXPECT_EQ(run.s.spent, 9);
    EXPECT_EQ(run.s.restocks, 3);
}

TEST(Restocking, ARestockReplacesEveryOfferSoldOnesIncluded) {
    tumbra::Run run = run_in_shop(4);
    run.stock_shop(true);
    // Marks the offers sold directly, without buying them, so no purchase limit gets in the way.
    for (ShopItem& item : run.s.shop) item.sold = true;
    ASSERT_TRUE(run.restock());
    for (const ShopItem& item : run.s.shop) EXPECT_FALSE(item.sold);
}

TEST(Restocking, RefusedRestocksChangeNothing) {
    tumbra::Run base = run_in_shop(4);
    base.stock_shop(true);
    // Two paid restocks make the next one cost $4, so the $3 in the first case is one short.
    base.s.restocks = 2;
    const auto restock = [](tumbra::Run& r) { return r.restock(); };
    expect_refusals_change_nothing(
        base, {
                  {"money short", [](tumbra::Run& r) { r.s.money = 3; }, restock},
                  {"a face pending", [](tumbra::Run& r) { r.s.pending = "chips"; }, restock},
                  {"a free restock while a face is pending",
                   [](tumbra::Run& r) {
                       // The free restock takes the price out of play: the pending face alone must
                       // refuse it, and the free restock must not be used up.
                       r.s.freeRestocks = 1;
                       r.s.pending = "wild";
                   },
                   restock},
                  {"not in the shop", [](tumbra::Run& r) { r.s.phase = Phase::Play; }, restock},
              });
}

// Two shops in a row, opened by collecting the pay of a cleared Point.
class ShopsAcrossPoints : public ::testing::Test {
  protected:
    void SetUp() override { run.start("standard", 1, 21); }

    // Sets up a cleared Point by hand, so no card has to be played, and collects its pay to open
    // the shop. A failed assertion here leaves this helper but not the test that called it.
    void collect_point(int point, bool perfect) {
        run.s.blind = point;
        run.s.phase = Phase::Cleared;
        Payout pay;
        pay.blind = 4;
        pay.perfect = perfect;
        run.s.payout = pay;
        ASSERT_TRUE(run.collect());
    }

    tumbra::Run run;
};

TEST_F(ShopsAcrossPoints, APerfectCardAndARareFindGiveTwoShopsAFreeRare) {
    run.s.fx["rare"] = 1;  // a Rare Find tag taken earlier
    collect_point(0, true);
    ASSERT_TRUE(run.s.shop.front().free);
    // The tag and the perfect card make 2 pending rares. Opening this shop uses one and leaves 1
    // for the next.
    EXPECT_EQ(run.s.fx["rare"], 1);

    // The free rare costs nothing, adds nothing spent and sells for half its catalogue price.
    run.s.money = 0;
    // With no money at all, the purchase can succeed only if the offer is really free.
    ASSERT_TRUE(run.buy(0));
    EXPECT_EQ(run.s.spent, 0);
    // Worked out before the sale, while the charm is still in the last slot. The price comes from
    // the catalogue, not from the $0 that was paid.
    const Int sells_for = Data::relic(run.s.relics.back().id)->price / 2;
    run.sell(static_cast<Int>(run.s.relics.size()) - 1);
    EXPECT_EQ(run.s.money, sells_for);

    // Leaving the shop comes first, as in play; the second Point is then collected without a
    // perfect card, so the free rare there comes from the one left over.
    ASSERT_TRUE(run.next_blind());
    collect_point(1, false);
    EXPECT_TRUE(run.s.shop.front().free);
    EXPECT_EQ(run.s.fx["rare"], 0);
}

TEST_F(ShopsAcrossPoints, TheRestockPriceStartsAgainInEveryShop) {
    collect_point(0, false);
    // Enough for the three restocks, which cost 9 together.
    run.s.money = 20;
    for (const Int cost : {2, 3, 4}) {
        EXPECT_EQ(run.restock_cost(), cost);
        ASSERT_TRUE(run.restock());
    }
    EXPECT_EQ(run.restock_cost(), 5);
    ASSERT_TRUE(run.next_blind());
    collect_point(1, false);
    // Opening a new shop clears the count of paid restocks, so the price falls from 5 back to 2.
    // The amount spent starts again at 0 as well.
    EXPECT_EQ(run.restock_cost(), 2);
    EXPECT_EQ(run.s.spent, 0);
}

}  // namespace
}  // namespace tumbra
