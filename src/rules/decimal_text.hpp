#pragma once
// Decimal texts of reals, written without the standard library's floating-point
// to_chars, which the web build's library lacks. Every build prints the same texts.

#include <string>

namespace tumbra {

// A real's first `digits` significant digits, correctly rounded, and the power of ten of
// the first one: 1234.5 to 3 digits is {"123", 3}. For finite reals of 0 and above.
struct DecimalDigits {
    std::string digits;
    int exp = 0;
};
DecimalDigits decimal_digits(double magnitude, int digits);

// The shortest plain decimal, without an exponent, that reads back as the same real:
// "1.25", "0.3", "-2", "100000000000000000000"; "inf", "-inf", "nan" and "-nan" for the
// others.
std::string shortest_decimal(double value);

}  // namespace tumbra
