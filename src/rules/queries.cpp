#include <algorithm>

#include "rules/box_entries.hpp"
#include "rules/data/boxes.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

Int count_in(const IdMap<Int>& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

}  // namespace

bool Run::lvl(int n) const {
    return s.level >= n;
}

std::string_view Run::table() const {
    return s.table.empty() ? std::string_view{"standard"} : s.table;
}

bool Run::has(std::string_view charm_id) const {
    return std::any_of(s.relics.begin(), s.relics.end(),
                       [&](const CharmSlot& c) { return same_id(c.id, charm_id); });
}

bool Run::avail(std::string_view unlock_key) const {
    return std::find(s.locked.begin(), s.locked.end(), unlock_key) == s.locked.end();
}

std::string_view Run::boss() const {
    const bool in_boss_point = s.blind == 2 || table() == "housefavourite";
    const bool in_play = s.phase == "play" || s.phase == "over";
    return in_boss_point && in_play ? std::string_view{s.boss} : std::string_view{};
}

Int Run::uses(std::string_view box) const {
    const Int extra = boss() == "glutton" ? 0 : count_in(s.encore, box);
    return sat_add(sat_add(1, extra), count_in(s.reopened, box));
}

Int Run::uses_left(std::string_view box) const {
    if (!s.banned.empty() && s.banned == box) return 0;
    const auto it = s.used.find(box);
    const Int filled = it == s.used.end() ? 0 : static_cast<Int>(it->second.size());
    return sat_sub(uses(box), filled);
}

std::string_view Run::next_marked() const {
    for (const Data::Box& box : Data::CATS)
        if (uses_left(box.id) > 0) return box.id;
    return {};
}

bool Run::scoreable(std::string_view box) const {
    if (uses_left(box) <= 0) return false;
    return table() != "marked" || box == next_marked();
}

Int Run::open_boxes() const {
    // uses_left of every box, from one walk of each map.
    const bool glutton = boss() == "glutton";
    const std::array<Int, CARD_BOXES> encore = per_box(s.encore);
    const std::array<Int, CARD_BOXES> reopened = per_box(s.reopened);
    std::array<Int, CARD_BOXES> filled{};
    for_each_box_entry(s.used, [&](std::size_t b, const std::vector<Int>& list) {
        filled[b] = static_cast<Int>(list.size());
    });
    Int open = 0;
    for (std::size_t b = 0; b < Data::CATS.size() && b < CARD_BOXES; ++b) {
        if (!s.banned.empty() && s.banned == Data::CATS[b].id) continue;
        const Int uses = sat_add(sat_add(1, glutton ? 0 : encore[b]), reopened[b]);
        open = sat_add(open, std::max<Int>(0, sat_sub(uses, filled[b])));
    }
    return open;
}

Int Run::hands_per_round() const {
    if (s.blind < 2) return table() == "shortnight" ? 3 : Data::TURNS_PER_POINT;
    return std::max<Int>(1, open_boxes());
}

Int Run::rerolls_per_turn() const {
    if (table() == "oneshot") return 0;
    Int n = Data::BASE_REROLLS;
    if (has("cup")) ++n;
    if (s.set == "gambler") ++n;
    if (s.breathPoint) ++n;
    if (boss() == "clamp") --n;
    if (lvl(6)) --n;
    return std::max<Int>(0, n);
}

bool Run::relics_on() const {
    return !(boss() == "dealer" && s.pointTurn < 2);
}

std::string_view Run::mod_of(const Die& die) const {
    return die.fi >= 0 && die.fi < 6 ? std::string_view{die.mods[static_cast<std::size_t>(die.fi)]}
                                     : std::string_view{};
}

std::string_view Run::mod_at(const Die& die) const {
    return boss() == "blank" ? std::string_view{} : mod_of(die);
}

int Run::shown(int v) const {
    return v == 6 && boss() == "pit" ? 1 : v;
}

bool Run::debuffed(int v) const {
    const std::string_view rule = boss();
    if (rule == "snake") return v <= 2;
    if (rule == "taxman") return v == 6;
    if (rule == "crooked") return v % 2 != 0;
    return false;
}

int Run::heat_cap() const {
    return has("inferno") ? 10 : 5;
}

Int Run::heat() const {
    return std::min<Int>(s.streak.value_or(0), heat_cap());
}

bool Run::on_fire() const {
    return heat() >= heat_cap();
}

}  // namespace tumbra
