/*
 * Writes a list of values as one unambiguous string and hashes its bytes, so the result depends on
 * the values and their order.
 */
#include "rules/stable_hash.hpp"

namespace tumbra {

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : bytes) {
        // Without the cast, a byte above 127 would sign-extend where char is signed and change the
        // hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// The list (12, "ab") becomes "i12;s2:ab;".
std::string canonical_form(std::initializer_list<HashValue> values) {
    std::string form;
    for (const HashValue& value : values) {
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            form += 'i';
            form += std::to_string(*n);
        } else {
            const std::string_view text = std::get<std::string_view>(value);
            form += 's';
            form += std::to_string(text.size());
            form += ':';
            form += text;
        }
        form += ';';
    }
    return form;
}

std::uint64_t stable_hash(std::initializer_list<HashValue> values) {
    return fnv1a64(canonical_form(values));
}

}  // namespace tumbra
