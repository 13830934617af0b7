/*
 * Gives the number a split puts on a die face and refuses splits on a split face or without
 * effect, such as "load" on a 6.
 */
#include "rules/run.hpp"

namespace tumbra {

int Run::split_value(int number, std::string_view kind) {
    if (kind == "load") return 6;
    if (kind == "shave") return 1;
    // A 6 wraps round to 1.
    if (kind == "bridge") return number == 6 ? 1 : number + 1;
    return number;
}

bool Run::can_split(const Die& die, int f, std::string_view kind) {
    if (f < 0 || f > 5) return false;
    const auto face = static_cast<std::size_t>(f);
    return die.split[face].empty() && split_value(die.faces[face], kind) != die.faces[face];
}

}  // namespace tumbra
