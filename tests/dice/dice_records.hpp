#pragma once
// Dice records for the table's tests: plain dice resting on given faces.
#include <initializer_list>
#include <vector>

#include "rules/run_state.hpp"

inline tumbra::Die die_showing(int fi, bool held = false) {
    tumbra::Die d;
    d.fi = fi;
    d.v = d.faces[static_cast<std::size_t>(fi)];
    d.held = held;
    return d;
}

inline std::vector<tumbra::Die> dice_showing(std::initializer_list<int> faces) {
    std::vector<tumbra::Die> out;
    for (int f : faces) out.push_back(die_showing(f));
    return out;
}
