#pragma once
// Saturating 64-bit arithmetic for scores, targets, money and totals: endless play
// grows them without bound, and an absurd Night must pin at the limit, never wrap.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tumbra {

inline constexpr std::int64_t INT_HIGH = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t INT_LOW = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t sat_add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_HIGH : INT_LOW;
    return r;
}

constexpr std::int64_t sat_sub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_HIGH : INT_LOW;
    return r;
}

constexpr std::int64_t sat_mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT_LOW : INT_HIGH;
    return r;
}

// A real taken as an integer: truncated toward zero, pinned to the 64-bit range, NaN as 0.
inline std::int64_t sat_from_double(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; everything at or above it saturates.
    if (d >= 9223372036854775808.0) return INT_HIGH;
    if (d <= -9223372036854775808.0) return INT_LOW;
    return static_cast<std::int64_t>(d);
}

// floor(d) as a saturated integer: a box's total is the floor of Chips x Mult.
inline std::int64_t sat_floor(double d) {
    return sat_from_double(std::floor(d));
}

}  // namespace tumbra
