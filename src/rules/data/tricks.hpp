#pragma once
// The tricks: one-use tools held in a small hand.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Trick {
    std::string_view id;
    std::string_view name;
    int price = 0;
    int dice = 0;      // dice the player taps to use it
    bool box = false;  // used on a box instead
    std::string_view desc;
};

inline constexpr int MAX_TRICKS = 2;

extern const std::span<const Trick> TRICKS;  // the shop's candidate list is built in this order

const Trick* trick(std::string_view id);

}  // namespace tumbra::Data
