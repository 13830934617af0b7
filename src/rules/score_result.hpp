#pragma once
// The evaluation of one box for the current dice, and its log of steps that the
// scorecard replays.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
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

namespace eval {
struct State;
}

// Dice of one result: a number per die, or die indexes. A handful at most (no more than
// an evaluation takes), held inline so that a result costs no allocation.
class DiceList {
  public:
    static constexpr std::size_t CAPACITY = 8;
    using value_type = int;
    using iterator = const int*;
    using const_iterator = const int*;

    DiceList() = default;
    DiceList(std::initializer_list<int> values) { assign(values.begin(), values.end()); }
    DiceList(const std::vector<int>& values) { assign(values.begin(), values.end()); }
    template <class It>
    DiceList(It first, It last) {
        assign(first, last);
    }

    template <class It>
    void assign(It first, It last) {
        n_ = 0;
        for (; first != last; ++first) push_back(*first);
    }
    void push_back(int v) {
        if (n_ < CAPACITY) values_[n_++] = v;
    }

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    int operator[](std::size_t k) const { return values_[k]; }
    int& operator[](std::size_t k) { return values_[k]; }
    const int* data() const { return values_.data(); }
    const int* begin() const { return values_.data(); }
    const int* end() const { return values_.data() + n_; }

    bool operator==(const DiceList& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }
    friend bool operator==(const DiceList& a, const std::vector<int>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    std::array<int, CAPACITY> values_{};
    std::size_t n_ = 0;
};

// The log of a result. An evaluation leaves what it takes to write the steps, and they
// are written the first time anyone reads them: most results are only compared by their
// totals (the best box, the scorecard's previews), and only the one replayed is read.
class ScoreLog {
  public:
    // What writes the steps: the group scored again, from the state it was evaluated in.
    struct Source {
        std::shared_ptr<const eval::State> state;
        int box = -1;                       // card index
        std::array<int, 8> vals{};          // the number each die counts as
        std::array<std::uint8_t, 8> idx{};  // the scoring dice, the first n
        int n = 0;
    };

    ScoreLog() = default;
    ScoreLog(std::initializer_list<ScoreStep> steps) : steps_(steps) {}
    // The steps are those the source writes.
    explicit ScoreLog(Source source) : source_(std::move(source)) {}

    const std::vector<ScoreStep>& steps() const;
    std::size_t size() const { return steps().size(); }
    bool empty() const { return steps().empty(); }
    const ScoreStep& operator[](std::size_t k) const { return steps()[k]; }
    const ScoreStep& front() const { return steps().front(); }
    const ScoreStep& back() const { return steps().back(); }
    std::vector<ScoreStep>::const_iterator begin() const { return steps().begin(); }
    std::vector<ScoreStep>::const_iterator end() const { return steps().end(); }

    ScoreStep& emplace_back() {
        steps();
        return steps_.emplace_back();
    }
    void push_back(ScoreStep step) {
        steps();
        steps_.push_back(std::move(step));
    }

    bool operator==(const ScoreLog& o) const { return steps() == o.steps(); }

  private:
    mutable std::vector<ScoreStep> steps_;
    mutable Source source_;  // its state is set until the steps are written
};

struct ScoreResult {
    Int chips = 0;
    double mult = 0;  // two decimals, table rules applied
    Int total = 0;    // floor of Chips x Mult; 0 means filling the box now is a scratch
    std::string cat;  // the box id
    DiceList vals;    // the number each die counts as, in die order
    DiceList idx;     // the scoring dice in scoring order; empty when the dice can't fill the box
    // Absent on the result of dice that can't fill the box:
    std::optional<DiceList> live;  // scoring dice that are not dead, in idx order
    std::optional<Int> rerolls;    // rerolls used this turn
    std::optional<Int> money;      // dollars in hand
    std::optional<Int> hands;      // turns left in the Point, 1 on the last
    ScoreLog log;

    bool operator==(const ScoreResult&) const = default;
};

// The JSON form, keyed "chips", "mult", "total", "cat", "vals", "idx", "live", "rerolls",
// "money", "hands" and "log" (steps keyed "die", "relic", "text", "cls"); absent fields are left out.
nlohmann::json to_json(const ScoreResult& result);
void to_json(nlohmann::json& j, const DiceList& list);
bool load(const nlohmann::json& j, DiceList& out);
// False (and out untouched) for a value that is not such an object.
bool from_json(const nlohmann::json& j, ScoreResult& out);

}  // namespace tumbra
