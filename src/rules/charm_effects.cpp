// Charm counters and the strengths the charm strip shows.
#include "rules/charm_hooks.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {

// Every slot with this id gains 1, so two copies of a charm both grow.
void Run::_grow(std::string_view charm_id) {
    const StateWrite writes(eval_cache);
    for (CharmSlot& c : s.relics)
        if (c.id == charm_id) c.n = sat_add(c.n, 1);
}

// Copies the result into the fixed-size forms longest_run() takes, leaving out values and indexes
// that don't fit. Without live dice the answer is 0.
int Run::_longest_run(const ScoreResult& score) {
    eval::Values vals{};
    eval::Group live;
    for (std::size_t i = 0; i < score.vals.size() && i < vals.size(); ++i) vals[i] = score.vals[i];
    if (score.live)
        for (int i : *score.live)
            if (i >= 0 && i < eval::MAX_EVAL_DICE) live.add(i);
    return longest_run(vals, live);
}

// Gives the first slot when a charm is held twice, and -1 when it isn't held.
int Run::_relic_index(std::string_view charm_id) const {
    for (std::size_t i = 0; i < s.relics.size(); ++i)
        if (s.relics[i].id == charm_id) return static_cast<int>(i);
    return -1;
}

// Gives an empty string for a slot out of range, an unknown id or a charm without a live hook.
std::string Run::relic_live(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(s.relics.size())) return {};
    const CharmSlot& c = s.relics[static_cast<std::size_t>(slot)];
    const CharmHooks* hooks = charm_hooks(c.id);
    return hooks && hooks->live ? hooks->live(*this, c) : std::string{};
}

// Each slot grows its own counter, so two slots of one charm grow once each per box.
void Run::_relic_after(const ScoreResult& written, int slot) {
    const StateWrite writes(eval_cache);
    if (slot < 0 || slot >= static_cast<int>(s.relics.size())) return;
    CharmSlot& c = s.relics[static_cast<std::size_t>(slot)];
    const CharmHooks* hooks = charm_hooks(c.id);
    // The hook returns the amount to add, not the new counter.
    if (hooks && hooks->after) c.n = sat_add(c.n, hooks->after(written));
}

}  // namespace tumbra
