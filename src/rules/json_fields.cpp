/*
 * Loads JSON values into typed variables, refusing wrong types and clamping whole numbers that are
 * too large. Each load returns false without touching out when it refuses, so a value set
 * beforehand survives. Text is accepted only after valid_utf8 has walked it to its end.
 */
#include "rules/json_fields.hpp"

#include <cmath>
#include <limits>

#include "rules/saturating.hpp"

namespace tumbra {

bool valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07u;
        } else {
            return false;
        }
        // A lead byte needs all its followers inside the text: a two-byte lead as the last byte
        // gives i + 1 equal to the size and is refused.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3Fu);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t MIN_CODE[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, under the minimum 0x80 for one extra byte, so they fail.
        if (code < MIN_CODE[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool load(const json& j, Int& out) {
    // Tested before the signed case because is_number_integer is also true for unsigned values,
    // and reading a huge one as signed would not clamp it.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(INT_HIGH) ? INT_HIGH : static_cast<Int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<std::int64_t>();
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d)) return false;
        out = sat_from_double(d);
        return true;
    }
    return false;
}

bool load(const json& j, int& out) {
    Int wide = 0;
    if (!load(j, wide)) return false;
    constexpr Int lo = std::numeric_limits<int>::min();
    constexpr Int hi = std::numeric_limits<int>::max();
    // With a 32-bit int, 3000000000 becomes 2147483647.
    out = static_cast<int>(wide < lo ? lo : wide > hi ? hi : wide);
    return true;
}

bool load(const json& j, double& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool load(const json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool load(const json& j, std::string& out) {
    if (!j.is_string()) return false;
    const auto& text = j.get_ref<const std::string&>();
    if (!valid_utf8(text)) return false;
    out = text;
    return true;
}

const json* Fields::find(std::string_view key) const {
    // Once ok_ is false each key looks missing; otherwise the pointer refers to the element
    // itself, not a copy.
    if (!ok_) return nullptr;
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

}  // namespace tumbra
