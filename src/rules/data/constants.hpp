#pragma once
// The run constants: turn counts, bonuses, target factors and limits.

#include <array>
#include <cstdint>

namespace tumbra::Data {

inline constexpr int HANDS = 4;  // turns a fresh run holds before its first Point starts
inline constexpr int TURNS_PER_POINT = 5;
inline constexpr int UPPER_BONUS_PIPS = 63;
inline constexpr double UPPER_BONUS_SHARE = 0.2;
inline constexpr double POINT_SCALE = 1.3;
// Indexed by min(Night, 8) - 1.
inline constexpr std::array<double, 8> NIGHT_SCALE{0.85, 0.8, 0.72, 0.52, 0.42, 0.37, 0.31, 0.3};
inline constexpr int BASE_REROLLS = 2;
inline constexpr int MAX_RELICS = 5;
inline constexpr int MAX_DICE = 6;
inline constexpr int FINAL_ANTE = 8;
inline constexpr std::array<std::int64_t, 8> ANTES{300, 800, 2000, 6000, 15000, 28000, 52000, 85000};
inline constexpr double ENDLESS_GROWTH = 2.5;
inline constexpr double LATE_CLIMB = 0.5;

}  // namespace tumbra::Data
