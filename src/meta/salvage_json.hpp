#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace tumbra {

// Reads a JSON object whose brackets, quotes, colons and commas are in order but some of whose
// values are not: a number out of range (1e400), a text that is not UTF-8, a value nested deeper
// than MAX_JSON_DEPTH. Each such value is dropped with its key, and `dropped` is set, so the rest of
// a hand-edited file survives one bad field. A text cut short keeps every whole entry before the
// cut (also setting `dropped`). Nothing when the text's structure itself is broken (not an object,
// a stray character, text after the object). Never throws.
std::optional<nlohmann::json> salvage_object(std::string_view text, bool& dropped);

}  // namespace tumbra
