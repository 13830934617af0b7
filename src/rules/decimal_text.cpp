#include "rules/decimal_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tumbra {
namespace {

constexpr int MAX_DIGITS = 17;  // enough to tell every double apart

// Mult texts are mostly whole hundredths: below 1e9 a double is far finer than a
// hundredth, so when hundredths / 100 reads back as the real, no shorter decimal does.
constexpr double HUNDREDTHS_BELOW = 1e9;

bool reads_back(const DecimalDigits& d, double magnitude) {
    std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exp);
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The next decimal of as many digits up: "129" -> "130", "999" -> "100" one power higher.
DecimalDigits next_up(DecimalDigits d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
        ++d.digits[i - 1];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exp;
    }
    return d;
}

// The fewest significant digits that read back. Next to a power of two the reals below
// lie closer together than those above, so a nearest decimal just below may miss while
// the one above it still reads back.
DecimalDigits shortest_digits(double magnitude) {
    for (int n = 1; n < MAX_DIGITS; ++n) {
        DecimalDigits d = decimal_digits(magnitude, n);
        if (reads_back(d, magnitude)) return d;
        const DecimalDigits up = next_up(d);
        if (reads_back(up, magnitude)) return up;
    }
    return decimal_digits(magnitude, MAX_DIGITS);
}

std::string whole_hundredths(std::int64_t h) {
    std::string text = std::to_string(h / 100);
    const int cents = static_cast<int>(h % 100);
    if (cents == 0) return text;
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    return text;
}

std::string plain_text(const DecimalDigits& d) {
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (d.exp < 0) return "0." + std::string(static_cast<std::size_t>(-d.exp - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(d.exp) + 1;
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string unsigned_text(double magnitude) {
    if (magnitude < HUNDREDTHS_BELOW) {
        const auto h = static_cast<std::int64_t>(std::llround(magnitude * 100));
        if (static_cast<double>(h) / 100 == magnitude) return whole_hundredths(h);
    }
    if (magnitude == std::floor(magnitude)) {
        // Whole reals print every digit of their exact value: 1e23 is 99999999999999991611392.
        std::array<char, 400> buf{};
        const int len = std::snprintf(buf.data(), buf.size(), "%.0f", magnitude);
        return std::string(buf.data(), static_cast<std::size_t>(len));
    }
    return plain_text(shortest_digits(magnitude));
}

}  // namespace

DecimalDigits decimal_digits(double magnitude, int digits) {
    std::array<char, 48> buf{};
    const int len = std::snprintf(buf.data(), buf.size(), "%.*e", digits - 1, magnitude);
    const char* end = buf.data() + len;
    // "d.ddde+XX"
    DecimalDigits out;
    const char* p = buf.data();
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') out.digits += *p;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, out.exp);
    return out;
}

std::string shortest_decimal(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    return sign + unsigned_text(std::fabs(value));
}

}  // namespace tumbra
