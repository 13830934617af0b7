#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "rules/run.hpp"

namespace tumbra {
namespace {

constexpr std::size_t FACES = 6;

// The first face of the die that shows the number, or -1.
int face_with(const Die& die, Int number) {
    for (std::size_t f = 0; f < FACES; ++f)
        if (die.faces[f] == number) return static_cast<int>(f);
    return -1;
}

void turn_up(Die& die, int f) {
    die.fi = f;
    die.v = die.faces[static_cast<std::size_t>(f)];
}

// The most common number on the dice: counted in order of first appearance, a number
// takes the lead only with a strictly higher count.
int most_common(const std::vector<Die>& dice) {
    std::map<int, int> counts;
    for (const Die& die : dice) ++counts[die.v];
    int leader = dice.front().v;
    for (const Die& die : dice)
        if (counts[die.v] > counts[leader]) leader = die.v;
    return leader;
}

// Four numbers in a row among the held dice.
bool holds_four_in_a_row(const std::vector<Die>& dice) {
    std::array<bool, 7> shows{};
    for (const Die& die : dice)
        if (die.held && die.v >= 1 && die.v <= 6) shows[static_cast<std::size_t>(die.v)] = true;
    for (std::size_t lo = 1; lo + 3 <= 6; ++lo)
        if (shows[lo] && shows[lo + 1] && shows[lo + 2] && shows[lo + 3]) return true;
    return false;
}

}  // namespace

void Run::start_turn() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Play) return;
    for (Die& die : s.dice) die.held = false;
    s.rerollsUsed = 0;
    s.rerolls = rerolls_per_turn();
    s.spotted = false;
    s.weightedUsed = false;
    roll(Rolled::all);
    for (Die& die : s.dice) die.rr = false;
}

const std::vector<Int>* Run::_roll_plan() const {
    if (!s.tutorial.value_or(false) || !s.script) return nullptr;
    const auto turn = s.script->find(std::to_string(s.blind) + ":" + std::to_string(s.pointTurn));
    if (turn == s.script->end() || s.rerollsUsed < 0) return nullptr;
    const auto entry = static_cast<std::size_t>(s.rerollsUsed);
    return entry < turn->second.size() ? &turn->second[entry] : nullptr;
}

void Run::roll(Rolled which) {
    const StateWrite writes(eval_cache, EvaluationCache::Stale::roll);
    if (s.phase != Phase::Play) return;
    fresh.clear();
    const std::vector<Int>* plan = _roll_plan();
    const bool all = which == Rolled::all;

    std::size_t k = 0;  // rolled dice so far: the k-th takes the plan's k-th number
    for (std::size_t i = 0; i < s.dice.size(); ++i) {
        Die& die = s.dice[i];
        if (!all && die.held) continue;
        // The draw is made under a plan as well, so a scripted roll costs what a free one does.
        turn_up(die, static_cast<int>(rnd(6)));
        if (plan && k < plan->size()) {
            const int planned = face_with(die, (*plan)[k]);
            if (planned >= 0) turn_up(die, planned);
        }
        ++k;
        fresh.push_back(static_cast<int>(i));
    }

    if (all && !plan && has("tumbracup")) {
        for (Die& die : s.dice)
            if (die.v == 1 || die.v == 2) turn_up(die, static_cast<int>(rnd(6)));
    }

    if (all && !plan && has("magnet") && !s.dice.empty()) {
        const int number = most_common(s.dice);
        for (Die& die : s.dice) {
            const int f = face_with(die, number);
            if (die.v == number || f < 0 || die.mods[static_cast<std::size_t>(f)] == "wild") continue;
            turn_up(die, f);
            break;
        }
    }

    if (!plan && has("weighted") && !s.weightedUsed.value_or(false)) {
        for (const int i : fresh) {
            Die& die = s.dice[static_cast<std::size_t>(i)];
            const int six = face_with(die, 6);
            if (die.v != 1 || six < 0) continue;
            turn_up(die, six);
            s.weightedUsed = true;
            break;
        }
    }
}

bool Run::hold(int i) {
    if (s.phase != Phase::Play || s.rerolls <= 0) return false;
    if (i < 0 || static_cast<std::size_t>(i) >= s.dice.size()) return false;
    // Nothing that an evaluation reads changes here, so the evaluation cache stays as it is.
    Die& die = s.dice[static_cast<std::size_t>(i)];
    die.held = !die.held;
    // The Spotter pays once a turn, on holding or releasing, whenever four in a row stand held.
    if (has("spotter") && !s.spotted.value_or(false) && holds_four_in_a_row(s.dice)) {
        s.spotted = true;
        ++s.rerolls;
    }
    return true;
}

bool Run::can_reroll() const {
    if (s.phase != Phase::Play || s.rerolls <= 0) return false;
    if (boss() == "tithe" && s.money < 1) return false;
    return std::any_of(s.dice.begin(), s.dice.end(), [](const Die& die) { return !die.held; });
}

bool Run::reroll() {
    const StateWrite writes(eval_cache, EvaluationCache::Stale::roll);
    if (!can_reroll()) return false;
    if (boss() == "tithe") --s.money;
    for (Die& die : s.dice)
        if (!die.held) die.rr = true;
    --s.rerolls;
    ++s.rerollsUsed;
    roll(Rolled::unheld);
    return true;
}

}  // namespace tumbra
