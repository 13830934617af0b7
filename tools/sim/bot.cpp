#include "sim/bot.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "rules/data.hpp"

namespace tumbra::sim {
namespace {

constexpr Int MAX_ACTIONS = 20'000;  // far more than a run takes, unless Encore keeps a Point open
constexpr int MAX_RESTOCKS = 2;      // per shop

// Boxes the bot would rather give up when nothing scores, cheapest first.
constexpr std::array<std::string_view, 15> SCRATCH_ORDER = {"n1",   "n2",    "yatzy",   "n3",    "large",
                                                            "four", "n4",    "twopair", "small", "full",
                                                            "pair", "three", "n5",      "n6",    "chance"};

bool succeeded(bool done) {
    return done;
}
bool succeeded(const std::string& message) {
    return !message.empty();
}
bool succeeded(Int received) {
    return received >= 0;
}
template <class T>
bool succeeded(const std::optional<T>& result) {
    return result.has_value();
}

bool is_open(const OpenBoxes& open, std::string_view box) {
    const int b = Data::card_index(box);
    return b >= 0 && open[static_cast<std::size_t>(b)];
}

// The boxes worth stopping the rolls for.
constexpr std::array<std::string_view, 4> BIG_BOXES = {"yatzy", "large", "full", "four"};

// Some big box still open scores with the dice as they lie.
bool big_box_scores(const Run& run, const OpenBoxes& open) {
    return std::any_of(BIG_BOXES.begin(), BIG_BOXES.end(), [&](std::string_view box) {
        return is_open(open, box) && run.evaluate(box).total > 0;
    });
}

}  // namespace

bool worth_stopping_for(std::string_view box) {
    return std::find(BIG_BOXES.begin(), BIG_BOXES.end(), box) != BIG_BOXES.end();
}

double want_chance(const Run& run, const ShopItem& item) {
    if (item.type == "relic") {
        if (run.s.relics.size() >= static_cast<std::size_t>(Data::MAX_RELICS)) return 0.0;
        return Data::is_utility(item.id) ? 0.3 : 1.0;
    }
    if (item.type == "trick") return static_cast<Int>(run.s.tricks.size()) < run.max_tricks() ? 0.5 : 0.0;
    return 0.5;
}

OpenBoxes open_boxes(const Run& run) {
    OpenBoxes open{};
    for (std::size_t b = 0; b < open.size(); ++b) open[b] = run.scoreable(Data::CATS[b].id);
    return open;
}

bool ready_to_score(const Run& run) {
    return ready_to_score(run, best_box(run));
}

bool ready_to_score(const Run& run, const Choice& best) {
    return !run.can_reroll() || (best.total > 0 && worth_stopping_for(best.box));
}

Choice best_box(const Run& run) {
    return best_box(run, open_boxes(run));
}

Choice best_box(const Run& run, const OpenBoxes& open) {
    Choice best;
    for (std::size_t b = 0; b < open.size(); ++b) {
        if (!open[b]) continue;
        const std::string_view box = Data::CATS[b].id;
        const Int total = run.evaluate(box).total;
        if (best.box.empty() || total > best.total) best = {std::string(box), total};
    }
    if (best.total > 0) return best;
    for (std::string_view box : SCRATCH_ORDER)
        if (is_open(open, box)) return {std::string(box), 0};
    return best;
}

// The dice to keep for the most promising box: the number of the one upper box left, a
// straight run, pairs toward Two Pair or Full House, or the most common number.
std::vector<bool> keep_plan(const Run& run) {
    return keep_plan(run, open_boxes(run));
}

std::vector<bool> keep_plan(const Run& run, const OpenBoxes& open) {
    const auto& dice = run.s.dice;
    std::array<int, 7> count{};
    for (const Die& die : dice)
        if (die.v >= 1 && die.v <= 6) ++count[static_cast<std::size_t>(die.v)];
    std::vector<bool> keep(dice.size(), false);

    // With one upper box left to fill (as on the Marked Card), only its number is worth keeping.
    int only_face = 0, open_count = 0;
    for (std::size_t b = 0; b < open.size(); ++b) {
        if (!open[b]) continue;
        ++open_count;
        only_face = Data::CATS[b].face;
    }
    if (open_count == 1 && only_face > 0) {
        for (std::size_t i = 0; i < dice.size(); ++i) keep[i] = dice[i].v == only_face;
        return keep;
    }

    // The longest run of numbers in a row.
    int run_lo = 1, run_len = 0;
    for (int lo = 1; lo <= 6; ++lo) {
        int len = 0;
        while (lo + len <= 6 && count[static_cast<std::size_t>(lo + len)] > 0) ++len;
        if (len > run_len) run_lo = lo, run_len = len;
    }
    int common = 6;
    for (int v = 6; v >= 1; --v)
        if (count[static_cast<std::size_t>(v)] > count[static_cast<std::size_t>(common)]) common = v;
    const int most = count[static_cast<std::size_t>(common)];

    const bool straight_open = is_open(open, "small") || is_open(open, "large");
    if (straight_open && run_len >= 3 && most <= 2) {
        std::array<bool, 7> taken{};
        for (std::size_t i = 0; i < dice.size(); ++i) {
            const int v = dice[i].v;
            if (v >= run_lo && v < run_lo + run_len && !taken[static_cast<std::size_t>(v)])
                keep[i] = taken[static_cast<std::size_t>(v)] = true;
        }
        return keep;
    }
    const bool pairs_open = is_open(open, "twopair") || is_open(open, "full");
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const int v = dice[i].v;
        const bool kept_pair = pairs_open && most == 2 && count[static_cast<std::size_t>(v)] == 2;
        keep[i] = (most >= 2 && v == common) || kept_pair;
    }
    return keep;
}

Bot::Bot(std::uint64_t seed, Int endless_nights)
    : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull), endless_nights_(endless_nights) {}

bool Bot::chance(double p) {
    return static_cast<double>(below(1'000'000)) < p * 1'000'000.0;
}

// splitmix64: the bot's own generator, apart from the run's.
Int Bot::below(Int n) {
    if (n <= 1) return 0;
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<Int>(z % static_cast<std::uint64_t>(n));
}

void Bot::count(std::string_view kind) {
    // A kind is named again and again: found without making its text.
    if (const auto it = usage_.find(kind); it != usage_.end())
        ++it->second;
    else
        usage_.emplace(kind, 1);
}

template <class Fn>
auto Bot::act(std::string_view kind, Fn&& fn) {
    ++actions_;
    if constexpr (std::is_void_v<std::invoke_result_t<Fn>>) {
        fn();
        count(kind);
        if (*observer_) (*observer_)(*run_, kind, true);
    } else {
        auto result = fn();
        const bool done = succeeded(result);
        if (done) count(kind);
        if (*observer_) (*observer_)(*run_, kind, done);
        return result;
    }
}

template <class... A>
void Bot::say(std::string_view op, const A&... args) {
    if (!recorder_) return;
    nlohmann::json command = {{"op", op}};
    if constexpr (sizeof...(A) > 0) command["args"] = nlohmann::json::array({nlohmann::json(args)...});
    recorder_(command);
}

RunRecord Bot::play(Run& run, const Observer& observer) {
    run_ = &run;
    observer_ = &observer;
    actions_ = 0;
    RunRecord record;
    while (actions_ < MAX_ACTIONS) {
        const Phase phase = run.s.phase;
        const Int before = actions_;
        if (phase == Phase::Over) break;
        if (phase == Phase::Won) {
            record.won = true;
            if (endless_nights_ <= 0) break;
            say("go_endless");
            if (!act("go_endless", [&] { return run.go_endless(); })) break;
        } else if (phase == Phase::Select) {
            if (run.s.endless && run.s.ante > Data::FINAL_ANTE + endless_nights_) break;
            night_overview(run);
        } else if (phase == Phase::Play) {
            turn(run);
        } else if (phase == Phase::Cleared) {
            cleared(run);
        } else if (phase == Phase::Shop) {
            shop(run);
        } else if (phase == Phase::Alley) {
            alley(run);
        }
        // A phase in which nothing could be done would loop for ever.
        if (actions_ == before || (run.s.phase == phase && phase != Phase::Play)) {
            record.stuck = true;
            break;
        }
    }
    record.won = record.won || run.s.endless;
    record.cut = actions_ >= MAX_ACTIONS;
    record.ante = run.s.ante;
    record.best = run.s.run.best;
    record.bestName = run.s.run.bestName;
    record.money = run.s.money;
    record.actions = actions_;
    observer_ = nullptr;
    run_ = nullptr;
    return record;
}

void Bot::night_overview(Run& run) {
    // Now and then the charms are put in another order, as a player tries a new one first.
    if (run.s.relics.size() >= 2 && chance(0.1)) {
        const Int slot = 1 + below(static_cast<Int>(run.s.relics.size()) - 1);
        say("move_left", slot);
        act("move_left", [&] {
            run.move_left(slot);
            return true;
        });
    }
    say("play");
    act("play", [&] { return run.play(); });
}

void Bot::turn(Run& run) {
    maybe_use_trick(run);
    if (run.s.phase != Phase::Play) return;
    // Rolling opens and closes no box, and holding changes neither the open boxes nor what
    // they score: the open boxes are read once a turn, and each roll is weighed once.
    const OpenBoxes open = open_boxes(run);
    Choice best;
    for (;;) {
        // With a roll to come, the bot stops only for a big box that scores: a roll where none
        // does is not weighed box by box.
        if (!run.can_reroll() || big_box_scores(run, open)) {
            best = best_box(run, open);
            if (ready_to_score(run, best)) break;
        }
        hold_toward_a_box(run, open);
        say("reroll");
        if (!act("reroll", [&] { return run.reroll(); })) {
            best = best_box(run, open);  // a refused roll changed nothing
            break;
        }
    }
    if (best.box.empty()) return;
    say("score", best.box);
    const auto outcome = act("score", [&] { return run.score(best.box); });
    if (outcome && outcome->t.total == 0) count("scratch");
}

void Bot::hold_toward_a_box(Run& run, const OpenBoxes& open) {
    const std::vector<bool> keep = keep_plan(run, open);
    for (std::size_t i = 0; i < keep.size() && i < run.s.dice.size(); ++i)
        if (run.s.dice[i].held != keep[i]) {
            say("hold", i);
            act("hold", [&] { return run.hold(static_cast<int>(i)); });
        }
}

void Bot::maybe_use_trick(Run& run) {
    if (run.s.tricks.empty() || !chance(0.3)) return;
    const Int k = below(static_cast<Int>(run.s.tricks.size()));
    const Data::Trick* trick = Data::trick(run.s.tricks[static_cast<std::size_t>(k)]);
    if (!trick) return;
    if (trick->box) {
        // A box trick reopens or changes a box filled this Night: the first scratch, else any.
        std::string target;
        for (const auto& [box, totals] : run.s.used) {
            if (totals.empty()) continue;
            if (target.empty() || totals.front() == 0) target = box;
        }
        if (!target.empty()) {
            say("use_box_trick", k, target);
            act("use_box_trick", [&] { return run.use_box_trick(k, target); });
        }
        return;
    }
    // Dice tricks go on the lowest die; a two-dice trick copies the highest onto it.
    const auto& dice = run.s.dice;
    Int low = 0, high = 0;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        if (dice[i].v < dice[static_cast<std::size_t>(low)].v) low = static_cast<Int>(i);
        if (dice[i].v > dice[static_cast<std::size_t>(high)].v) high = static_cast<Int>(i);
    }
    const Int a = trick->dice == 2 ? high : trick->dice == 1 ? low : -1;
    const Int b = trick->dice == 2 ? low : -1;
    say("use_trick", k, a, b);
    act("use_trick", [&] { return run.use_trick(k, a, b); });
}

void Bot::cleared(Run& run) {
    if (run.bets_on() && !run.rail_used_tonight() && chance(0.4)) {
        const auto offers = run.rail_offers();
        const std::string id(offers[static_cast<std::size_t>(below(2))]);
        const Int stake = Data::RAIL_CHIPS[static_cast<std::size_t>(below(3))];
        if (run.can_rail(stake)) {
            say("place_rail", id, stake);
            act("place_rail", [&] { return run.place_rail(id, stake); });
        }
    }
    if (run.s.blind < 2 && chance(0.2)) {
        say("skip_shop");
        act("skip_shop", [&] { return run.skip_shop(); });
    } else {
        say("collect");
        act("collect", [&] { return run.collect(); });
    }
}

void Bot::shop(Run& run) {
    int restocks = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < run.s.shop.size(); ++i) {
            const ShopItem item = run.s.shop[i];
            if (item.sold || item.price > run.s.money) continue;
            const std::string kind = item.type == "relic"      ? "buy charm"
                                     : item.type == "trick"    ? "buy trick"
                                     : item.type == "facepack" ? "buy face pack"
                                                               : "buy ticket pack";
            const double want = want_chance(run, item);
            if (!(want >= 1.0 || (want > 0.0 && chance(want)))) continue;
            say("buy", i);
            if (!act(kind, [&] { return run.buy(static_cast<Int>(i)); })) continue;
            open_pack(run);
        }
        const bool free = run.s.freeRestocks > 0;
        if (restocks >= MAX_RESTOCKS || !(free || (run.s.money >= run.restock_cost() + 8 && chance(0.3))))
            break;
        say("restock");
        if (!act("restock", [&] { return run.restock(); })) break;
        ++restocks;
    }
    // Full of charms, a player now and then sells one to make room for the next shop.
    if (run.s.relics.size() >= static_cast<std::size_t>(Data::MAX_RELICS) && chance(0.15)) {
        const Int slot = below(static_cast<Int>(run.s.relics.size()));
        say("sell", slot);
        act("sell", [&] {
            run.sell(slot);
            return true;
        });
    }
    if (!run.s.tricks.empty() && chance(0.05)) {
        say("sell_trick", 0);
        act("sell_trick", [&] { return run.sell_trick(0); });
    }
    say("next_blind");
    act("next_blind", [&] { return run.next_blind(); });
}

void Bot::open_pack(Run& run) {
    if (run.s.pack.empty()) return;
    const Int k = chance(0.1) ? -1 : below(static_cast<Int>(run.s.pack.size()));
    say("choose_ticket", k);
    act(k < 0 ? "skip pack" : "choose_ticket", [&] {
        run.choose_ticket(k);
        return true;
    });
    apply_pending(run);
}

// Puts a pending face on the first face that takes it, trying the faces from a random
// start; a face that no face can take is dropped, as the screen does when the player walks away.
void Bot::apply_pending(Run& run) {
    if (run.s.pending.empty()) return;
    const Int faces = static_cast<Int>(run.s.dice.size()) * 6;
    const Int start = below(faces);
    for (Int n = 0; n < faces; ++n) {
        const Int at = (start + n) % faces;
        say("apply_face", at / 6, at % 6);
        if (act("apply_face", [&] { return run.apply_face(at / 6, at % 6); })) return;
    }
    say("patch", nlohmann::json{{"pending", ""}});
    act("drop face", [&] {
        run.s.pending.clear();
        return true;
    });
}

void Bot::alley(Run& run) {
    const auto choices = run.alley_choices();
    if (!choices.empty() && chance(0.8)) {
        const std::string id = choices[static_cast<std::size_t>(below(static_cast<Int>(choices.size())))].id;
        // Some deals say nothing: a free face only waits to be applied.
        say("alley_choose", id);
        act("alley_choose", [&] {
            return !run.alley_choose(id).empty() || run.s.phase != Phase::Alley || !run.s.pending.empty();
        });
        apply_pending(run);
    }
    if (run.s.phase == Phase::Alley) {
        say("leave_alley");
        act("leave_alley", [&] {
            run.leave_alley();
            return true;
        });
    }
}

}  // namespace tumbra::sim
