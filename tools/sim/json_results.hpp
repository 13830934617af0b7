#pragma once
// The JSON form of what Run's operations return. Records use the rules' own writers
// (the saved form's record writers), so a result reads exactly like the same record in run.json.

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rules/die_options.hpp"
#include "rules/run.hpp"
#include "rules/saved_records.hpp"
#include "rules/score_outcome.hpp"
#include "rules/score_result.hpp"

namespace tumbra::sim {

using nlohmann::json;

json encode(const Run::RailStatus& status);  // {} when no wager rides
json encode(const Run::AlleyChoice& choice);
json encode(const ScoreResult& result);
json encode(const DieOptions& options);    // the numbers, in order
json encode(const ScoreOutcome& outcome);  // "t" and "notes"
json encode(const CardStar& star);

template <class T>
json encode(const T& value);

template <class T>
json encode(const std::vector<T>& list) {
    json out = json::array();
    for (const T& item : list) out.push_back(encode(item));
    return out;
}

template <class T, std::size_t N>
json encode(const std::array<T, N>& list) {
    json out = json::array();
    for (const T& item : list) out.push_back(encode(item));
    return out;
}

// An empty optional is an operation's refusal: null.
template <class T>
json encode(const std::optional<T>& value) {
    return value ? encode(*value) : json();
}

template <class T>
json encode(const T& value) {
    if constexpr (std::is_same_v<T, std::string_view>)
        return std::string(value);
    else
        return json(value);
}

}  // namespace tumbra::sim
