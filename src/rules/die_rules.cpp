/*
 * Works out how one die counts under a given boss id, from its up face and the arguments alone,
 * with no state kept between calls.
 */
#include "rules/die_rules.hpp"

#include "rules/id_order.hpp"
#include "rules/run.hpp"

namespace tumbra::die_rules {

std::string_view mod_of(const Die& die) {
    return die.fi >= 0 && die.fi < 6 ? std::string_view{die.mods[static_cast<std::size_t>(die.fi)]}
                                     : std::string_view{};
}

std::string_view mod_at(std::string_view boss, const Die& die) {
    return boss == "blank" ? std::string_view{} : mod_of(die);
}

int shown(std::string_view boss, int v) {
    return v == 6 && boss == "pit" ? 1 : v;
}

bool debuffed(std::string_view boss, int v) {
    if (boss == "snake") return v <= 2;
    if (boss == "taxman") return v == 6;
    if (boss == "crooked") return v % 2 != 0;
    return false;
}

DieOptions die_options(std::string_view boss, const Die& die) {
    DieOptions options;
    // The straightener switches off wild and split alike. Otherwise wild, where mod_at lets it
    // act, comes first and yields all six numbers; a split yields the die's own number, then the
    // other. These are raw numbers: add_facts passes each through shown.
    if (boss != "straightener") {
        if (same_id(mod_at(boss, die), "wild")) {
            for (int v = 1; v <= 6; ++v) options.add(v);
            return options;
        }
        if (const std::string_view kind = Run::split_of(die, die.fi); !kind.empty()) {
            options.add(die.v);
            options.add(Run::split_value(die.v, kind));
            return options;
        }
    }
    options.add(die.v);
    return options;
}

}  // namespace tumbra::die_rules
