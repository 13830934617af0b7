#include "screens/play/card_cursor.hpp"

#include <algorithm>

namespace screens {

const std::vector<std::vector<std::string_view>> CARD_ROWS = {
    {"n1", "n2", "n3"}, {"n4", "n5", "n6"}, {},        {"chance", "pair"}, {"twopair", "three"},
    {"small", "full"},  {"large", "four"},  {"yatzy"},
};

namespace {

// The rows that hold boxes, and every box in reading order.
std::vector<std::vector<std::string_view>> box_rows() {
    std::vector<std::vector<std::string_view>> rows;
    for (const auto& r : CARD_ROWS)
        if (!r.empty()) rows.push_back(r);
    return rows;
}

}  // namespace

std::string_view cursor_move(std::string_view from, CursorMove move) {
    static const auto rows = box_rows();
    std::vector<std::string_view> order;
    for (const auto& r : rows) order.insert(order.end(), r.begin(), r.end());
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return order.front();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t i = at - order.begin();
    if (move == CursorMove::Left) return order[static_cast<std::size_t>((i + n - 1) % n)];
    if (move == CursorMove::Right) return order[static_cast<std::size_t>((i + 1) % n)];

    std::size_t row = 0, col = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto c = std::find(rows[r].begin(), rows[r].end(), from);
        if (c != rows[r].end()) {
            row = r;
            col = static_cast<std::size_t>(c - rows[r].begin());
        }
    }
    if ((move == CursorMove::Up && row == 0) || (move == CursorMove::Down && row + 1 == rows.size()))
        return from;
    const auto& to = rows[move == CursorMove::Up ? row - 1 : row + 1];
    // The middle of this box, as a share of the card's width, falls in one box of that row.
    const float middle = (static_cast<float>(col) + 0.5f) / static_cast<float>(rows[row].size());
    const auto pick =
        std::min(to.size() - 1, static_cast<std::size_t>(middle * static_cast<float>(to.size())));
    return to[pick];
}

}  // namespace screens
