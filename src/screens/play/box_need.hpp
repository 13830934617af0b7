#pragma once
// The dice a box wants, worked out from the dice's current values: the long press on a box shows
// them as a row of faces, the ones already there solid and the missing ones faded.
//   box_need("large", {2, 3, 3, 5, 6})  ->  2, 3 present; 4 missing; 5, 6 present
#include <span>
#include <string_view>
#include <vector>

namespace screens {

struct NeedPair {
    int value = 0;
    bool present = false;
    bool operator==(const NeedPair&) const = default;
};

std::vector<NeedPair> box_need(std::string_view box, std::span<const int> values);

}  // namespace screens
