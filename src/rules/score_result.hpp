#pragma once
// The evaluation of one box for the current dice, and its log of steps that the
// scorecard replays.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "rules/run_state.hpp"

namespace tumbra {

// One entry of the log. With neither die nor relic the step belongs to the box total.
struct ScoreStep {
    std::optional<int> die;    // index of the die
    std::optional<int> relic;  // slot index of the charm
    std::string text;          // "+6", "+4 Mult", "×2 Mult", "as 6", "No score", "½ Mult", "Bust", "Again!"
    std::string cls;           // "c" Chips, "m" Mult, "s" a split face's other number, "x" a loss

    bool operator==(const ScoreStep&) const = default;
};

struct ScoreResult {
    Int chips = 0;
    double mult = 0;        // two decimals, table rules applied
    Int total = 0;          // floor of Chips x Mult; 0 means filling the box now is a scratch
    std::string cat;        // the box id
    std::vector<int> vals;  // the number each die counts as, in die order
    std::vector<int> idx;   // the scoring dice in scoring order; empty when the dice can't fill the box
    // Absent on the result of dice that can't fill the box:
    std::optional<std::vector<int>> live;  // scoring dice that are not dead, in idx order
    std::optional<Int> rerolls;            // rerolls used this turn
    std::optional<Int> money;              // dollars in hand
    std::optional<Int> hands;              // turns left in the Point, 1 on the last
    std::vector<ScoreStep> log;

    bool operator==(const ScoreResult&) const = default;
};

// The JSON form, keyed "chips", "mult", "total", "cat", "vals", "idx", "live", "rerolls",
// "money", "hands" and "log" (steps keyed "die", "relic", "text", "cls"); absent fields are left out.
nlohmann::json to_json(const ScoreResult& result);
// False (and out untouched) for a value that is not such an object.
bool from_json(const nlohmann::json& j, ScoreResult& out);

}  // namespace tumbra
