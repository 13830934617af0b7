#pragma once
// A bot that plays whole runs with only what a player can do: roll, hold, reroll and
// score, tricks, the shop and its packs and faces, skipping for tags, the Rail, the
// Back Alley and going endless after a win. It plays sensibly rather than well: it
// holds toward a good box and buys the scoring charms it can afford. Its choices come
// from a generator of its own, so a run's draws are the rules' alone and a seed gives
// the same run every time.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/run.hpp"

namespace tumbra::sim {

// Called after every operation the bot makes, with the operation's name and whether it
// did something (a refused operation must leave the run as it was).
using Observer = std::function<void(const Run& run, std::string_view action, bool done)>;

// Called before every operation the bot makes, with the driver command that makes the
// same operation: a bot run can be recorded as driver lines and replayed.
using Recorder = std::function<void(const nlohmann::json& command)>;

struct RunRecord {
    bool won = false;    // Night 8 cleared
    bool stuck = false;  // the bot found nothing to do
    // The action budget ran out first: an Encore that opens a TUMBRA! box each time one is
    // filled can keep a Pit Boss Point going for thousands of turns.
    bool cut = false;
    Int ante = 1;  // the Night reached
    Int best = 0;  // highest total of one box
    std::string bestName;
    Int money = 0;  // dollars at the end
    Int actions = 0;
};

// The boxes that can be filled now, one flag per box of the card: asked once per roll.
using OpenBoxes = std::array<bool, CARD_BOXES>;
OpenBoxes open_boxes(const Run& run);

// The box the bot would fill now: the scoreable box that scores most, or the cheapest to give
// up when none scores (no box when none is open).
struct Choice {
    std::string box;
    Int total = 0;
};
Choice best_box(const Run& run);
Choice best_box(const Run& run, const OpenBoxes& open);
// Boxes worth stopping for as soon as the dice fill them.
bool worth_stopping_for(std::string_view box);
// How likely the bot buys an offer it can afford: every scoring charm while a slot is free, now
// and then a utility charm, a trick while the hand has room, or a pack.
double want_chance(const Run& run, const ShopItem& item);
// No reroll is left, or the dice already fill a box worth stopping for.
bool ready_to_score(const Run& run);
bool ready_to_score(const Run& run, const Choice& best);

// The dice the bot keeps before a reroll, one flag per die: the number of the one upper box
// left, a straight run, pairs toward Two Pair or Full House, or the most common number, as
// the open boxes allow.
std::vector<bool> keep_plan(const Run& run);
std::vector<bool> keep_plan(const Run& run, const OpenBoxes& open);

// Successful operations by kind ("reroll", "buy charm", "place_rail", ...).
using Usage = std::map<std::string, Int, std::less<>>;

class Bot {
  public:
    // endless_nights: Nights played past the win before the bot stops.
    explicit Bot(std::uint64_t seed, Int endless_nights = 1);

    // Plays the started run until it is lost, or won and played past the win.
    RunRecord play(Run& run, const Observer& observer = {});
    void record_to(Recorder recorder) { recorder_ = std::move(recorder); }
    Usage usage() const { return Usage(usage_.begin(), usage_.end()); }

  private:
    // Makes one operation; counts it under the kind when it did something, tells the observer.
    template <class Fn>
    auto act(std::string_view kind, Fn&& fn);
    // Tells the recorder, when there is one, the driver command of the next operation.
    template <class... A>
    void say(std::string_view op, const A&... args);
    void count(std::string_view kind);
    bool chance(double p);
    Int below(Int n);

    void night_overview(Run& run);
    void turn(Run& run);
    void maybe_use_trick(Run& run);
    void hold_toward_a_box(Run& run, const OpenBoxes& open);
    void cleared(Run& run);
    void shop(Run& run);
    void open_pack(Run& run);
    void apply_pending(Run& run);
    void alley(Run& run);

    std::uint64_t state_;
    Int endless_nights_;
    // Counted at every operation: found by hash, put in order when asked for.
    struct KindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view kind) const { return std::hash<std::string_view>{}(kind); }
    };
    std::unordered_map<std::string, Int, KindHash, std::equal_to<>> usage_;
    Run* run_ = nullptr;
    const Observer* observer_ = nullptr;
    Recorder recorder_;
    Int actions_ = 0;
};

}  // namespace tumbra::sim
