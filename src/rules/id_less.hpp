#pragma once
// The order of ids (of boxes, charms, bosses...): short texts that the rules compare all the
// time. Most of the rules' files need only this, through the run's maps.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tumbra {

// The order of ids: that of std::string, decided on the first eight bytes read as one
// number where they differ, since the rules look ids up all the time and ids are short.
struct IdLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        const std::uint64_t x = prefix(a);
        const std::uint64_t y = prefix(b);
        if (x != y) return x < y;
        // Within eight bytes the first eight decide, and the shorter of two such ids comes first.
        if (a.size() <= 8 && b.size() <= 8) return a.size() < b.size();
        return a < b;
    }

    // The first eight bytes, first byte highest, zeros past the end.
    static std::uint64_t prefix(std::string_view t) noexcept {
        const auto* p = reinterpret_cast<const unsigned char*>(t.data());
        const std::size_t n = t.size();
        if (n >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, 8);
            return to_big(w);
        }
        if (n >= 4) {  // two overlapping loads: bytes 0..3 and n-4..n-1
            std::uint32_t lo = 0;
            std::uint32_t hi = 0;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + n - 4, 4);
            return static_cast<std::uint64_t>(to_big32(lo)) << 32 | static_cast<std::uint64_t>(to_big32(hi))
                                                                        << (8 * (8 - n));
        }
        if (n == 0) return 0;
        return static_cast<std::uint64_t>(p[0]) << 56 |
               static_cast<std::uint64_t>(p[n / 2]) << (56 - 8 * (n / 2)) |
               static_cast<std::uint64_t>(p[n - 1]) << (56 - 8 * (n - 1));
    }

  private:
    static std::uint64_t to_big(std::uint64_t w) noexcept {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(w);
        return w;
    }
    static std::uint32_t to_big32(std::uint32_t w) noexcept {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(w);
        return w;
    }
};

}  // namespace tumbra
