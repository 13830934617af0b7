#pragma once
// Mult is a real kept to two decimals, and a box's total is the floor of Chips x Mult.
// Binary reals get both wrong when used naively (100 x 2.3 floors to 229, and 1.005 is
// stored just below 1.005 so it rounds down), so the rounded Mult is held as an exact
// count of hundredths and the total is computed from it in integers:
//
// - mult_hundredths reads the real to 15 significant digits (what a double holds
//   reliably; the digits past them are noise left by earlier products; from 1e13 up
//   as many as the hundredths need, to 17), then rounds half away from zero at the
//   hundredths. 1.005 -> 101, 2.675 -> 268, -1.005 -> -101.
// - box_total = floor(chips x hundredths / 100) in 128-bit integers, pinned to 64 bits.
//
// Mult in progress (while charms multiply it) stays a double; only the rounded value
// is exact. Hundredths pin at the 64-bit limits, so Mult pins near 9.2e16.

#include <cstdint>

namespace tumbra {

// The real rounded half away from zero to a count of hundredths, pinned to 64 bits; NaN is 0.
std::int64_t mult_hundredths(double mult);

// The real closest to hundredths / 100.
double mult_from_hundredths(std::int64_t hundredths);

// floor(chips x hundredths / 100), pinned to 64 bits.
std::int64_t box_total(std::int64_t chips, std::int64_t hundredths);

}  // namespace tumbra
