#pragma once
// The feats ("comps") and the content each one unlocks.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Feat {
    std::string_view id;
    std::string_view kind;  // "milestone", "skill" or "collect"
    std::string_view name;
    std::string_view desc;
    std::span<const std::string_view> unlocks;  // unlock keys, "kind:id"
};

extern const std::span<const Feat> FEATS;  // the order in which feats are tested and listed

const Feat* feat(std::string_view id);

}  // namespace tumbra::Data
