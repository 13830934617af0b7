/*
 * Writes the records that Run returns as JSON objects with fixed keys, handing score results to
 * the rules' own writer.
 */
#include "sim/json_results.hpp"

#include <vector>

namespace tumbra::sim {

json encode(const Run::RailStatus& status) {
    if (status.state.empty()) return json::object();
    return {{"state", status.state}, {"text", status.text}};
}

json encode(const Run::AlleyChoice& choice) {
    return {{"id", choice.id}, {"title", choice.title}, {"subtitle", choice.subtitle}};
}

json encode(const ScoreResult& result) {
    return tumbra::to_json(result);
}

json encode(const DieOptions& options) {
    // Copying the options into a vector of ints makes the JSON a plain array of numbers, in
    // iteration order.
    return json(std::vector<int>(options.begin(), options.end()));
}

json encode(const ScoreOutcome& outcome) {
    return {{"t", encode(outcome.t)}, {"notes", outcome.notes}};
}

json encode(const CardStar& star) {
    return {{"text", star.text}, {"earned", star.earned}};
}

}  // namespace tumbra::sim
