#pragma once
// A map keyed by box id, held as one slot per box of the card: the Night's card (the
// boxes filled, their levels and extra uses) is read box by box many times a turn.
// It reads like a map sorted by id, the order run.json keeps: a key that is not a
// box of the card (only an odd save or a hand-made state has one) is kept aside in
// that order, so that a save reads back and writes out the same.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/data/boxes.hpp"
#include "rules/id_less.hpp"

namespace tumbra {

inline constexpr std::size_t CARD_BOXES = 15;

// The boxes of the card, as card indexes in the order of their ids.
const std::array<std::uint8_t, CARD_BOXES>& boxes_by_id();

template <class V>
class BoxMap {
    template <class M, class E>
    class Walk;

  public:
    // One entry as a walk shows it: the id and the value.
    template <class R>
    struct Entry {
        std::string_view first;
        R& second;
    };
    using value_type = Entry<V>;
    using iterator = Walk<BoxMap, V>;
    using const_iterator = Walk<const BoxMap, const V>;

    BoxMap() = default;
    BoxMap(std::initializer_list<std::pair<std::string_view, V>> entries) {
        for (const auto& [id, value] : entries) (*this)[id] = value;
    }

    // ---- By card index (0..CARD_BOXES-1), as the rules ask ------------------------------
    bool has_box(std::size_t b) const { return present_ >> b & 1u; }
    // The entry of the box, or nullptr when it has none.
    const V* entry(std::size_t b) const { return has_box(b) ? &values_[b] : nullptr; }
    // The entry of the box, V{} when it has none.
    const V& box(std::size_t b) const { return values_[b]; }
    // The entry of the box; a new one when it has none.
    V& at_box(std::size_t b) {
        present_ = static_cast<std::uint16_t>(present_ | 1u << b);
        return values_[b];
    }

    // ---- By id, as a map -----------------------------------------------------------
    V& operator[](std::string_view id) {
        if (const int b = Data::card_index(id); b >= 0) return at_box(static_cast<std::size_t>(b));
        const auto it = other_at(id);
        if (it != others_.end() && it->first == id) return it->second;
        return others_.emplace(it, std::string(id), V{})->second;
    }
    const V* get(std::string_view id) const {
        if (const int b = Data::card_index(id); b >= 0) return entry(static_cast<std::size_t>(b));
        const auto it = other_at(id);
        return it != others_.end() && it->first == id ? &it->second : nullptr;
    }
    V* get(std::string_view id) { return const_cast<V*>(std::as_const(*this).get(id)); }
    // The entry of the id, or V{} when it has none.
    const V& at(std::string_view id) const {
        static const V none{};
        const V* v = get(id);
        return v ? *v : none;
    }
    bool contains(std::string_view id) const { return get(id) != nullptr; }
    std::size_t count(std::string_view id) const { return contains(id) ? 1 : 0; }

    void erase(std::string_view id) {
        if (const int b = Data::card_index(id); b >= 0) {
            present_ = static_cast<std::uint16_t>(present_ & ~(1u << b));
            values_[static_cast<std::size_t>(b)] = V{};
            return;
        }
        const auto it = other_at(id);
        if (it != others_.end() && it->first == id) others_.erase(it);
    }
    void clear() { *this = BoxMap{}; }
    std::size_t size() const { return static_cast<std::size_t>(std::popcount(present_)) + others_.size(); }
    bool empty() const { return present_ == 0 && others_.empty(); }

    // The entry of the id as a walk standing on it, or end().
    iterator find(std::string_view id) { return find_in(*this, id); }
    const_iterator find(std::string_view id) const { return find_in(*this, id); }

    iterator begin() { return iterator(*this, 0, 0); }
    iterator end() { return iterator(*this, CARD_BOXES, others_.size()); }
    const_iterator begin() const { return const_iterator(*this, 0, 0); }
    const_iterator end() const { return const_iterator(*this, CARD_BOXES, others_.size()); }

    bool operator==(const BoxMap&) const = default;

  private:
    using Other = std::pair<std::string, V>;

    template <class M>
    static auto find_in(M& map, std::string_view id) {
        using W = std::conditional_t<std::is_const_v<M>, const_iterator, iterator>;
        if (!map.contains(id)) return map.end();
        const auto others_after = static_cast<std::size_t>(map.other_at(id) - map.others_.begin());
        // The boxes whose ids come before it.
        const auto& order = boxes_by_id();
        const auto boxes_before = std::partition_point(
            order.begin(), order.end(), [&](std::uint8_t b) { return IdLess{}(Data::CATS[b].id, id); });
        return W(map, static_cast<std::size_t>(boxes_before - order.begin()), others_after);
    }

    auto other_at(std::string_view id) const {
        return std::lower_bound(others_.begin(), others_.end(), id,
                                [](const Other& e, std::string_view key) { return IdLess{}(e.first, key); });
    }
    auto other_at(std::string_view id) {
        return std::lower_bound(others_.begin(), others_.end(), id,
                                [](const Other& e, std::string_view key) { return IdLess{}(e.first, key); });
    }

    // Walks the boxes with an entry and the other keys together, in the order of their ids.
    template <class M, class E>
    class Walk {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry<E>;
        using reference = Entry<E>&;
        using pointer = Entry<E>*;
        using difference_type = std::ptrdiff_t;

        Walk(M& map, std::size_t box, std::size_t other) : map_(&map), box_(box), other_(other) {
            skip_absent();
        }
        // The entry shown is the walk's own: a copy shows its own.
        Walk(const Walk& o) : map_(o.map_), box_(o.box_), other_(o.other_) {}
        Walk& operator=(const Walk& o) {
            map_ = o.map_, box_ = o.box_, other_ = o.other_;
            entry_.reset();
            return *this;
        }
        Entry<E>& operator*() const {
            entry_.emplace(Entry<E>{key(), value()});
            return *entry_;
        }
        Entry<E>* operator->() const { return &**this; }
        Walk& operator++() {
            if (box_first())
                ++box_, skip_absent();
            else
                ++other_;
            return *this;
        }
        bool operator==(const Walk& o) const { return box_ == o.box_ && other_ == o.other_; }

      private:
        std::size_t card() const { return boxes_by_id()[box_]; }
        bool box_first() const {
            if (box_ >= CARD_BOXES) return false;
            return other_ >= map_->others_.size() ||
                   IdLess{}(Data::CATS[card()].id, map_->others_[other_].first);
        }
        void skip_absent() {
            while (box_ < CARD_BOXES && !map_->has_box(card())) ++box_;
        }
        std::string_view key() const {
            return box_first() ? Data::CATS[card()].id : std::string_view{map_->others_[other_].first};
        }
        E& value() const { return box_first() ? map_->values_[card()] : map_->others_[other_].second; }

        M* map_;
        std::size_t box_;    // position in boxes_by_id()
        std::size_t other_;  // position among the other keys
        mutable std::optional<Entry<E>> entry_;
    };

    std::array<V, CARD_BOXES> values_{};  // a box without an entry holds V{}
    std::uint16_t present_ = 0;           // bit b: box b has an entry
    std::vector<Other> others_;           // keys that are not boxes of the card, in id order
};

}  // namespace tumbra
