#pragma once
// Run: the rules of one game. It holds the run state S and the run's seeded generator;
// every rule is an operation on them. Operations are grouped below by topic, each
// group implemented in its own source file.

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/die_options.hpp"
#include "rules/evaluation_cache.hpp"
#include "rules/rng.hpp"
#include "rules/run_state.hpp"
#include "rules/score_outcome.hpp"
#include "rules/score_result.hpp"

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

    // ---- Box matching (box_matching.cpp) -------------------------------------------
    // Values are one per die, in die order; a list of another length matches nothing.

    // The candidate scoring groups of a box for fixed values, each a list of die
    // indexes, in the order that breaks ties (the earlier wins).
    std::vector<std::vector<int>> matches(std::string_view box, std::span<const int> values) const;
    // The numbers the die may count as: its own, both numbers of a split face, any for a
    // Wild Face; only its own under The Straightener.
    DieOptions die_options(const Die& die) const;
    // The split kind on that face, "" when none.
    static std::string_view split_of(const Die& die, int f);
    // "TUMBRA!" holds an entry this Night and its first is above 0.
    bool tumbra_scored() const;
    // The joker rule: five of a kind fill Full House and the straights.
    bool joker_active(std::span<const int> values) const;

    // ---- Box evaluation (box_evaluation.cpp, box_scoring.cpp, mult.cpp) --------------
    // The best evaluation of the box for the current state, wild and split faces counted
    // as the numbers that score most. Cached per state: the reference stays valid until
    // the state changes or another id that is not a box is asked. Never change it.
    const ScoreResult& evaluate(std::string_view box) const;
    // The best candidate group for fixed values, with its log.
    ScoreResult score_with(std::string_view box, std::span<const int> values) const;
    // Scores one group of die indexes for fixed values, with its log.
    ScoreResult score_idx(std::string_view box, std::span<const int> values,
                          std::span<const int> indexes) const;
    // The real rounded to 2 decimals, halves away from zero on its decimal value.
    static double fmt(double value);
    // A whole value without decimals ("3"), any other in its shortest form ("1.25").
    static std::string num(double value);

    // ---- Charm effects (charm_effects.cpp, charm_hooks_*.cpp) ----------------------
    // Adds 1 to the counter of every slot holding the charm.
    void _grow(std::string_view charm_id);
    // The longest run of consecutive numbers among those the live dice count; 0 with none live.
    static int _longest_run(const ScoreResult& score);
    // The first slot holding the charm, or -1.
    int _relic_index(std::string_view charm_id) const;
    // The charm's current strength for the charm strip ("+12", "×1.5"), "" for none.
    std::string relic_live(int slot) const;
    // The after-scoring hook of one slot. Filling a box calls it for every slot in slot
    // order, except "chain" slots, once the box is written with a total above 0, and
    // with the result that was written; it grows the counters of growing charms.
    void _relic_after(const ScoreResult& written, int slot);

    mutable EvaluationCache eval_cache;  // not saved

    // ---- Split faces (split_faces.cpp) ---------------------------------------------
    // The number a split face of that kind also counts as.
    static int split_value(int number, std::string_view kind);
    // The face has no split yet and the kind's second number differs from its own.
    static bool can_split(const Die& die, int f, std::string_view kind);

    // ---- Targets and pay (targets_and_pay.cpp) -------------------------------------
    // Base target of Night a (from 1; above 8 the endless growth).
    static Int ante_base(Int a);
    // The score the Night should hold by the end of Point b (0..2) of Night a; b = 2 is
    // the Night's target.
    Int target_of(Int a, int b, std::string_view boss_id) const;
    Int target() const;  // this Night's target, with the Night's boss
    Int pace() const;    // the current Point's pace, with the Night's boss
    // Shown name of Point b: the boss's name for the Pit Boss Point.
    std::string_view blind_name(int b) const;
    std::string_view blind_name() const;  // the current Point
    Int blind_pay(int b) const;           // before The Skimmer
    std::string boss_desc(std::string_view id) const;
    Int interest_cap() const;
    // Interest on the money in hand now: a dollar per $5, up to the cap.
    Int interest() const;
    Int payout_total() const;  // blind + stars + interest + rail of the payout

    // ---- Turns (turns.cpp) ---------------------------------------------------------
    enum class Rolled { all, unheld };
    // Releases the dice, sets the turn's rerolls and rolls all dice. Only in "play".
    void start_turn();
    void roll(Rolled which);
    // Toggles a die's hold while a reroll is left; false (nothing changes) otherwise.
    bool hold(int i);
    bool can_reroll() const;
    bool reroll();
    // The tutorial's scripted numbers for the roll about to be made, or none.
    const std::vector<Int>* _roll_plan() const;

    // ---- Scoring a box (scoring.cpp) -----------------------------------------------
    // Fills the box with its evaluation (a total of 0 is a scratch), pays and counts what
    // that sets off, then starts the next turn or ends the Point. Empty (nothing changes)
    // outside "play" or for a box that can't be filled now.
    std::optional<ScoreOutcome> score(std::string_view box);
    // The card rating: made the target, double the target, upper bonus, flawless, TUMBRA!.
    std::array<CardStar, 5> card_stars() const;
    // The upper bonus: a share of the Night's target, doubled by the Bonus Hunter.
    Int upper_bonus_value() const;

    // The steps of filling a box.
    // Adds the dollars to the money in hand, with the note that tells of them.
    void _earn(Int dollars, std::string note, std::vector<std::string>& notes);
    // The growing charms, Chain and Heat after a box is filled.
    void _grow_and_heat(const ScoreResult& t, bool scratch, bool saved);
    // The money charms, Encore and Both Ways after a box is filled; the half Both Ways wrote.
    Int _box_charms(const ScoreResult& t, std::vector<std::string>& notes);
    // The box filled last and the run's statistics.
    void _remember(const ScoreResult& t, bool scratch, Int joker);
    // Pips toward the upper bonus and the tiers they pay.
    void _count_upper(const ScoreResult& t, std::vector<std::string>& notes);
    // Gold Faces pay and Glass Faces may break, on every scoring die that isn't dead.
    void _pay_faces(const ScoreResult& t, std::vector<std::string>& notes);
    // The Point's last turn is scored: close the card, then lose, win or clear.
    void _end_point();

    // ---- Night progression (night_progression.cpp) ---------------------------------
    // Each changes nothing and answers false or "" when called in the wrong phase, so a
    // double tap or a stale button does no harm.
    bool play();                                 // "select": starts the Point shown on the Night overview
    bool start_blind();                          // "select": sets up the Point and rolls its first turn
    bool collect();                              // "cleared": takes the pay and opens the shop
    std::string skip_shop();                     // "cleared", First or Second Point: the tag instead
    std::string apply_tag(std::string_view id);  // "cleared": the tag's text
    bool next_blind();                           // "shop": the Back Alley or the next Point
    // "shop", "alley", or "cleared" before the Pit Boss Point, with no face or pack waiting:
    // the next Point, or the next Night.
    bool advance_blind();
    bool go_endless();  // "won": plays on past Night 8
    // A new payout for the Point just cleared, then the Rail's settling, which may add to it.
    void _pay_out(Int blind, Int stars, bool perfect, Int interest);

    // ---- Hooks filled by later rules (later_rules.cpp) -----------------------------
    // Until their rules land they do nothing or answer no.
    void stock_shop(bool initial);                                              // the shop's offers
    void _rail_track(std::string_view box, Int total, bool scratch, Int dice);  // the Point's Rail tally
    void _settle_rail();         // the Rail's history and the wager's pay at a cleared Point
    std::string _settle_loan();  // a due loan after the Pit Boss pay; its note
    std::vector<std::string> alley_people() const;  // who can come to the Back Alley now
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
