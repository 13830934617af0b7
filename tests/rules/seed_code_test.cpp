// Seed codes: every deal that has a code reads back as itself, and what is not a code is refused.
#include "rules/seed_code.hpp"

#include <gtest/gtest.h>

#include "rules/data.hpp"

namespace {

using tumbra::read_seed_code;
using tumbra::seed_code;
using tumbra::SeedDeal;

TEST(SeedCode, EveryDealReadsBackAsItself) {
    for (const auto& set : tumbra::Data::SETS)
        for (const auto& table : tumbra::Data::TABLES)
            for (int level = 1; level <= 6; ++level)
                for (std::int64_t seed : {std::int64_t{0}, std::int64_t{1234}, std::int64_t{2147483647},
                                          tumbra::MAX_CODED_SEED}) {
                    // Four seeds per set, table and level include both ends of the range, 0 and
                    // MAX_CODED_SEED.
                    const SeedDeal deal{std::string(set.id), level, std::string(table.id), seed};
                    const std::string code = seed_code(deal);
                    // Twelve symbols in three groups of four, plus two dashes, make 14. A wrong
                    // length stops the test here, before code[4] and code[9] are read.
                    ASSERT_EQ(code.size(), 14u) << code;
                    EXPECT_EQ(code[4], '-');
                    EXPECT_EQ(code[9], '-');
                    EXPECT_EQ(read_seed_code(code), deal) << code;
                }
}

TEST(SeedCode, TypingIsForgiving) {
    const SeedDeal deal{"standard", 2, "standard", 987654321};
    std::string code = seed_code(deal);
    std::string loose;
    for (char c : code)
        if (c != '-') loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(read_seed_code(loose), deal);
    // The dashes are gone, so position 6 falls in the middle of the second group: a space need not
    // stand between groups.
    EXPECT_EQ(read_seed_code(loose.substr(0, 6) + " " + loose.substr(6)), deal);
    // O, I and L never appear in a code; typed, they read as 0, 1 and 1.
    std::string mixed = code;
    // A code holding neither 0 nor 1 passes through unchanged, and the check is then a plain round
    // trip.
    for (auto& c : mixed) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    EXPECT_EQ(read_seed_code(mixed), deal);
}

// An empty string stands for no code. Levels 0 and 7 lie just outside 1 to 6, and the two seeds
// just outside 0 to MAX_CODED_SEED.
TEST(SeedCode, DealsWithoutACodeHaveNone) {
    EXPECT_EQ(seed_code({"nope", 1, "standard", 1}), "");
    EXPECT_EQ(seed_code({"standard", 1, "nope", 1}), "");
    EXPECT_EQ(seed_code({"standard", 0, "standard", 1}), "");
    EXPECT_EQ(seed_code({"standard", 7, "standard", 1}), "");
    EXPECT_EQ(seed_code({"standard", 1, "standard", -1}), "");
    EXPECT_EQ(seed_code({"standard", 1, "standard", tumbra::MAX_CODED_SEED + 1}), "");
}

TEST(SeedCode, WhatIsNotACodeIsRefused) {
    const std::string code = seed_code({"golden", 4, "marked", 31337});
    // Two neighbouring characters typed the wrong way round.
    std::string swapped = code;
    // Equal neighbours are skipped because swapping them changes nothing, and dashes because the
    // mix-up must stay inside one group.
    for (std::size_t i = 0; i + 1 < swapped.size(); ++i)
        if (swapped[i] != swapped[i + 1] && swapped[i] != '-' && swapped[i + 1] != '-') {
            std::swap(swapped[i], swapped[i + 1]);
            break;
        }
    // If no pair could be swapped, the list below would demand that a valid code be refused.
    ASSERT_NE(swapped, code);
    // One code is a character short and one a character long. The two written out have 14
    // characters with dashes in place, so their length cannot be what refuses them.
    for (const std::string& bad : {std::string(""), std::string("ABCD"), code.substr(0, 13), code + "0",
                                   std::string("UUUU-UUUU-UUUU"), std::string("7K2M-QX9D-A4T!"), swapped}) {
        EXPECT_FALSE(read_seed_code(bad).has_value()) << bad;
    }
}

}  // namespace
