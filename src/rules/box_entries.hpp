#pragma once
// The entries of a map keyed by box id, taken box by box in card order: a rule that
// asks about every box walks the card once instead of looking each box up.

#include <array>
#include <cstddef>

#include "rules/box_map.hpp"
#include "rules/run_state.hpp"

namespace tumbra {

// Calls f(card index, value) for every box with an entry.
template <class V, class F>
void for_each_box_entry(const BoxMap<V>& map, F&& f) {
    for (std::size_t b = 0; b < CARD_BOXES; ++b)
        if (const V* v = map.entry(b)) f(b, *v);
}

// The map's integers per box of the card, 0 for a box without an entry.
inline std::array<Int, CARD_BOXES> per_box(const BoxMap<Int>& map) {
    std::array<Int, CARD_BOXES> out{};
    for_each_box_entry(map, [&](std::size_t b, Int v) { out[b] = v; });
    return out;
}

}  // namespace tumbra
