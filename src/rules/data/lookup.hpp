#pragma once
// Finds a catalogue row by its id. The rules ask for rows by id all the time (every
// charm, box and boss rule), so each table's ids are hashed once; the first row with
// an id wins, as in a walk of the table in its order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/id_less.hpp"

namespace tumbra::Data {

using tumbra::IdLess;

template <class Row>
class RowIndex {
  public:
    explicit RowIndex(std::span<const Row> rows) : rows_(rows) {
        while (mask_ + 1 < 2 * rows.size()) mask_ = mask_ * 2 + 1;
        slots_.assign(mask_ + 1, Slot{});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string_view id = rows[i].id;
            const std::uint64_t word = IdLess::prefix(id);
            std::size_t at = hash(word, id.size()) & mask_;
            while (slots_[at].row != EMPTY) at = (at + 1) & mask_;
            slots_[at] = Slot{word, id.size(), static_cast<std::uint32_t>(i)};
        }
    }

    bool indexes(std::span<const Row> rows) const {
        return rows.data() == rows_.data() && rows.size() == rows_.size();
    }

    const Row* find(std::string_view id) const {
        const std::uint64_t word = IdLess::prefix(id);
        for (std::size_t at = hash(word, id.size()) & mask_; slots_[at].row != EMPTY; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            // Ids of up to eight bytes are told apart by their length and first eight bytes.
            if (slot.word != word || slot.size != id.size()) continue;
            const Row& row = rows_[slot.row];
            if (id.size() <= 8 || row.id == id) return &row;
        }
        return nullptr;
    }

  private:
    static constexpr std::uint32_t EMPTY = UINT32_MAX;

    struct Slot {
        std::uint64_t word = 0;
        std::size_t size = 0;
        std::uint32_t row = EMPTY;
    };

    // The product's top bits, which every byte of the id reaches: ids that differ only in
    // their last byte ("n1" ... "n6") land apart.
    static std::size_t hash(std::uint64_t word, std::size_t size) {
        const std::uint64_t h = (word ^ size) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 48);
    }

    std::span<const Row> rows_;
    std::size_t mask_ = 1;
    std::vector<Slot> slots_;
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
