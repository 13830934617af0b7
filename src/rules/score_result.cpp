/*
 * Converts score results to and from JSON, and writes a log's deferred steps the first time they
 * are read. Each loader fills a local value and moves it out only once every check has passed, so
 * a refused value leaves the caller's object untouched. Saving walks the log, which forces its
 * steps to be written.
 */
#include "rules/score_result.hpp"

#include "rules/box_scoring.hpp"
#include "rules/json_fields.hpp"

namespace tumbra {
namespace {

json step_json(const ScoreStep& step) {
    json j = json::object();
    if (step.die) j["die"] = *step.die;
    if (step.relic) j["relic"] = *step.relic;
    j["text"] = step.text;
    j["cls"] = step.cls;
    return j;
}

bool load_step(const json& j, ScoreStep& out) {
    ScoreStep step;
    Fields f(j);
    f.opt("die", step.die).opt("relic", step.relic).req("text", step.text).req("cls", step.cls);
    if (!f.ok()) return false;
    out = std::move(step);
    return true;
}

}  // namespace

void to_json(json& j, const DiceList& list) {
    j = std::vector<int>(list.begin(), list.end());
}

bool load(const json& j, DiceList& out) {
    std::vector<int> values;
    // The size is checked here because DiceList drops numbers past its capacity: a list of nine
    // would otherwise load as eight without an error.
    if (!load(j, values) || values.size() > DiceList::CAPACITY) return false;
    out = DiceList(values);
    return true;
}

const std::vector<ScoreStep>& ScoreLog::steps() const {
    if (source_.state) {
        // The source is emptied first, so later reads return the stored steps instead of writing
        // them again. The local copy holds the state until the writing is done.
        const Source source = std::exchange(source_, Source{});
        eval::write_log(source, steps_);
    }
    return steps_;
}

json to_json(const ScoreResult& r) {
    json j = json::object();
    j["chips"] = r.chips;
    j["mult"] = r.mult;
    j["total"] = r.total;
    j["cat"] = r.cat;
    j["vals"] = r.vals;
    j["idx"] = r.idx;
    if (r.live) j["live"] = *r.live;
    if (r.rerolls) j["rerolls"] = *r.rerolls;
    if (r.money) j["money"] = *r.money;
    if (r.hands) j["hands"] = *r.hands;
    json log = json::array();
    for (const ScoreStep& step : r.log) log.push_back(step_json(step));
    j["log"] = std::move(log);
    return j;
}

bool from_json(const json& j, ScoreResult& out) {
    ScoreResult r;
    Fields f(j);
    f.req("chips", r.chips).req("mult", r.mult).req("total", r.total).req("cat", r.cat);
    f.req("vals", r.vals).req("idx", r.idx).opt("live", r.live);
    f.opt("rerolls", r.rerolls).opt("money", r.money).opt("hands", r.hands);
    if (!f.ok()) return false;
    // A missing log is accepted and stays empty, but one that is present must be an array of
    // limited length with every step readable.
    if (const auto it = j.find("log"); it != j.end()) {
        if (!it->is_array() || it->size() > MAX_SAVED_ENTRIES) return false;
        for (const json& step : *it) {
            if (!load_step(step, r.log.emplace_back())) return false;
        }
    }
    out = std::move(r);
    return true;
}

}  // namespace tumbra
