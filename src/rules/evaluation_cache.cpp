#include "rules/evaluation_cache.hpp"

#include <cstring>

#include "rules/run.hpp"

namespace tumbra {
namespace {

class KeyWriter {
  public:
    explicit KeyWriter(std::vector<std::uint64_t>& out) : out_(out) { out_.clear(); }

    void word(std::uint64_t w) { out_.push_back(w); }
    void num(Int n) { word(static_cast<std::uint64_t>(n)); }

    // The length, then the bytes eight to a word.
    void text(std::string_view t) {
        word(t.size());
        for (std::size_t at = 0; at < t.size(); at += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, t.data() + at, std::min<std::size_t>(8, t.size() - at));
            word(w);
        }
    }

    template <class V, class F>
    void map(const IdMap<V>& m, F value) {
        word(m.size());
        for (const auto& [id, v] : m) {
            text(id);
            value(v);
        }
    }

  private:
    std::vector<std::uint64_t>& out_;
};

}  // namespace

void evaluation_key(const Run& run, std::vector<std::uint64_t>& out) {
    const S& s = run.s;
    KeyWriter k(out);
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
    k.text(s.phase);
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
}

}  // namespace tumbra
