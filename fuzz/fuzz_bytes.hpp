#pragma once
// A fuzzer's input read as a stream of small choices. Past its end every read answers 0, so a
// short input still makes a whole, if dull, game.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

class FuzzBytes {
  public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // One of n choices, 0 to n - 1.
    int next(int n) { return byte() % n; }
    // Mostly small numbers from lo to lo + span - 1, now and then the 64-bit extremes.
    std::int64_t number(int lo, int span) {
        const std::uint8_t b = byte();
        if (b == 0xff) return std::numeric_limits<std::int64_t>::max();
        if (b == 0xfe) return std::numeric_limits<std::int64_t>::min();
        return lo + b % span;
    }
    // One of the rows' ids, or one that no row has.
    template <class Rows>
    std::string id_of(const Rows& rows) {
        const std::size_t k = byte() % (rows.size() + 1);
        return k < rows.size() ? std::string(rows[k].id) : std::string("nosuch");
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
