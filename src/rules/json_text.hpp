#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

// Deepest nesting of arrays and objects accepted in a saved file. Ours nest a few levels; a deeper
// text is damage, and refusing it keeps every later walk of the value shallow.
inline constexpr int MAX_JSON_DEPTH = 32;

// Whether the text's arrays and objects nest no deeper than the limit (brackets inside strings
// not counted), so that a parse of it stays shallow.
bool nests_within(std::string_view text, int limit);

// The JSON object that the text holds, or nothing when the text is not valid JSON, is not an
// object, or nests deeper than MAX_JSON_DEPTH. Never throws.
std::optional<nlohmann::json> parse_object(std::string_view text);

// The same, keeping the order of every object's keys as written.
std::optional<nlohmann::ordered_json> parse_ordered_object(std::string_view text);

// The text of a value. Never throws.
std::string dump_json(const nlohmann::json& value);

// A JSON number as a whole number within [lo, hi]: reals are cut toward zero, values outside the
// range are held at its ends. Nothing for a value that is not a number.
std::optional<std::int64_t> whole_number(const nlohmann::json& value, std::int64_t lo, std::int64_t hi);

}  // namespace tumbra
