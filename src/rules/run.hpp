#pragma once
// Run: the rules of one game. It holds the run state S and the run's seeded generator;
// every rule is an operation on them. Operations are grouped below by topic, each
// group implemented in its own source file.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/rng.hpp"
#include "rules/run_state.hpp"

namespace tumbra {

// One entry of a weighted draw: an id and its weight.
using Weight = std::pair<std::string_view, double>;

class Run {
  public:
    // ---- State --------------------------------------------------------------------
    S s;
    Rng rng;
    std::vector<int> fresh;  // dice the last roll changed, in die order; not saved

    // ---- Random helpers (random_helpers.cpp) ---------------------------------------
    // Every random draw of the rules goes through these; the order of draws is part of each rule.

    // A uniform integer in 0..n-1.
    Int rnd(Int n);
    // A uniform real in [0, 1).
    double rnd_real();
    // A shuffled copy's first n elements. The shuffle walks i from the last index down
    // to 1 and swaps i with rnd(i + 1), so a list of k elements costs k - 1 draws.
    template <class T>
    std::vector<T> pick(std::vector<T> list, std::size_t n);
    // One id, by one real draw scaled to the sum of the weights and walked in order;
    // the first id when the walk ends without one ("" for no ids).
    std::string_view weighted(std::span<const Weight> weights);

    // ---- Saved form (saved_form.cpp) -----------------------------------------------
    // The run.json object: "S", "rng" and "seed".
    nlohmann::json to_save() const;
    // Replaces the state and the generator from a run.json object, mending old saves.
    // False when the object holds no run; the Run is then left exactly as it was.
    bool from_save(const nlohmann::json& save);
    // from_save of a run.json text; false for text that is not JSON, nests too deeply, or holds no run.
    bool from_save_text(std::string_view text);
    // The canonical byte form of the saved run: two runs are the same run when these match.
    std::string save_text() const;

    // ---- Run start and Night set-up (run_start.cpp) --------------------------------
    // A new run; seed -1 seeds from the machine's entropy.
    void start(std::string_view set = "standard", int level = 1, Int seed = -1,
               std::vector<std::string> locked = {}, std::string_view table = "standard");
    // The scripted tutorial run: seed 777, nothing locked, scripted First Point rolls.
    void start_tutorial();
    static Die new_die();
    static RunStats new_run_stats();
    // Clears the Night's card and draws The Ban's box.
    void _start_night();
    std::string boss_for(Int night, std::vector<std::string> avoid = {});
    std::string pick_boss(const std::vector<std::string>& avoid);
    std::string _pick_ban();
    std::vector<std::string> _pick_tags();

    // ---- Derived queries (queries.cpp) ---------------------------------------------
    bool lvl(int n) const;
    std::string_view table() const;
    bool has(std::string_view charm_id) const;
    bool avail(std::string_view unlock_key) const;
    // The boss rule acting now: "" outside play, and outside the Pit Boss Point
    // unless the House Favourite table is on.
    std::string_view boss() const;
    Int uses(std::string_view box) const;
    Int uses_left(std::string_view box) const;  // may fall below 0
    std::string_view next_marked() const;
    bool scoreable(std::string_view box) const;
    Int open_boxes() const;
    Int hands_per_round() const;
    Int rerolls_per_turn() const;
    bool relics_on() const;
    std::string_view mod_of(const Die& die) const;
    std::string_view mod_at(const Die& die) const;  // "" under The Blank
    int shown(int v) const;
    bool debuffed(int v) const;
    int heat_cap() const;
    Int heat() const;
    bool on_fire() const;

    // ---- Split faces (split_faces.cpp) ---------------------------------------------
    // The number a split face of that kind also counts as.
    static int split_value(int number, std::string_view kind);
    // The face has no split yet and the kind's second number differs from its own.
    static bool can_split(const Die& die, int f, std::string_view kind);
};

template <class T>
std::vector<T> Run::pick(std::vector<T> list, std::size_t n) {
    for (std::size_t i = list.size(); i > 1;) {
        --i;
        const auto j = static_cast<std::size_t>(rnd(static_cast<Int>(i) + 1));
        std::swap(list[i], list[j]);
    }
    if (list.size() > n) list.erase(list.begin() + static_cast<std::ptrdiff_t>(n), list.end());
    return list;
}

}  // namespace tumbra
