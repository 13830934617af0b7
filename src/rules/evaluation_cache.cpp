#include "rules/evaluation_cache.hpp"

#include <cstdio>
#include <cstdlib>

#include "rules/evaluation_state.hpp"
#include "rules/id_order.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

// Walks the stored key word by word while the new one matches it, and overwrites it
// from the first difference on: an unchanged state costs reads only.
class KeyWriter {
  public:
    explicit KeyWriter(std::vector<std::uint64_t>& key) : key_(key) {}

    [[gnu::always_inline]] void word(std::uint64_t w) {
        if (at_ < key_.size() && key_[at_] == w)
            ++at_;
        else
            differ(w);
    }
    // True when the key is not what it was.
    bool finish() {
        if (at_ == key_.size()) return changed_;
        key_.resize(at_);
        return true;
    }

    void num(Int n) { word(static_cast<std::uint64_t>(n)); }

    // A text of up to seven bytes is one word: its bytes under its length in the top
    // byte. A longer one is its length (a word whose top byte is 0), then its bytes
    // eight to a word. So no two texts give the same words.
    [[gnu::always_inline]] void text(std::string_view t) {
        if (t.size() <= 7) {
            word(id_word(t) | static_cast<std::uint64_t>(t.size()) << 56);
            return;
        }
        word(t.size());
        std::size_t at = 0;
        for (; at + 8 <= t.size(); at += 8) word(id_word(t.substr(at, 8)));
        if (at < t.size()) word(id_word(t.substr(at)));
    }

    template <class Map, class F>
    void map(const Map& m, F value) {
        word(m.size());
        for (const auto& [id, v] : m) {
            text(id);
            value(v);
        }
    }

  private:
    // From here on the key is written anew.
    [[gnu::noinline]] void differ(std::uint64_t w) {
        key_.resize(at_);
        key_.push_back(w);
        ++at_;
        changed_ = true;
    }

    std::vector<std::uint64_t>& key_;
    std::size_t at_ = 0;
    bool changed_ = false;
};

// A state whose dice were read again is the state read whole: the roll wrote nothing else.
void check_roll_read(const Run& run, const eval::State& rolled) {
    eval::State whole = rolled;
    eval::build_state(run, whole);
    if (whole == rolled) return;
    std::fputs("evaluate: a roll changed more of the run than the dice, the rerolls and the money\n", stderr);
    std::abort();
}

}  // namespace

void EvaluationCache::renew(const Run& run) {
    for (auto& r : results) r.reset();
    other = ScoreResult{};
    // The state is read into the same record unless a result kept elsewhere still refers to it.
    const bool same_record = state && state.use_count() == 1;
    if (!same_record) state = std::make_shared<eval::State>();
    if (same_record && stale == Stale::roll) {
        eval::read_roll(run, *state);
        if (CHECKED_BUILD) check_roll_read(run, *state);
    } else {
        eval::build_state(run, *state);
    }
    stale = Stale::no;
}

bool update_evaluation_key(const Run& run, std::vector<std::uint64_t>& key) {
    const S& s = run.s;
    KeyWriter k(key);
    k.word(s.dice.size());
    for (const Die& d : s.dice) {
        const bool up_ok = d.fi >= 0 && d.fi < 6;
        k.word(static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.v)) << 32 |
               static_cast<std::uint32_t>(d.fi) << 1 | (d.rr ? 1u : 0u));
        k.text(up_ok ? std::string_view{d.mods[static_cast<std::size_t>(d.fi)]} : std::string_view{});
        k.text(up_ok ? std::string_view{d.split[static_cast<std::size_t>(d.fi)]} : std::string_view{});
    }
    k.word(s.relics.size());
    for (const CharmSlot& c : s.relics) {
        k.text(c.id);
        k.num(c.n);
    }
    k.num(s.money);
    k.num(s.rerollsUsed);
    k.num(s.hands);
    k.num(s.pointTurn);
    k.num(s.blind);
    k.text(phase_word(s.phase));
    k.text(s.boss);
    k.map(s.levels, [&](Int v) { k.num(v); });
    k.map(s.used, [&](const std::vector<Int>& list) {
        k.word(list.size());
        for (Int v : list) k.num(v);
    });
    k.num(s.scratched);
    k.map(s.encore, [&](Int v) { k.num(v); });
    k.map(s.reopened, [&](Int v) { k.num(v); });
    k.word((s.upperBonus ? 1u : 0u) | (s.prevScratch ? 2u : 0u));
    k.num(s.streak.value_or(0));
    k.word(s.tricks.size());
    // Also read, though they change only between Points: the table, The Ban's closed
    // box (open boxes) and the spending before this Point (Big Spender).
    k.text(s.table);
    k.text(s.banned);
    k.num(s.spentLast.value_or(0));
    return k.finish();
}

}  // namespace tumbra
