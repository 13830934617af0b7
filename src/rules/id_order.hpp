#pragma once
// Ids (of boxes, charms, bosses...) are short texts that the rules compare all the time: two
// ids compared for sameness in a word or two. Their order is in rules/id_less.hpp.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tumbra {

// Up to eight bytes of a text in one word, without a loop: two texts of one length up to
// eight are equal when their words are.
inline std::uint64_t id_word(std::string_view t) noexcept {
    const char* p = t.data();
    const std::size_t n = t.size();
    if (n >= 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        return w;
    }
    if (n >= 4) {
        std::uint32_t lo = 0;
        std::uint32_t hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return lo | static_cast<std::uint64_t>(hi) << (8 * (n - 4));
    }
    if (n == 0) return 0;
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]));
    };
    return byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
}

// Two ids are the same id.
inline bool same_id(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    if (a.size() <= 8) return id_word(a) == id_word(b);
    return a == b;
}

}  // namespace tumbra
