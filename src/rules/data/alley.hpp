#pragma once
// The people of the Back Alley.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct AlleyPerson {
    std::string_view id;
    std::string_view name;
    std::string_view line;   // spoken, shown in quotes
    std::string_view color;  // six hex digits, RGB
};

inline constexpr int ALLEY_CHANCE = 2;  // the Back Alley comes when rnd(2) gives 0

extern const std::span<const AlleyPerson> ALLEY;

const AlleyPerson* alley(std::string_view id);

}  // namespace tumbra::Data
