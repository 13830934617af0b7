#pragma once
// The Pit Boss rules and the lists that keep harsh bosses out of the first Nights.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Boss {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    bool final = false;  // comes only on every eighth Night
};

// Candidate lists for the boss draw are built in this order.
extern const std::span<const Boss> BOSSES;
extern const std::span<const std::string_view> HARSH_EARLY;  // never on Night 1
extern const std::span<const std::string_view> EMPTY_EARLY;  // never on Nights 1 and 2

const Boss* boss(std::string_view id);

}  // namespace tumbra::Data
