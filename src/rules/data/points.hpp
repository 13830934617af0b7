#pragma once
// The three Points of a Night and the tags for skipping a shop.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Blind {
    std::string_view name;
    double x = 0;  // the Point's weight in the targets
    int pay = 0;
};

struct Tag {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

extern const std::span<const Blind> BLINDS;  // indexed by the Point, 0..2
extern const std::span<const Tag> TAGS;      // the tag draw shuffles this list in this order

const Tag* tag(std::string_view id);

}  // namespace tumbra::Data
