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
    // Which run this is, so that its end is recorded once: given by whoever keeps the run (the
    // rules never draw it, so a seed deals the same run), saved as "id" when it has one.
    std::string run_id;

    // ---- What the screens write (screen_writes.cpp) ---------------------------------
    // The only three changes the screens make themselves; every other change is a rule.
    // The tutorial coach moves on to its next step.
    void advance_tstep();
    // The player walks away from a face that no die can take, or from the Back Alley's free
    // face: nothing waits to be applied any more.
    void drop_pending();
    // The dice the last roll changed, handed over once (to the dice table, to tumble them).
    std::vector<int> take_fresh();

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
    // The run.json object: "S", "rng" and "seed", and "id" when the run has one.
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
    // The run was dealt again from a seed code (its end screen says so).
    void mark_seeded() { s.seeded = true; }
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

    // ---- Shop, packs and faces (shop_stock.cpp, shop_trade.cpp, packs.cpp, face_upgrades.cpp)
    static constexpr int MAX_SPLITS = 3;  // split faces over all dice of the run
    static constexpr int MAX_WILDS = 2;   // Wild Faces over all dice, one at most per die
    static constexpr int FACE_PACK_PRICE = 4;
    static constexpr int PACK_PRICE = 4;   // a ticket pack of 3
    static constexpr int JUMBO_PRICE = 6;  // a ticket pack of 5

    // Replaces the shop's offers: three charms, two tricks, one or two face packs and two
    // ticket packs. Only the first stocking of a shop (initial) forces a rare or spends a voucher.
    void stock_shop(bool initial);
    // One charm that may be offered, of that rarity ("" for any; any when none of it is left),
    // avoiding the ids given and, when scoring_only, the utility charms. "" when none can be.
    std::string_view _relic_offer(std::string_view rarity, const std::vector<std::string>& avoid,
                                  bool scoring_only = false);
    // Owned charms of the family.
    Int _family_count(std::string_view family) const;
    // Buys offer i; false, changing nothing, when refused.
    bool buy(Int i);
    // Sells the charm in slot i for half its catalogue price.
    void sell(Int i);
    // Swaps the charm in slot i with its left neighbour.
    void move_left(Int i);
    Int restock_cost() const;
    // Restocks the whole shop; false, changing nothing, when refused.
    bool restock();

    // A ticket pack of n boxes.
    std::vector<Ticket> pack_tickets(Int n);
    // A face pack of up to n different tickets; fewer when fewer kinds can be taken now.
    std::vector<Ticket> face_tickets(Int n);
    // Keeps ticket k of the open pack (any other k keeps nothing) and closes the pack.
    void choose_ticket(Int k);
    // Puts the pending face on face f of die i; false, changing nothing, when refused.
    bool apply_face(Int i, Int f);
    // Whether a split face of that kind ("" for any) can still go on some face: the split
    // limit is not reached, the kind is unlocked and some face passes can_split.
    bool can_take_split(std::string_view kind = "") const;
    // Split faces over all dice.
    Int split_count() const;
    // The die has no Wild Face, or face f is its Wild Face.
    static bool can_wild(const Die& die, Int f);
    // Wild Faces over all dice.
    Int wild_count() const;

    // ---- Tricks (tricks.cpp) -------------------------------------------------------
    // The hand's size: one more with the Sleeve.
    Int max_tricks() const;
    // Uses trick k of the hand (not the box trick) on die a, or from die a onto die b for
    // Mirror. The message to show, or "" when refused (nothing changes then).
    std::string use_trick(Int k, Int a = -1, Int b = -1);
    // Uses the box trick k of the hand on a box filled this Night; "" when refused.
    std::string use_box_trick(Int k, std::string_view box);
    // The face die i would turn to under the trick (source: the die Mirror copies), or -1.
    int trick_face(std::string_view id, Int i, Int source = -1) const;
    static Int trick_sell_price(std::string_view id);
    // Sells trick k of the hand: the amount received, or -1 when k is not in the hand.
    Int sell_trick(Int k);
    // A used trick k leaves the hand; the Pawnbroker grows on every one.
    void _spend_trick(Int k);

    // ---- The Rail (rail_odds.cpp, rail_wager.cpp) ----------------------------------
    // The riding wager's live status for its chip; an empty state when none rides.
    struct RailStatus {
        std::string state;  // "open", "won" or "lost"
        std::string text;
        bool operator==(const RailStatus&) const = default;
    };
    // The Rail is open in this run: not locked and not the tutorial.
    bool bets_on() const;
    // The run's success rate of a wager: its hits blended with the prior.
    double rail_prob(std::string_view id) const;
    // The odds a wager placed now would get: a multiple of 0.1, or 5.0 under the Tout's tip.
    double rail_pays(std::string_view id) const;
    // The same odds in tenths, exactly.
    Int rail_pays_tenths(std::string_view id) const;
    // The two wagers offered now; the same while the cleared screen is rebuilt.
    std::array<std::string_view, 2> rail_offers() const;
    Int rail_night() const;  // the Night of the Point that comes next
    bool rail_used_tonight() const;
    bool can_rail(Int stake) const;
    // Stakes a wager on the next Point; false, changing nothing, when refused.
    bool place_rail(std::string_view id, Int stake);
    bool rail_riding() const;
    RailStatus rail_status() const;
    // The current Point's tally, made fresh when missing.
    PointTally& _pt();
    // Records one scored box in the tally; a zero total counts as a scratch.
    void _rail_track(std::string_view box, Int total, bool scratch, Int dice);
    bool _rail_hit(std::string_view id) const;
    // Ends a cleared Point for the Rail: the history, the open wager's result in the payout, the tally.
    void _settle_rail();

    // ---- The Back Alley (back_alley.cpp, loan.cpp) ----------------------------------
    // One deal on offer: the id alley_choose takes and the texts of its button.
    struct AlleyChoice {
        std::string id;
        std::string title;
        std::string subtitle;
        bool operator==(const AlleyChoice&) const = default;
    };
    // Who can come now, in a fixed order.
    std::vector<std::string> alley_people() const;
    // The current person's offers.
    std::vector<AlleyChoice> alley_choices() const;
    // One rarity higher; legendary stays legendary, an unknown letter reads as common.
    static std::string_view _rarity_up(std::string_view rarity);
    // Takes one of the current offers; "" when refused or silent.
    std::string alley_choose(std::string_view choice);
    // Leaves the Back Alley for the next Night; a free face not applied is lost.
    void leave_alley();
    // Settles a due loan after the Pit Boss pay; the note to show, or "".
    std::string _settle_loan();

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
    void _earn(Int dollars, std::string note, ScoreOutcome& out);
    // The growing charms, Chain and Heat after a box is filled.
    void _grow_and_heat(const ScoreResult& t, bool scratch, bool saved);
    // The money charms, Encore and Both Ways after a box is filled; the half Both Ways wrote.
    Int _box_charms(const ScoreResult& t, ScoreOutcome& out);
    // The box filled last and the run's statistics.
    void _remember(const ScoreResult& t, bool scratch, Int joker);
    // Pips toward the upper bonus and the tiers they pay.
    void _count_upper(const ScoreResult& t, ScoreOutcome& out);
    // Gold Faces pay and Glass Faces may break, on every scoring die that isn't dead.
    void _pay_faces(const ScoreResult& t, ScoreOutcome& out);
    // The events of the score's end: the target made, the Point won, the run lost or won.
    void _point_events(ScoreOutcome& out, Int before, Int goal) const;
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
