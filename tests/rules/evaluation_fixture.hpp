#pragma once
// A run in the middle of a Point with dice, faces, charms and a boss set by hand, for
// the evaluation and charm tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/run.hpp"

namespace tumbra::test_support {

class EvaluationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.start("standard", 1, 11);
        run.s.phase = Phase::Play;
        run.s.hands = 3;
        run.s.rerollsUsed = 1;
        run.s.money = 0;
    }

    // Plain dice showing these numbers.
    void dice(std::initializer_list<int> values) { dice(std::vector<int>(values)); }
    void dice(const std::vector<int>& values) {
        state().dice.clear();
        for (int v : values) {
            Die d = tumbra::Run::new_die();
            d.fi = v - 1;
            d.v = v;
            run.s.dice.push_back(d);
        }
    }
    // Puts an upgrade on die i's up face.
    void mod(std::size_t i, std::string upgrade) {
        Die& d = state().dice.at(i);
        d.mods[static_cast<std::size_t>(d.fi)] = std::move(upgrade);
    }
    // Puts a split kind on die i's up face.
    void split(std::size_t i, std::string kind) {
        Die& d = state().dice.at(i);
        d.split[static_cast<std::size_t>(d.fi)] = std::move(kind);
    }
    void charms(std::initializer_list<const char*> ids) {
        state().relics.clear();
        for (const char* id : ids) run.s.relics.push_back(CharmSlot{id, 0});
    }
    // The Pit Boss Point, with this boss's rule acting; "" for the First Point and no rule.
    void boss(std::string id) {
        state().blind = id.empty() ? 0 : 2;
        run.s.boss = id.empty() ? "wall" : std::move(id);
    }

    // The run state, for a change made by hand: the evaluation cache is told of it, as
    // Run's own operations tell it of theirs.
    S& state() {
        run.eval_cache.mark_stale();
        return run.s;
    }

    static std::vector<std::string> texts(const ScoreResult& r) {
        std::vector<std::string> out;
        for (const ScoreStep& step : r.log) out.push_back(step.text);
        return out;
    }

    tumbra::Run run;
};

}  // namespace tumbra::test_support
