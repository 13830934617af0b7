/*
 * Turns text into JSON objects and back and reads numbers out of them, reporting failure as an
 * empty optional. Both parse functions share one template, which measures the nesting before the
 * parser sees the text, then drops results that are invalid or not objects.
 */
#include "rules/json_text.hpp"

#include <algorithm>
#include <cmath>

namespace tumbra {

// Stops counting once past the limit.
bool nests_within(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 32, the 33rd open bracket fails. Mismatched brackets may pass here
            // and are left to the parser.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

namespace {

template <class Json>
std::optional<Json> parse_object_as(std::string_view text) {
    if (!nests_within(text, MAX_JSON_DEPTH)) return std::nullopt;
    // The false turns exceptions off, so bad text comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<nlohmann::json> parse_object(std::string_view text) {
    return parse_object_as<nlohmann::json>(text);
}

std::optional<nlohmann::ordered_json> parse_ordered_object(std::string_view text) {
    return parse_object_as<nlohmann::ordered_json>(text);
}

std::string dump_json(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::int64_t> whole_number(const nlohmann::json& value, std::int64_t lo, std::int64_t hi) {
    // Tested first because is_number_integer also holds for unsigned values, and one above the
    // signed 64-bit maximum would turn negative if read as signed.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (hi < 0) return hi;
        return v > static_cast<std::uint64_t>(hi) ? hi : std::max(lo, static_cast<std::int64_t>(v));
    }
    if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), lo, hi);
    if (value.is_number_float()) {
        double v = std::trunc(value.get<double>());
        if (!(v > static_cast<double>(lo))) return lo;  // also a NaN
        // The 64-bit maximum becomes 2^63 as a double, so values from there up must return before
        // the cast.
        if (!(v < static_cast<double>(hi))) return hi;
        return static_cast<std::int64_t>(v);
    }
    return std::nullopt;
}

}  // namespace tumbra
