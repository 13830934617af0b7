#include "rules/mult.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/decimal_text.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

__extension__ using i128 = __int128;

// Significant digits a double holds reliably.
constexpr int DIGITS = 15;
constexpr int MAX_DIGITS = 17;  // enough to tell every double apart

constexpr std::int64_t pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::int64_t pin(i128 v) {
    if (v > static_cast<i128>(INT_HIGH)) return INT_HIGH;
    if (v < static_cast<i128>(INT_LOW)) return INT_LOW;
    return static_cast<std::int64_t>(v);
}

// The magnitude's first `digits` significant digits as an integer D, and the power of ten
// of the first one.
struct Decimal {
    i128 d = 0;
    int exp = 0;
};

Decimal read_decimal(double magnitude, int digits) {
    const DecimalDigits text = decimal_digits(magnitude, digits);
    Decimal out;
    for (char c : text.digits) out.d = out.d * 10 + (c - '0');
    out.exp = text.exp;
    return out;
}

// The decimal route: the magnitude to 15 significant digits (more for magnitudes from
// 1e13 up, so that hundredths are never cut while the double still holds them), then
// halves rounded up.
std::int64_t hundredths_by_digits(double magnitude) {
    int digits = DIGITS;
    Decimal dec = read_decimal(magnitude, digits);
    if (dec.exp + 3 > DIGITS) {
        digits = std::min(dec.exp + 3, MAX_DIGITS);
        dec = read_decimal(magnitude, digits);
    }
    i128 value = dec.d;
    const int shift = dec.exp - (digits - 1) + 2;  // the power of ten of D in hundredths
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) {
            value *= 10;
            if (value > static_cast<i128>(INT_HIGH)) return INT_HIGH;
        }
        return pin(value);
    }
    if (-shift > digits) return 0;
    const std::int64_t div = pow10(-shift);
    const i128 whole = value / div;
    const i128 rest = value % div;
    return pin(rest * 2 >= div ? whole + 1 : whole);
}

// Hundredths to whole chips, rounded down (floor, not truncation).
template <class Int>
Int floor_hundredths(Int product) {
    Int q = product / 100;
    if (product % 100 != 0 && product < 0) --q;
    return q;
}

}  // namespace

std::int64_t mult_hundredths(double mult) {
    if (std::isnan(mult)) return 0;
    const double magnitude = std::fabs(mult);
    if (magnitude >= 9.3e16) return mult < 0 ? INT_LOW : INT_HIGH;
    std::int64_t h = 0;
    const double scaled = magnitude * 100;
    const double fraction = scaled - std::floor(scaled);
    // Most values are far from a half: rounding the scaled real directly gives the same
    // answer as the decimal route, without printing digits.
    if (scaled < 1e9 && std::fabs(fraction - 0.5) > 1e-6)
        h = static_cast<std::int64_t>(std::floor(scaled)) + (fraction > 0.5 ? 1 : 0);
    else
        h = hundredths_by_digits(magnitude);
    return mult < 0 ? -h : h;
}

double mult_from_hundredths(std::int64_t hundredths) {
    return static_cast<double>(hundredths) / 100.0;
}

std::int64_t box_total(std::int64_t chips, std::int64_t hundredths) {
    // Nearly every product fits in 64 bits, where dividing by 100 is a multiply.
    if (std::int64_t product = 0; !__builtin_mul_overflow(chips, hundredths, &product))
        return floor_hundredths(product);
    return pin(floor_hundredths(static_cast<i128>(chips) * hundredths));
}

double Run::fmt(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 9e13) return value;  // no hundredths left to round
    return mult_from_hundredths(mult_hundredths(value));
}

std::string Run::num(double value) {
    if (value == 0) return "0";  // also -0
    return shortest_decimal(value);
}

}  // namespace tumbra
