#pragma once
// The numbers one die may count as: at most six, kept inline so the play screen and
// the evaluation can ask for them without touching the heap.

#include <array>
#include <cstddef>

namespace tumbra {

struct DieOptions {
    std::array<int, 6> values{};
    int count = 0;

    void add(int v) {
        if (count < 6) values[static_cast<std::size_t>(count++)] = v;
    }
    int operator[](int i) const { return values[static_cast<std::size_t>(i)]; }
    int size() const { return count; }
    const int* begin() const { return values.data(); }
    const int* end() const { return values.data() + count; }

    bool operator==(const DieOptions&) const = default;
};

}  // namespace tumbra
