/*
 * Moves a cursor whose place is a plain string, either a box id or "die:" and a number.
 * cursor_move first asks cursor_die whether the place is a die still on the table, and otherwise
 * looks for it among the boxes. Left and right walk one flat list, while up and down work on rows
 * and use under to line up rows of different lengths. Nothing is stored here between moves; the
 * caller keeps the place.
 */
#include "screens/play/card_cursor.hpp"

#include <algorithm>
#include <charconv>

namespace screens {

const std::vector<std::vector<std::string_view>> CARD_ROWS = {
    {"n1", "n2", "n3"}, {"n4", "n5", "n6"}, {},        {"chance", "pair"}, {"twopair", "three"},
    {"small", "full"},  {"large", "four"},  {"yatzy"},
};

namespace {

// The rows that hold boxes.
std::vector<std::vector<std::string_view>> box_rows() {
    // Dropping the empty row makes the boxes on both sides of it neighbours, so Down from "n5"
    // lands on "pair".
    std::vector<std::vector<std::string_view>> rows;
    for (const auto& r : CARD_ROWS)
        if (!r.empty()) rows.push_back(r);
    return rows;
}

std::string die_place(int i) {
    return "die:" + std::to_string(i);
}

// The place in a row of `n` under the middle of place `col` of a row of `of`.
std::size_t under(std::size_t col, std::size_t of, std::size_t n) {
    // Place 1 of 3 has its middle at 0.5, which in a row of 2 gives place 1. The row must not be
    // empty, as n - 1 would wrap round.
    const float middle = (static_cast<float>(col) + 0.5f) / static_cast<float>(of);
    return std::min(n - 1, static_cast<std::size_t>(middle * static_cast<float>(n)));
}

}  // namespace

std::optional<int> cursor_die(std::string_view place) {
    if (!place.starts_with("die:")) return std::nullopt;
    int i = -1;
    const auto digits = place.substr(4);
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // Turns away "die:", "die:2x" and "die:-1": the digits must run to the end and not be
    // negative.
    if (err != std::errc{} || end != digits.data() + digits.size() || i < 0) return std::nullopt;
    return i;
}

std::string cursor_move(std::string_view from, CursorMove move, int dice) {
    static const auto rows = box_rows();
    const auto n_dice = static_cast<std::size_t>(std::max(dice, 0));
    // A die number past the current count falls through to the boxes, isn't found there and ends
    // on the first box.
    if (const auto die = cursor_die(from); die && static_cast<std::size_t>(*die) < n_dice) {
        const auto i = static_cast<std::size_t>(*die);
        // Adding n_dice before taking 1 keeps the unsigned sum from going below zero: from die 0
        // of 5 it gives 4.
        if (move == CursorMove::Left) return die_place(static_cast<int>((i + n_dice - 1) % n_dice));
        if (move == CursorMove::Right) return die_place(static_cast<int>((i + 1) % n_dice));
        if (move == CursorMove::Up) return std::string(from);
        return std::string(rows.front()[under(i, n_dice, rows.front().size())]);
    }

    std::vector<std::string_view> order;
    for (const auto& r : rows) order.insert(order.end(), r.begin(), r.end());
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return std::string(order.front());
    const std::size_t n = order.size();
    const auto i = static_cast<std::size_t>(at - order.begin());
    if (move == CursorMove::Left) return std::string(order[(i + n - 1) % n]);
    if (move == CursorMove::Right) return std::string(order[(i + 1) % n]);

    std::size_t row = 0, col = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto c = std::find(rows[r].begin(), rows[r].end(), from);
        if (c != rows[r].end()) row = r, col = static_cast<std::size_t>(c - rows[r].begin());
    }
    if (move == CursorMove::Up && row == 0)
        return n_dice > 0 ? die_place(static_cast<int>(under(col, rows[0].size(), n_dice)))
                          : std::string(from);
    if (move == CursorMove::Down && row + 1 == rows.size()) return std::string(from);
    const auto& to = rows[move == CursorMove::Up ? row - 1 : row + 1];
    return std::string(to[under(col, rows[row].size(), to.size())]);
}

}  // namespace screens
