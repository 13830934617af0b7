// Decimal texts of reals: the same in every build, and the same as the standard
// library's shortest texts where the library has them.

#include "rules/decimal_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#include <charconv>
#define TUMBRA_HAS_FLOAT_TO_CHARS 1
#endif

namespace tumbra {
namespace {

TEST(DecimalText, ShortestPlainDecimal) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.25, "1.25"},
        {1.2, "1.2"},
        {-1.01, "-1.01"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.005, "1.005"},  // just below 1.005, and still read back from these digits
        {1.0 / 3, "0.3333333333333333"},
        {1e-7, "0.0000001"},
        {123456789012.35, "123456789012.35"},
        {1000000000000000.5, "1000000000000000.5"},
        {1e20, "100000000000000000000"},
        {1e23, "99999999999999991611392"},  // whole reals print their exact value
        {std::ldexp(1.0, -20), "0.00000095367431640625"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortest_decimal(c.value), c.text);
}

TEST(DecimalText, CorrectlyRoundedDigits) {
    const struct {
        double value;
        int digits;
        const char* text;
        int exp;
    } cases[] = {
        {1234.5, 3, "123", 3}, {1.005, 15, "100500000000000", 0}, {1.005, 17, "10049999999999999", 0},
        {9.96, 2, "10", 1},    {0.000123, 2, "12", -4},           {0.0, 3, "000", 0},
    };
    for (const auto& c : cases) {
        const DecimalDigits d = decimal_digits(c.value, c.digits);
        EXPECT_EQ(d.digits, c.text) << c.value;
        EXPECT_EQ(d.exp, c.exp) << c.value;
    }
}

#ifdef TUMBRA_HAS_FLOAT_TO_CHARS
std::string library_text(double value) {
    char buf[400];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

// Mult texts were once the library's: every real of every size must print as it did.
TEST(DecimalText, SameAsTheLibrarysShortestText) {
    std::mt19937_64 bits(23);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t b = bits();
        double value = 0;
        std::memcpy(&value, &b, sizeof value);
        ASSERT_EQ(shortest_decimal(value), library_text(value)) << std::hexfloat << value;
    }
    for (int e = -1074; e < 1024; ++e) {  // the reals next to a power of two space unevenly
        const double p = std::ldexp(1.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 3 * p})
            ASSERT_EQ(shortest_decimal(v), library_text(v)) << std::hexfloat << v;
    }
    for (int h = -20000; h <= 20000; ++h) {
        for (double v : {h / 100.0, h / 1000.0, h / 7.0, h * 1.1})
            ASSERT_EQ(shortest_decimal(v), library_text(v)) << std::hexfloat << v;
    }
}
#endif

}  // namespace
}  // namespace tumbra
