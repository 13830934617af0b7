// Two-decimal Mult: values that break naive binary arithmetic, and totals that must not wrap.

#include "rules/mult.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

TEST(Mult, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    const struct {
        double value;
        Int hundredths;
        const char* text;  // num of fmt
    } cases[] = {
        {1.005, 101, "1.01"},     // stored as 1.00499999999999989...
        {2.675, 268, "2.68"},     // stored as 2.67499999999999982...
        {0.285, 29, "0.29"},      // stored as 0.28499999999999998...
        {1.115, 112, "1.12"},     // stored as 1.11499999999999999...
        {-1.005, -101, "-1.01"},  // away from zero on the negative side too
        {-0.125, -13, "-0.13"},
        {2.3, 230, "2.3"},
        {0.1 + 0.2, 30, "0.3"},  // 0.30000000000000004
        {1.1 * 1.1, 121, "1.21"},
        {2.5 * 1.3 * 1.3, 423, "4.23"},  // 4.225 after two products
        {0.004999, 0, "0"},
        {3, 300, "3"},
        {1e15 + 0.5, 100000000000000050, "1000000000000000.5"},
        {123456789012.345, 12345678901235, "123456789012.35"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mult_hundredths(c.value), c.hundredths) << c.text;
        EXPECT_EQ(Run::num(Run::fmt(c.value)), c.text);
    }
}

TEST(Mult, TotalIsTheExactFloorOfChipsTimesMult) {
    const struct {
        Int chips;
        double mult;
        Int total;
    } cases[] = {
        {100, 2.3, 230},                     // 100 * 2.3 is 229.99999999999997 in binary
        {10, 1.15, 11},                      // 11.5; 1.15 is stored as 1.149999...
        {3, 0.29, 0},                        // 0.87
        {7, 1.01, 7},       {29, 0.57, 16},  // 16.53; 29 * 0.57 is 16.529999999999998
        {1000, 4.35, 4350},                  // 4349.999999999999 in binary
        {0, 1e9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box_total(c.chips, mult_hundredths(c.mult)), c.total) << c.chips << " x " << c.mult;
    // Naive floating point gets the first wrong, which is why the total is computed in integers.
    EXPECT_EQ(sat_floor(100 * 2.3), 229);
}

TEST(Mult, HugeValuesPinInsteadOfWrapping) {
    EXPECT_EQ(box_total(INT_HIGH, 200), INT_HIGH);
    EXPECT_EQ(box_total(INT_HIGH / 2, 250), INT_HIGH);
    EXPECT_EQ(box_total(4'000'000'000'000'000'000, 200),
              8'000'000'000'000'000'000);  // fits, though chips x 200 doesn't
    EXPECT_EQ(box_total(-7, 150), -11);    // floor, not truncation
    EXPECT_EQ(mult_hundredths(1e300), INT_HIGH);
    EXPECT_EQ(mult_hundredths(-1e300), INT_LOW);
    EXPECT_EQ(mult_hundredths(std::numeric_limits<double>::infinity()), INT_HIGH);
    EXPECT_EQ(mult_hundredths(std::nan("")), 0);
    EXPECT_EQ(Run::num(1e20), "100000000000000000000");
    EXPECT_EQ(Run::num(-0.0), "0");
    EXPECT_EQ(Run::num(1.25), "1.25");
    EXPECT_EQ(Run::num(1.2), "1.2");
}

}  // namespace
}  // namespace tumbra
