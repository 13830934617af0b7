#pragma once
// The run state's records in their saved form: writers for nlohmann::json and strict
// loaders, both walking the one field list of each record (saved_fields.hpp). A loader
// returns false when the value cannot be one of ours (wrong types, missing required keys,
// values that later rules would read out of bounds).

#include <nlohmann/json.hpp>

#include "rules/json_fields.hpp"
#include "rules/run_state.hpp"
#include "rules/saved_fields.hpp"

namespace tumbra {

// The phase is saved as its word; a word the game never writes makes the save unreadable.
void to_json(json& j, Phase phase);
bool load(const json& j, Phase& phase);

void to_json(json& j, const Die& die);
void to_json(json& j, const CharmSlot& slot);
void to_json(json& j, const RunStats& stats);
void to_json(json& j, const LastScore& last);
void to_json(json& j, const Payout& payout);
void to_json(json& j, const ShopItem& item);
void to_json(json& j, const Ticket& ticket);
void to_json(json& j, const RailWager& wager);
void to_json(json& j, const PointTally& tally);
void to_json(json& j, const AlleyVisit& visit);
void to_json(json& j, const S& s);

bool load(const json& j, Die& die);
bool load(const json& j, CharmSlot& slot);
bool load(const json& j, RunStats& stats);
bool load(const json& j, LastScore& last);
bool load(const json& j, Payout& payout);
bool load(const json& j, ShopItem& item);
bool load(const json& j, Ticket& ticket);
bool load(const json& j, RailWager& wager);
bool load(const json& j, PointTally& tally);
bool load(const json& j, AlleyVisit& visit);
bool load(const json& j, S& s);

}  // namespace tumbra
