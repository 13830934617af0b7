#pragma once
// The charms (relics in the code and the saves), their rarities and their families.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Rarity {
    std::string_view id;  // "c", "u", "r", "l": also the order of the rarity draw
    std::string_view name;
    int w = 0;  // draw weight of a shop offer's rarity
};

struct Family {
    std::string_view id;
    std::string_view name;
    std::string_view color;  // six hex digits, RGB
};

struct Charm {
    std::string_view id;
    std::string_view name;
    std::string_view family;
    std::string_view rarity;
    int price = 0;
    bool x = false;        // multiplies Mult
    bool retired = false;  // never offered again; a held one still works
    std::string_view desc;
};

extern const std::span<const Rarity> RARITY;
extern const std::span<const Family> FAMILIES;
extern const std::span<const Charm> RELICS;

const Rarity* rarity(std::string_view id);
const Family* family(std::string_view id);
const Charm* relic(std::string_view id);

}  // namespace tumbra::Data
