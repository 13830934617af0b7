#pragma once
// A map keyed by id that keeps its entries in the order they were first set: the fill
// counts of the run, whose ties go to the box filled first.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbra {

template <class V>
class InsertionMap {
  public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    InsertionMap() = default;
    InsertionMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // The entry of the key; a new one, at the end, when there is none.
    V& operator[](std::string_view key) {
        if (const auto it = find(key); it != end()) return it->second;
        return entries_.emplace_back(std::string(key), V{}).second;
    }

    iterator find(std::string_view key) {
        return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(std::string_view key) const {
        return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(std::string_view key) const { return find(key) != end(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    bool operator==(const InsertionMap&) const = default;

  private:
    std::vector<value_type> entries_;
};

}  // namespace tumbra
