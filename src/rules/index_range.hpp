#pragma once
// Indexes that come from outside (a tapped offer, slot, die, face or trick) may be anything:
// they are tested here before any list is read with them.

#include <cstddef>
#include <cstdint>

namespace tumbra {

inline bool is_index(std::int64_t i, std::size_t size) {
    return i >= 0 && static_cast<std::uint64_t>(i) < size;
}

// The element at i, or nullptr when i is not an index of the list.
template <class List>
auto* at_index(List& list, std::int64_t i) {
    return is_index(i, list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace tumbra
