#include "screens/play/box_need.hpp"

#include <algorithm>
#include <array>

#include "rules/data.hpp"

namespace screens {
namespace {

struct Counts {
    std::array<int, 7> of{};  // dice showing each value, by value 1..6
    int top = 6, second = 5;  // the most common value and the next one
};

Counts count(std::span<const int> values) {
    Counts c;
    for (int v : values)
        if (v >= 1 && v <= 6) ++c.of[static_cast<std::size_t>(v)];
    std::vector<int> order;
    for (int v = 6; v >= 1; --v)
        if (c.of[static_cast<std::size_t>(v)] > 0) order.push_back(v);
    // Most dice first; on a tie the higher value, which the walk from 6 down already gives.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return c.of[static_cast<std::size_t>(a)] > c.of[static_cast<std::size_t>(b)];
    });
    if (!order.empty()) c.top = order[0];
    c.second = order.size() > 1 ? order[1] : (c.top == 5 ? 6 : 5);
    return c;
}

// n dice of value v: as many marked present as there are dice showing v.
void group(std::vector<NeedPair>& out, const Counts& c, int n, int v) {
    const int have = v >= 1 && v <= 6 ? c.of[static_cast<std::size_t>(v)] : 0;
    for (int k = 0; k < n; ++k) out.push_back({v, k < have});
}

// The run of that length with the most of its values present; the lowest start on a tie.
void straight(std::vector<NeedPair>& out, const Counts& c, int length) {
    int best_start = 1, best_have = -1;
    for (int start = 1; start <= 7 - length; ++start) {
        int have = 0;
        for (int v = start; v < start + length; ++v) have += c.of[static_cast<std::size_t>(v)] > 0 ? 1 : 0;
        if (have > best_have) best_have = have, best_start = start;
    }
    for (int v = best_start; v < best_start + length; ++v)
        out.push_back({v, c.of[static_cast<std::size_t>(v)] > 0});
}

}  // namespace

std::vector<NeedPair> box_need(std::string_view box, std::span<const int> values) {
    const Counts c = count(values);
    std::vector<NeedPair> out;
    if (const int face = tumbra::Data::cat(box).face; face != 0) {
        group(out, c, 5, face);
    } else if (box == "chance") {
        for (int v : values) out.push_back({v, true});
    } else if (box == "pair") {
        group(out, c, 2, c.top);
    } else if (box == "three") {
        group(out, c, 3, c.top);
    } else if (box == "four") {
        group(out, c, 4, c.top);
    } else if (box == "yatzy") {
        group(out, c, 5, c.top);
    } else if (box == "twopair") {
        group(out, c, 2, c.top);
        group(out, c, 2, c.second);
    } else if (box == "full") {
        group(out, c, 3, c.top);
        group(out, c, 2, c.second);
    } else if (box == "small") {
        straight(out, c, 4);
    } else if (box == "large") {
        straight(out, c, 5);
    }
    return out;
}

}  // namespace screens
