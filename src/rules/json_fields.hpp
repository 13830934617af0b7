#pragma once
// Strict, bounded reading of JSON values into typed fields, for the saved run.
// Every loader returns false on a value of the wrong type and never throws; numbers
// may arrive as reals and are taken as integers where an integer is wanted.

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/run_state.hpp"

namespace tumbra {

using nlohmann::json;

// Longest list or map a save may hold; anything longer is not a save of ours.
inline constexpr std::size_t MAX_SAVED_ENTRIES = 4096;

bool valid_utf8(std::string_view text);

bool load(const json& j, Int& out);     // saturated to 64 bits, reals truncated
bool load(const json& j, int& out);     // saturated to the int range
bool load(const json& j, double& out);  // finite only
bool load(const json& j, bool& out);
bool load(const json& j, std::string& out);  // valid UTF-8 only

// Declared together first so that nested containers find each other.
template <class T>
bool load(const json& j, std::optional<T>& out);
template <class T>
bool load(const json& j, std::vector<T>& out);
template <class T, std::size_t N>
bool load(const json& j, std::array<T, N>& out);
template <class T>
bool load(const json& j, IdMap<T>& out);
template <class T>
bool load(const json& j, InsertionMap<T>& out);
template <class T>
bool load(const json& j, BoxMap<T>& out);

template <class T>
bool load(const json& j, std::optional<T>& out) {
    T value{};
    if (!load(j, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool load(const json& j, std::vector<T>& out) {
    if (!j.is_array() || j.size() > MAX_SAVED_ENTRIES) return false;
    std::vector<T> list(j.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!load(j[i], list[i])) return false;
    out = std::move(list);
    return true;
}

template <class T, std::size_t N>
bool load(const json& j, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!load(j[i], out[i])) return false;
    return true;
}

// A map keyed by id: a JSON object, its keys taken in the object's order.
template <class Map>
bool load_map(const json& j, Map& out) {
    if (!j.is_object() || j.size() > MAX_SAVED_ENTRIES) return false;
    Map map;
    for (const auto& [key, value] : j.items()) {
        if (!valid_utf8(key) || !load(value, map[key])) return false;
    }
    out = std::move(map);
    return true;
}

template <class T>
bool load(const json& j, IdMap<T>& out) {
    return load_map(j, out);
}

template <class T>
bool load(const json& j, InsertionMap<T>& out) {
    return load_map(j, out);
}

template <class T>
bool load(const json& j, BoxMap<T>& out) {
    return load_map(j, out);
}

// Reads the fields of one JSON object; ok() turns false at the first missing
// required field, wrong type, or when the value is not an object at all.
class Fields {
  public:
    explicit Fields(const json& object) : object_(object), ok_(object.is_object()) {}

    // A missing optional field leaves out as it was.
    template <class T>
    Fields& opt(std::string_view key, T& out) {
        if (const json* value = find(key)) ok_ = ok_ && load(*value, out);
        return *this;
    }

    template <class T>
    Fields& req(std::string_view key, T& out) {
        const json* value = find(key);
        ok_ = ok_ && value && load(*value, out);
        return *this;
    }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    bool ok() const { return ok_; }

  private:
    const json* find(std::string_view key) const;

    const json& object_;
    bool ok_;
};

}  // namespace tumbra
