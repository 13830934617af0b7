#pragma once
// Scoring one group of dice for fixed values, and picking the best group of a box.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "rules/evaluation_state.hpp"
#include "rules/score_result.hpp"

namespace tumbra::eval {

// One box as the evaluation sees it.
struct BoxRef {
    std::string_view id;
    const Data::Box* row = nullptr;
    Kind kind = Kind::none;
    int card_index = -1;  // position in the card, -1 for an id that is not a box
};

BoxRef box_ref(std::string_view id);

struct Outcome {
    Int chips = 0;
    Int hundredths = 0;  // the final Mult, exact
    Int total = 0;
    Group live;  // the scoring dice that are not dead
};

// Scores one group. With `log`, also writes its steps there; without, it formats no
// text, as while value assignments are compared.
Outcome score_group(const State& st, const BoxRef& box, const Values& vals, const Group& group,
                    std::vector<ScoreStep>* log);

// The result of one group scored with that outcome. The steps are written when first read.
ScoreResult group_result(const std::shared_ptr<const State>& st, const BoxRef& box, const Values& vals,
                         const Group& group, const Outcome& outcome);

// Writes the steps a result left to be written.
void write_log(const ScoreLog::Source& source, std::vector<ScoreStep>& out);

// The best candidate group for fixed values: the first wins unless a later one has a
// strictly higher total. group -1 when the dice can't fill the box.
struct Best {
    int group = -1;
    Outcome outcome;
};
Best best_group(const State& st, const BoxRef& box, const Values& vals, const Groups& groups);

// The result of dice that can't fill the box.
ScoreResult empty_result(const BoxRef& box, const State& st, const Values& vals);

}  // namespace tumbra::eval
