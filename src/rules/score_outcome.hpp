#pragma once
// What filling a box reports, and the stars of a Night's card.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/score_result.hpp"

namespace tumbra {

// One thing a score set off. Amounts are dollars or points as the kind says; `die` counts from 0.
struct ScoreEvent {
    enum class Kind {
        MoneyEarned,     // a charm or a Gold Face paid `amount` dollars
        UpperBonus,      // one tier of the upper bonus paid `amount` points
        TumbraBonus,     // a second TUMBRA! showing added `amount` points
        GlassShattered,  // the Glass Face of `die` broke
        BoxKept,         // The Cheat kept the scratched box open
        ExtraBox,        // Encore opened another TUMBRA! box
        BothWays,        // Both Ways filled the Small Straight for `amount`
        TargetMade,      // the Point's target was reached with turns to spare
        PointWon,        // the Point is over and cleared
        NightCleared,    // ... and it was the Pit Boss Point
        RunLost,
        RunWon,
    };
    Kind kind;
    Int amount = 0;
    int die = -1;
    // The note that tells of it (an index into the outcome's notes), -1 for none.
    int note = -1;

    bool operator==(const ScoreEvent&) const = default;
};

// The result of filling a box: the evaluation written and the notes of what it set off,
// in the order it happened ("Payroll: +$1", "Upper bonus +1200", ...).
struct ScoreOutcome {
    ScoreResult t;
    std::vector<std::string> notes;
    // What the score set off, typed, beside the notes: the screens' sounds and slams follow
    // these, never the notes' wording.
    std::vector<ScoreEvent> events;

    // A note and the event it tells of.
    void note(ScoreEvent event, std::string text) {
        event.note = static_cast<int>(notes.size());
        events.push_back(event);
        notes.push_back(std::move(text));
    }
    bool has(ScoreEvent::Kind kind) const;
};

// One star of the card rating.
struct CardStar {
    std::string_view text;
    bool earned = false;

    bool operator==(const CardStar&) const = default;
};

}  // namespace tumbra
