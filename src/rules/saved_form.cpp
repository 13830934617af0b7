#include <utility>

#include "rules/data/bosses.hpp"
#include "rules/json_text.hpp"
#include "rules/run.hpp"
#include "rules/saved_records.hpp"

namespace tumbra {
namespace {

bool is_boss(std::string_view id) {
    return Data::boss(id) != nullptr;
}

}  // namespace

json Run::to_save() const {
    json save{{"S", s}, {"rng", rng.state()}, {"seed", rng.seed()}};
    if (!run_id.empty()) save["id"] = run_id;
    return save;
}

// The text of the saved run: the JSON object's keys in their sorted order, except the fill
// counts', which keep the order the boxes were first filled in, so that a tie between two
// boxes goes the same way after a save and a resume.
std::string Run::save_text() const {
    nlohmann::ordered_json save(to_save());
    nlohmann::ordered_json stats = nlohmann::ordered_json::object();
    for (const auto& [id, count] : s.stats) stats[id] = count;
    save["S"]["stats"] = std::move(stats);
    return save.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool Run::from_save(const json& save) {
    const StateWrite writes(eval_cache);
    if (!save.is_object()) return false;
    const auto state = save.find("S");
    if (state == save.end()) return false;

    Run loaded;
    if (!load(*state, loaded.s)) return false;
    // The seed first: setting it resets the state.
    Int seed = 0;
    Int position = 0;
    if (!Fields(save).opt("seed", seed).opt("rng", position).opt("id", loaded.run_id).ok()) return false;
    loaded.rng.seed(seed);
    loaded.rng.set_state(static_cast<std::uint64_t>(position));

    // Saves from before The Ban's box was drawn at the Night's start draw it now.
    if (!state->contains("banPick"))
        loaded.s.banPick = loaded.s.boss == "ban" && loaded.s.blind < 2 ? loaded._pick_ban() : std::string{};
    // A boss id the game no longer knows is replaced, for this Night and then the next.
    if (!is_boss(loaded.s.boss)) loaded.s.boss = loaded.boss_for(loaded.s.ante, {loaded.s.nextBoss});
    if (!is_boss(loaded.s.nextBoss)) loaded.s.nextBoss = loaded.boss_for(loaded.s.ante + 1, {loaded.s.boss});

    s = std::move(loaded.s);
    rng = loaded.rng;
    run_id = std::move(loaded.run_id);
    fresh.clear();
    return true;
}

bool Run::from_save_text(std::string_view text) {
    const std::optional<nlohmann::ordered_json> save = parse_ordered_object(text);
    if (!save || !from_save(json(*save))) return false;
    // The fill counts come back in the order they were written.
    // (A run that loaded has its "S" and its "stats".)
    InsertionMap<Int> in_order;
    for (const auto& entry : save->at("S").at("stats").items())
        if (const auto it = s.stats.find(entry.key()); it != s.stats.end())
            in_order[entry.key()] = it->second;
    s.stats = std::move(in_order);
    return true;
}

}  // namespace tumbra
