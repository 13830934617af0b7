#pragma once
// The entries of a map keyed by box id, taken box by box in card order: a rule that
// asks about every box walks the map once instead of looking each box up.

#include <array>
#include <cstddef>

#include "rules/data/boxes.hpp"
#include "rules/run_state.hpp"

namespace tumbra {

inline constexpr std::size_t CARD_BOXES = 15;

// Calls f(card index, value) for every entry whose id is a box of the card.
template <class V, class F>
void for_each_box_entry(const IdMap<V>& map, F&& f) {
    for (const auto& [id, value] : map) {
        const int b = Data::card_index(id);
        if (b >= 0 && static_cast<std::size_t>(b) < CARD_BOXES) f(static_cast<std::size_t>(b), value);
    }
}

// The map's integers per box of the card, 0 for a box without an entry.
inline std::array<Int, CARD_BOXES> per_box(const IdMap<Int>& map) {
    std::array<Int, CARD_BOXES> out{};
    for_each_box_entry(map, [&](std::size_t b, Int v) { out[b] = v; });
    return out;
}

}  // namespace tumbra
