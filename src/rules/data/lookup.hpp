#pragma once
// Finds a catalogue row by its id. The rules ask for rows by id all the time (every
// charm, box and boss rule), so each table's ids are hashed once; the first row with
// an id wins, as in a walk of the table in its order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tumbra::Data {

template <class Row>
class RowIndex {
  public:
    explicit RowIndex(std::span<const Row> rows) : rows_(rows) {
        while (mask_ + 1 < 2 * rows.size()) mask_ = mask_ * 2 + 1;
        slots_.assign(mask_ + 1, EMPTY);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::size_t at = hash(rows[i].id) & mask_;
            while (slots_[at] != EMPTY) at = (at + 1) & mask_;
            slots_[at] = static_cast<std::uint32_t>(i);
        }
    }

    bool indexes(std::span<const Row> rows) const {
        return rows.data() == rows_.data() && rows.size() == rows_.size();
    }

    const Row* find(std::string_view id) const {
        for (std::size_t at = hash(id) & mask_; slots_[at] != EMPTY; at = (at + 1) & mask_)
            if (rows_[slots_[at]].id == id) return &rows_[slots_[at]];
        return nullptr;
    }

  private:
    static constexpr std::uint32_t EMPTY = UINT32_MAX;

    static std::size_t hash(std::string_view id) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ h >> 29);
    }

    std::span<const Row> rows_;
    std::size_t mask_ = 1;
    std::vector<std::uint32_t> slots_;
};

template <class Row>
const Row* find_row(std::span<const Row> rows, std::string_view id) {
    // Each kind of row has one catalogue table; another table of that kind is walked.
    static const RowIndex<Row> index(rows);
    if (index.indexes(rows)) return index.find(id);
    for (const Row& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

template <class Row>
bool has_row(std::span<const Row> rows, std::string_view id) {
    return find_row(rows, id) != nullptr;
}

}  // namespace tumbra::Data
