/*
 * Sorts the card indexes by their ids in Data::CATS once, on the first call, and hands out that
 * one array for walks in id order.
 */
#include "rules/box_map.hpp"

namespace tumbra {

const std::array<std::uint8_t, CARD_BOXES>& boxes_by_id() {
    static const std::array<std::uint8_t, CARD_BOXES> order = [] {
        std::array<std::uint8_t, CARD_BOXES> out{};
        for (std::size_t b = 0; b < CARD_BOXES; ++b) out[b] = static_cast<std::uint8_t>(b);
        std::sort(out.begin(), out.end(), [](std::uint8_t a, std::uint8_t b) {
            return IdLess{}(Data::CATS[a].id, Data::CATS[b].id);
        });
        return out;
    }();
    return order;
}

}  // namespace tumbra
