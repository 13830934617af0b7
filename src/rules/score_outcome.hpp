#pragma once
// What filling a box reports, and the stars of a Night's card.

#include <string>
#include <string_view>
#include <vector>

#include "rules/score_result.hpp"

namespace tumbra {

// The result of filling a box: the evaluation written and the notes of what it set off,
// in the order it happened ("Payroll: +$1", "Upper bonus +1200", ...).
struct ScoreOutcome {
    ScoreResult t;
    std::vector<std::string> notes;
};

// One star of the card rating.
struct CardStar {
    std::string_view text;
    bool earned = false;

    bool operator==(const CardStar&) const = default;
};

}  // namespace tumbra
