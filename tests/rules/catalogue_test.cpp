// The catalogue checked against itself: counts, keys that must exist, lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "rules/data.hpp"

namespace tumbra::Data {
namespace {

// Works for any table whose rows have an id. A set refuses a value it already holds, so the second
// row with the same id fails and is named in the message.
template <class Row>
void expect_unique_ids(std::span<const Row> rows) {
    std::set<std::string_view> seen;
    for (const Row& row : rows) EXPECT_TRUE(seen.insert(row.id).second) << row.id;
}

TEST(Catalogue, CharmCountsByRarity) {
    // The four rarity counts below add up to this: 34 + 29 + 11 + 7 = 81, so no charm falls
    // outside them.
    ASSERT_EQ(RELICS.size(), 81u);
    // Counts one rarity, either in full or just its retired rows. Retired charms stay in the table
    // and are part of the full counts.
    const auto count = [](std::string_view rarity, bool retired_only) {
        return std::count_if(RELICS.begin(), RELICS.end(), [&](const Charm& c) {
            return c.rarity == rarity && (!retired_only || c.retired);
        });
    };
    EXPECT_EQ(count("c", false), 34);
    EXPECT_EQ(count("c", true), 1);
    EXPECT_EQ(count("u", false), 29);
    EXPECT_EQ(count("u", true), 1);
    EXPECT_EQ(count("r", false), 11);
    EXPECT_EQ(count("l", false), 7);
    EXPECT_EQ(std::count_if(RELICS.begin(), RELICS.end(), [](const Charm& c) { return c.x; }), 24);
    EXPECT_TRUE(relic("even")->retired);
    EXPECT_TRUE(relic("early")->retired);
}

TEST(Catalogue, EveryCharmNamesAKnownFamilyAndRarity) {
    // The lookups return null for an unknown name, so a typing error in a charm's row is caught
    // here and not where the name is used.
    for (const Charm& c : RELICS) {
        EXPECT_NE(family(c.family), nullptr) << c.id;
        EXPECT_NE(rarity(c.rarity), nullptr) << c.id;
        EXPECT_GT(c.price, 0) << c.id;
    }
}

TEST(Catalogue, IdsAreUnique) {
    expect_unique_ids(CATS);
    expect_unique_ids(RELICS);
    expect_unique_ids(BOSSES);
    expect_unique_ids(TAGS);
    expect_unique_ids(SETS);
    expect_unique_ids(TABLES);
    expect_unique_ids(TRICKS);
    expect_unique_ids(ENH);
    expect_unique_ids(SPLIT);
    expect_unique_ids(RAIL);
    expect_unique_ids(ALLEY);
    expect_unique_ids(FEATS);
}

// Checks places and not just presence, so a row put in or moved can fail here even if every id
// still exists. The sizes are asserted before the fixed indexes are used.
TEST(Catalogue, RowOrderIsTheRulesOrder) {
    ASSERT_EQ(CATS.size(), 15u);
    EXPECT_EQ(CATS.front().id, "n1");
    EXPECT_EQ(CATS[6].id, "chance");
    EXPECT_EQ(CATS.back().id, "yatzy");
    EXPECT_EQ(RELICS.front().id, "boxcars");
    EXPECT_EQ(RELICS.back().id, "vault");
    ASSERT_EQ(BOSSES.size(), 22u);
    EXPECT_EQ(BOSSES.front().id, "snake");
    EXPECT_EQ(BOSSES.back().id, "skimmer");
    ASSERT_EQ(RARITY.size(), 4u);
    EXPECT_EQ(RARITY[0].id, "c");
    EXPECT_EQ(RARITY[3].id, "l");
    ASSERT_EQ(TAGS.size(), 6u);
    EXPECT_EQ(TAGS[2].id, "rare");
    ASSERT_EQ(FACE_PACK_WEIGHTS.size(), 9u);
    EXPECT_EQ(FACE_PACK_WEIGHTS.back().id, "die");
    ASSERT_EQ(TRICKS.size(), 7u);
    EXPECT_EQ(TRICKS.back().id, "again");
    EXPECT_TRUE(TRICKS.back().box);
}

TEST(Catalogue, ListsNameOnlyKnownRows) {
    for (std::string_view id : HARSH_EARLY) EXPECT_NE(boss(id), nullptr) << id;
    for (std::string_view id : EMPTY_EARLY) EXPECT_NE(boss(id), nullptr) << id;
    for (std::string_view id : SET_ORDER) EXPECT_NE(set(id), nullptr) << id;
    for (std::string_view id : TABLE_ORDER) EXPECT_NE(table(id), nullptr) << id;
    for (std::string_view id : ENH_ORDER) EXPECT_NE(enh(id), nullptr) << id;
    EXPECT_EQ(UTILITY.size(), 30u);
    for (std::string_view id : UTILITY) EXPECT_NE(relic(id), nullptr) << id;
    // An order list has to be as long as its table, so a row added to one but not the other fails.
    EXPECT_EQ(SET_ORDER.size(), SETS.size());
    EXPECT_EQ(TABLE_ORDER.size(), TABLES.size());
    EXPECT_EQ(std::count_if(BOSSES.begin(), BOSSES.end(), [](const Boss& b) { return b.final; }), 2);
}

TEST(Catalogue, FeatUnlocksAreKnownAndNeverShared) {
    std::set<std::string_view> keys;
    for (const Feat& f : FEATS) {
        for (std::string_view key : f.unlocks) {
            // The insert fails if two feats unlock the same key. The keys gathered here also serve
            // the charm and boss checks below, so this loop has to run first.
            EXPECT_TRUE(keys.insert(key).second) << key;
            EXPECT_NE(key.find(':'), std::string_view::npos) << key;
        }
    }
    // Every rare charm is behind a feat.
    for (const Charm& c : RELICS) {
        if (c.rarity == "r") {
            EXPECT_TRUE(keys.count("charm:" + std::string(c.id))) << c.id;
        }
    }
    // Eight bosses are always open.
    const auto open = std::count_if(BOSSES.begin(), BOSSES.end(), [&](const Boss& b) {
        return !b.final && !keys.count("boss:" + std::string(b.id));
    });
    EXPECT_EQ(open, 8);
}

TEST(Catalogue, CatFindsBoxesAndAnEmptyRecordOtherwise) {
    EXPECT_EQ(cat("n3").face, 3);
    EXPECT_TRUE(cat("n3").upper());
    EXPECT_FALSE(cat("chance").upper());
    // An unknown id gives a reference to an empty record and not null, so callers can read its
    // fields and get zeros.
    const Box& none = cat("nope");
    EXPECT_TRUE(none.id.empty());
    EXPECT_FALSE(none.upper());
    EXPECT_EQ(none.chips, 0);
    // "four" at level 3 starts from 120 Chips and 13 Mult.
    const Box& four = cat("four");
    // The table holds level 1 and the gain per level, so level 3 is the base plus two gains.
    EXPECT_EQ(four.chips + 2 * four.lc, 120);
    EXPECT_DOUBLE_EQ(four.mult + 2 * four.lm, 13.0);
    EXPECT_EQ(cat_help("yatzy").substr(0, 24), "Five of the same number.");
    EXPECT_EQ(cat_help("nope"), "");
}

// The index must match the row order of the table, and -1 means no such box. The near misses guard
// against comparing only part of an id, such as "pai" or "pairs" for "pair".
TEST(Catalogue, CardIndexIsEachBoxsPlaceAndNothingForNearMisses) {
    for (std::size_t i = 0; i < CATS.size(); ++i)
        EXPECT_EQ(card_index(CATS[i].id), static_cast<int>(i)) << CATS[i].id;
    // Ids that share a box's first bytes, or its bytes with another length, are no box.
    for (std::string_view id : {"", "n", "n7", "n1 ", "pai", "pairs", "twopairs", "yatzyyyyy"})
        EXPECT_EQ(card_index(id), -1) << id;
    // The length is given so that the zero byte counts as a fifth character; without it the view
    // would end at "four" and match.
    EXPECT_EQ(card_index(std::string_view("four\0", 5)), -1);
}

// Unknown keys still get a readable name: a known kind with an unknown id gives the part after the
// colon, while an unknown kind or a key without a colon comes back whole.
TEST(Catalogue, KeyNames) {
    const struct {
        std::string_view key, name;
    } cases[] = {
        {"charm:echo", "Echo Chamber"},
        {"trick:dust", "Eraser Dust"},
        {"boss:houseedge", "The House Edge"},
        {"face:glass", "Glass Face"},
        {"split:load", "Tumbra Face"},
        {"pack:jumbo", "Jumbo Packs"},
        {"ticket:encore", "Extra Box tickets"},
        {"ticket:jackpot", "Jackpot Tickets"},
        {"ticket:other", "other"},
        {"rarity:legendary", "Legendary charms"},
        {"system:bets", "The Rail"},
        {"system:alley", "The Back Alley"},
        {"system:else", "else"},
        {"dice:sixth", "A sixth die"},
        {"table:marked", "Marked Card table"},
        {"weird:thing", "weird:thing"},
        {"nocolon", "nocolon"},
    };
    for (const auto& c : cases) EXPECT_EQ(key_name(c.key), c.name) << c.key;
}

// Pins numbers the rules depend on, so that changing one has to be done on purpose, here as well
// as in the data.
TEST(Catalogue, RunConstants) {
    EXPECT_EQ(HANDS, 4);
    EXPECT_EQ(MAX_RELICS, 5);
    EXPECT_EQ(FINAL_ANTE, 8);
    EXPECT_EQ(ANTES.back(), 85000);
    EXPECT_DOUBLE_EQ(NIGHT_SCALE[3], 0.52);
    EXPECT_EQ(BLINDS.size(), 3u);
    EXPECT_EQ(BLINDS[2].pay, 7);
    EXPECT_EQ(LEVELS.size(), 6u);
    EXPECT_EQ(LEVELS[5].name, "Black");
}

}  // namespace
}  // namespace tumbra::Data
