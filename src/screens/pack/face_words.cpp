/*
 * Answers, from the run alone, whether a face can take the pending item and how to describe the
 * change. An id is looked up as an upgrade or a split kind, and the two follow different limits.
 * An empty refusal means yes, and nothing_can_take asks that question of face after face. The
 * functions change nothing, so they can be called on every build.
 */
#include "screens/pack/face_words.hpp"

#include "rules/data.hpp"

namespace screens {
namespace {

int wilds_on(const tumbra::Die& d) {
    int n = 0;
    for (const auto& m : d.mods) n += m == "wild";
    return n;
}

}  // namespace

// An id found in neither table is shown as it stands, whereas _pending_desc gives an empty text
// for it.
std::string _pending_name(std::string_view id) {
    if (const auto* e = tumbra::Data::enh(id)) return std::string(e->name);
    if (const auto* k = tumbra::Data::split(id)) return std::string(k->name);
    return std::string(id);
}

std::string _pending_desc(std::string_view id) {
    if (const auto* e = tumbra::Data::enh(id)) return std::string(e->desc);
    if (const auto* k = tumbra::Data::split(id)) return std::string(k->desc);
    return {};
}

std::string _apply_block(const tumbra::Run& run, int die, int f, std::string_view pending) {
    const auto& d = run.s.dice[static_cast<std::size_t>(die)];
    const auto face = static_cast<std::size_t>(f);
    if (const auto* kind = tumbra::Data::split(pending)) {
        if (!d.split[face].empty()) return "That face is already split.";
        const int n = d.faces[face];
        // A split whose second number equals the face's own would have no effect, so it is refused
        // before the limit on the whole set is looked at.
        if (tumbra::Run::split_value(n, pending) == n)
            return std::string(kind->name) + " wouldn't change a " + std::to_string(n) + ".";
        if (run.split_count() >= tumbra::Run::MAX_SPLITS)
            return "Your set already has " + std::to_string(tumbra::Run::MAX_SPLITS) +
                   " split faces, the most it can hold.";
        return {};
    }
    // Putting a Wild Face on a Wild Face adds none, so it skips both limits. Other upgrades reach
    // the end and are accepted on any face, plain or not.
    if (pending == "wild" && d.mods[face] != "wild") {
        if (wilds_on(d) > 0) return "A die can only have one Wild Face.";
        if (run.wild_count() >= tumbra::Run::MAX_WILDS)
            return "Your set already has " + std::to_string(tumbra::Run::MAX_WILDS) +
                   " Wild Faces, the most it can hold.";
    }
    return {};
}

// Stops at the first face with no refusal. With no dice at all the answer is true.
bool nothing_can_take(const tumbra::Run& run) {
    for (int i = 0; i < static_cast<int>(run.s.dice.size()); ++i)
        for (int f = 0; f < 6; ++f)
            if (_apply_block(run, i, f, run.s.pending).empty()) return false;
    return true;
}

PreviewWords preview_words(const tumbra::Run& run, int die, int f) {
    const auto& d = run.s.dice[static_cast<std::size_t>(die)];
    const auto face = static_cast<std::size_t>(f);
    const int n = d.faces[face];
    const std::string& pending = run.s.pending;
    const std::string number = "Die " + std::to_string(die + 1);
    if (tumbra::Data::split(pending))
        return {number + " · a " + std::to_string(n) + " that also counts as " +
                    std::to_string(tumbra::Run::split_value(n, pending)),
                "Keeps its enhancement. The game uses whichever number scores more."};
    const std::string& now = d.mods[face];
    const std::string line = number + " · the " + std::to_string(n) + ":  " +
                             (now.empty() ? "Plain" : _pending_name(now)) + " → " + _pending_name(pending);
    // Only a replaced upgrade warns. A split returned earlier with warn left false, since it keeps
    // the enhancement.
    if (now.empty()) return {line, "", false};
    return {line, "Replaces the " + _pending_name(now), true};
}

}  // namespace screens
