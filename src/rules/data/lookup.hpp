#pragma once
// Finds a catalogue row by its id, walking the table in its order.

#include <span>
#include <string_view>

namespace tumbra::Data {

template <class Row>
const Row* find_row(std::span<const Row> rows, std::string_view id) {
    for (const Row& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

template <class Row>
bool has_row(std::span<const Row> rows, std::string_view id) {
    return find_row(rows, id) != nullptr;
}

}  // namespace tumbra::Data
