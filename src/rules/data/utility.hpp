#pragma once
// The utility charms: they change the rules, the dice or the money rather than a box's score.

#include <span>
#include <string_view>

namespace tumbra::Data {

extern const std::span<const std::string_view> UTILITY;

bool is_utility(std::string_view charm_id);

}  // namespace tumbra::Data
