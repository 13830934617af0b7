/*
 * Checks how whole numbers, money, chips and multipliers are written out, by calling the
 * formatting functions directly with no screen or fixture. Each test runs a table of values with
 * the text expected for them, and a failure prints the value.
 */
#include "screens/kit/number_text.hpp"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    std::int64_t n;
    const char* text;
};

TEST(NumberText, Commas) {
    // INT64_MIN is included because its positive counterpart does not fit in 64 bits, so simply
    // negating it would overflow.
    for (const auto& c : {IntCase{0, "0"}, IntCase{7, "7"}, IntCase{999, "999"}, IntCase{1000, "1,000"},
                          IntCase{1234567, "1,234,567"}, IntCase{-1000, "-1,000"}, IntCase{-999, "-999"},
                          IntCase{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(screens::commas(c.n), c.text) << c.n;
}

TEST(NumberText, ShortWithTheDefaultThreshold) {
    // Shortening starts at 100,000. The unit follows the rounded value: 999,600 would round to
    // 1000K and so becomes 1M, while 999,400 stays 999K.
    for (const auto& c : {IntCase{99999, "99,999"}, IntCase{100000, "100K"}, IntCase{123456, "123K"},
                          IntCase{1500000, "1.5M"}, IntCase{999600, "1M"}, IntCase{999400, "999K"},
                          IntCase{2000000000, "2B"}, IntCase{-250000, "-250K"}, IntCase{-99999, "-99,999"},
                          IntCase{12345678, "12.3M"}, IntCase{INT64_MAX, "9223372037B"}})
        EXPECT_EQ(screens::short_number(c.n), c.text) << c.n;
}

TEST(NumberText, MoneyOwedAndFarOutOfRange) {
    // The minus goes before the dollar sign.
    for (const auto& c :
         {IntCase{0, "$0"}, IntCase{5, "$5"}, IntCase{99999, "$99,999"}, IntCase{100000, "$100K"},
          IntCase{1000000, "$1M"}, IntCase{-5, "-$5"}, IntCase{-1250, "-$1,250"}, IntCase{-250000, "-$250K"},
          IntCase{INT64_MAX, "$9223372037B"}, IntCase{INT64_MIN, "-$9223372037B"}})
        EXPECT_EQ(screens::money_text(c.n), c.text) << c.n;
}

TEST(NumberText, Chips) {
    // Chips are shortened sooner, from 10,000.
    for (const auto& c :
         {IntCase{12345, "12.3K"}, IntCase{9999, "9,999"}, IntCase{10000, "10K"}, IntCase{0, "0"}})
        EXPECT_EQ(screens::_chips_text(c.n), c.text) << c.n;
}

TEST(NumberText, Mult) {
    struct Case {
        double mult;
        const char* text;
    };
    for (const auto& c :
         {Case{4.0, "4"}, Case{2.5, "2.5"}, Case{12.34, "12.3"}, Case{150.4, "150"}, Case{1000, "1K"},
          Case{2250, "2.25K"}, Case{1.25, "1.25"}, Case{9.999, "10"}, Case{10.0, "10"}, Case{0.5, "0.5"}})
        EXPECT_EQ(screens::_mult_text(c.mult), c.text) << c.mult;
}

}  // namespace
