#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "rules/data/charms.hpp"
#include "rules/data/tricks.hpp"
#include "rules/data/utility.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

constexpr int CHARM_OFFERS = 3;
constexpr std::size_t TRICK_OFFERS = 2;

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

Int fx_count(const S& s, std::string_view key) {
    const auto it = s.fx.find(key);
    return it == s.fx.end() ? 0 : it->second;
}

// Called only while the entry is above 0.
void spend_fx(S& s, const char* key) {
    --s.fx[key];
}

Int half_up(Int price) {
    return price / 2 + price % 2;
}

std::string_view charm_rarity(std::string_view id) {
    const Data::Charm* charm = Data::relic(id);
    return charm ? charm->rarity : std::string_view{};
}

// The charms still offered, in catalogue order: one list per rarity, in the rarity draw's
// order, then one of every rarity.
const std::vector<std::vector<const Data::Charm*>>& offer_lists() {
    static const auto lists = [] {
        std::vector<std::vector<const Data::Charm*>> out(Data::RARITY.size() + 1);
        for (const Data::Charm& charm : Data::RELICS) {
            if (charm.retired) continue;
            out.back().push_back(&charm);
            if (const Data::Rarity* rarity = Data::rarity(charm.rarity))
                out[static_cast<std::size_t>(rarity - Data::RARITY.data())].push_back(&charm);
        }
        return out;
    }();
    return lists;
}

// Those of one rarity, or of any for "".
std::span<const Data::Charm* const> offered_charms(std::string_view rarity_id) {
    const auto& lists = offer_lists();
    if (rarity_id.empty()) return lists.back();
    const Data::Rarity* rarity = Data::rarity(rarity_id);
    if (!rarity) return {};
    return lists[static_cast<std::size_t>(rarity - Data::RARITY.data())];
}

std::size_t place_of(const Data::Charm& charm) {
    return static_cast<std::size_t>(&charm - Data::RELICS.data());
}

// By catalogue place, the charms that can't be offered: those held (`has`) and those
// still locked (`avail` of "charm:" + id). Read once for a whole walk of the catalogue.
std::vector<bool> held_or_locked(const S& s) {
    std::vector<bool> barred(Data::RELICS.size(), false);
    const auto bar = [&](std::string_view id) {
        if (const Data::Charm* charm = Data::relic(id)) barred[place_of(*charm)] = true;
    };
    for (const CharmSlot& slot : s.relics) bar(slot.id);
    constexpr std::string_view CHARM_KEY = "charm:";
    for (std::string_view key : s.locked)
        if (key.starts_with(CHARM_KEY)) bar(key.substr(CHARM_KEY.size()));
    return barred;
}

ShopItem charm_offer(std::string_view id) {
    const Data::Charm* charm = Data::relic(id);
    return ShopItem{"relic", std::string(id), 0, charm ? charm->price : 0};
}

}  // namespace

Int Run::_family_count(std::string_view family) const {
    return std::count_if(s.relics.begin(), s.relics.end(), [&](const CharmSlot& slot) {
        const Data::Charm* charm = Data::relic(slot.id);
        return charm && charm->family == family;
    });
}

std::string_view Run::_relic_offer(std::string_view rarity, const std::vector<std::string>& avoid,
                                   bool scoring_only) {
    // Families the player collects (two charms or more) come up twice as often; only the
    // families of the charms held can be such, so they are found once for the whole walk.
    std::vector<std::string_view> collected;
    for (const CharmSlot& slot : s.relics)
        if (const Data::Charm* charm = Data::relic(slot.id); charm && _family_count(charm->family) >= 2)
            collected.push_back(charm->family);
    const std::vector<bool> barred = held_or_locked(s);
    const auto pool_of = [&](std::string_view wanted) {
        const std::span<const Data::Charm* const> charms = offered_charms(wanted);
        std::vector<std::string_view> pool;
        pool.reserve(2 * charms.size());
        for (const Data::Charm* charm : charms) {
            if (barred[place_of(*charm)] || contains(avoid, charm->id)) continue;
            if (scoring_only && Data::is_utility(charm->id)) continue;
            pool.push_back(charm->id);
            if (std::find(collected.begin(), collected.end(), charm->family) != collected.end())
                pool.push_back(charm->id);
        }
        return pool;
    };
    std::vector<std::string_view> pool = pool_of(rarity);
    if (pool.empty()) pool = pool_of("");
    if (pool.empty()) return {};
    return pool[static_cast<std::size_t>(rnd(static_cast<Int>(pool.size())))];
}

void Run::stock_shop(bool initial) {
    const StateWrite writes(eval_cache);
    std::array<Weight, 4> rarity_weights{};
    std::transform(Data::RARITY.begin(), Data::RARITY.end(), rarity_weights.begin(),
                   [](const Data::Rarity& r) {
                       return Weight{r.id, r.w};
                   });
    const auto draw_rarity = [&] { return weighted(rarity_weights); };

    // Charms, the first one forced rare by a perfect card or a Rare Find tag.
    const bool force_rare = initial && fx_count(s, "rare") > 0;
    std::vector<ShopItem> charms;
    std::vector<std::string> offered;
    bool first_is_free = false;
    for (int k = 0; k < CHARM_OFFERS; ++k) {
        const bool forced = k == 0 && force_rare;
        const std::string_view id = _relic_offer(forced ? std::string_view{"r"} : draw_rarity(), offered);
        if (id.empty()) continue;
        // With no rare left the fallback charm is an ordinary offer.
        if (forced && charm_rarity(id) == "r") first_is_free = true;
        offered.emplace_back(id);
        charms.push_back(charm_offer(id));
    }
    if (force_rare) spend_fx(s, "rare");

    // Never a choice of utility charms only: the last one makes way for a scoring charm.
    // The free rare is never the one replaced: a lone offer means no scoring charm was left.
    const bool all_utility = std::all_of(charms.begin(), charms.end(),
                                         [](const ShopItem& item) { return Data::is_utility(item.id); });
    if (!charms.empty() && all_utility) {
        const std::string_view id = _relic_offer(draw_rarity(), offered, true);
        if (!id.empty()) charms.back() = charm_offer(id);
    }

    std::vector<ShopItem> face_packs{{"facepack", "", 3, FACE_PACK_PRICE}};
    if (rnd(3) == 0) face_packs.push_back({"facepack", "", 3, FACE_PACK_PRICE});

    std::vector<ShopItem> ticket_packs{{"pack", "", 3, PACK_PRICE}};
    // The draw is made even while jumbo packs are locked.
    const bool jumbo = rnd(3) == 0 && avail("pack:jumbo");
    ticket_packs.push_back(jumbo ? ShopItem{"pack", "", 5, JUMBO_PRICE}
                                 : ShopItem{"pack", "", 3, PACK_PRICE});

    std::vector<std::string> trick_ids;
    for (const Data::Trick& trick : Data::TRICKS)
        if (avail("trick:" + std::string(trick.id))) trick_ids.emplace_back(trick.id);

    s.shop = std::move(charms);
    for (std::string& id : pick(std::move(trick_ids), TRICK_OFFERS)) {
        const Data::Trick* trick = Data::trick(id);
        s.shop.push_back({"trick", std::move(id), 0, trick ? trick->price : 0});
    }
    s.shop.insert(s.shop.end(), face_packs.begin(), face_packs.end());
    s.shop.insert(s.shop.end(), ticket_packs.begin(), ticket_packs.end());

    const bool voucher = initial && fx_count(s, "voucher") > 0;
    if (voucher) spend_fx(s, "voucher");
    for (ShopItem& item : s.shop) {
        if (lvl(4)) item.price = sat_add(item.price, 1);
        if (has("haggler")) item.price = std::max<Int>(1, item.price - 1);
        if (table() == "highstakes") item.price = half_up(item.price);
        if (voucher) item.price = half_up(item.price);
    }
    if (first_is_free) {
        s.shop.front().price = 0;
        s.shop.front().free = true;
    }
}

}  // namespace tumbra
