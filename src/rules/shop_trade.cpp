/*
 * Moves the run's money in the shop and changes what it owns: buying, selling a relic, swapping
 * relic places and restocking. Buying and restocking test each condition before the first write,
 * so a refused call leaves money and stock unchanged. Both add what they charge to s.spent, while
 * selling only raises s.money.
 */
#include <utility>

#include "rules/data/charms.hpp"
#include "rules/index_range.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {

bool Run::buy(Int i) {
    const StateWrite writes(eval_cache);
    ShopItem* item = at_index(s.shop, i);
    if (!item || s.phase != Phase::Shop) return false;
    // An assignment below replaces s.pack outright, so a purchase waits until the tickets of an
    // earlier pack are gone.
    if (item->sold || s.money < item->price || !s.pending.empty() || !s.pack.empty()) return false;
    if (item->type == "relic") {
        if (s.relics.size() >= static_cast<std::size_t>(Data::MAX_RELICS)) return false;
    } else if (item->type == "trick") {
        if (static_cast<Int>(s.tricks.size()) >= max_tricks()) return false;
    } else if (item->type != "facepack" && item->type != "pack") {
        return false;  // nothing this game sells
    }

    s.money = sat_sub(s.money, item->price);
    s.spent = sat_add(s.spent.value_or(0), item->price);
    item->sold = true;
    if (item->type == "relic")
        s.relics.push_back(CharmSlot{item->id, 0});
    else if (item->type == "trick")
        s.tricks.push_back(item->id);
    else if (item->type == "facepack")
        s.pack = face_tickets(item->size);
    else
        s.pack = pack_tickets(item->size);
    return true;
}

void Run::sell(Int i) {
    const StateWrite writes(eval_cache);
    if (!is_index(i, s.relics.size())) return;
    const auto slot = s.relics.begin() + static_cast<std::ptrdiff_t>(i);
    // Half the catalogue price, whatever was paid: a free charm sells the same.
    const Data::Charm* charm = Data::relic(slot->id);
    // The halving rounds down, so a price of 7 pays 3. A charm the catalogue lacks pays 0 and is
    // still removed.
    s.money = sat_add(s.money, charm ? charm->price / 2 : 0);
    s.relics.erase(slot);
}

void Run::move_left(Int i) {
    const StateWrite writes(eval_cache);
    // Index 0 has no left neighbour, and k - 1 would wrap round.
    if (i < 1 || !is_index(i, s.relics.size())) return;
    const auto k = static_cast<std::size_t>(i);
    std::swap(s.relics[k], s.relics[k - 1]);
}

Int Run::restock_cost() const {
    // With no free restock left, s.restocks at 0 gives a cost of 2, at 3 a cost of 5.
    return s.freeRestocks > 0 ? 0 : sat_add(2, s.restocks);
}

bool Run::restock() {
    const StateWrite writes(eval_cache);
    const Int cost = restock_cost();
    if (s.phase != Phase::Shop || s.money < cost || !s.pending.empty()) return false;
    // A free restock leaves s.restocks alone, so it does not raise the next paid price.
    if (s.freeRestocks > 0) {
        --s.freeRestocks;
    } else {
        s.money = sat_sub(s.money, cost);
        s.spent = sat_add(s.spent.value_or(0), cost);
        s.restocks = sat_add(s.restocks, 1);
    }
    stock_shop(false);
    return true;
}

}  // namespace tumbra
