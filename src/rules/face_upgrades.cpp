/*
 * Puts the pending face onto a die and answers beforehand whether it would fit. Limits are checked
 * two ways: per run by counting faces over all dice, and per die by can_split and can_wild. Splits
 * and upgrades live in separate arrays, so one face can carry both.
 */
#include <algorithm>

#include "rules/data/faces.hpp"
#include "rules/index_range.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

Int count_faces(const std::vector<Die>& dice, const std::array<std::string, 6> Die::*faces,
                bool (*counts)(const std::string&)) {
    Int n = 0;
    for (const Die& die : dice) n += std::count_if((die.*faces).begin(), (die.*faces).end(), counts);
    return n;
}

}  // namespace

Int Run::split_count() const {
    return count_faces(s.dice, &Die::split, [](const std::string& kind) { return !kind.empty(); });
}

Int Run::wild_count() const {
    return count_faces(s.dice, &Die::mods, [](const std::string& mod) { return mod == "wild"; });
}

// An empty kind asks whether any available split fits some face of some die.
bool Run::can_take_split(std::string_view kind) const {
    if (split_count() >= MAX_SPLITS) return false;
    return std::any_of(Data::SPLIT.begin(), Data::SPLIT.end(), [&](const Data::SplitKind& split) {
        if (!kind.empty() && split.id != kind) return false;
        if (!avail("split:" + std::string(split.id))) return false;
        return std::any_of(s.dice.begin(), s.dice.end(), [&](const Die& die) {
            for (int f = 0; f < 6; ++f)
                if (can_split(die, f, split.id)) return true;
            return false;
        });
    });
}

bool Run::can_wild(const Die& die, Int f) {
    if (!is_index(f, die.mods.size())) return false;
    const auto wild = std::find(die.mods.begin(), die.mods.end(), "wild");
    // At most one wild per die: a die with wild on face 2 accepts only face 2 again.
    return wild == die.mods.end() || wild - die.mods.begin() == f;
}

bool Run::apply_face(Int i, Int f) {
    // Marks the cache stale on each return, refusals included.
    const StateWrite writes(eval_cache);
    Die* die = at_index(s.dice, i);
    if (s.pending.empty() || !die || !is_index(f, die->mods.size())) return false;
    const auto face = static_cast<std::size_t>(f);
    const std::string& pending = s.pending;
    if (Data::split(pending)) {
        if (!can_split(*die, static_cast<int>(f), pending) || split_count() >= MAX_SPLITS) return false;
        die->split[face] = pending;  // the face keeps its upgrade
    } else if (pending == "wild") {
        // Putting wild on a face already wild adds none to the count, so it passes even at the
        // limit.
        const bool limit_reached = wild_count() >= MAX_WILDS && die->mods[face] != "wild";
        if (!can_wild(*die, f) || limit_reached) return false;
        die->mods[face] = pending;
    } else if (Data::enh(pending)) {
        die->mods[face] = pending;  // replaces any upgrade, a Wild Face too; keeps the split
    } else {
        return false;  // not a face this game knows
    }
    // The local pending refers to this very text, so it is cleared only after the copy; a refused
    // face stays pending.
    s.pending.clear();
    return true;
}

}  // namespace tumbra
