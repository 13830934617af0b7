/*
 * Turns the state of the run into the words, colours and buying state that the shop screen shows,
 * without changing the run or keeping anything between calls. _why_not is the one judge of whether
 * an offer can be bought: it gives the first obstacle as a sentence, or an empty string for none.
 * offer_tag and buy_label shorten that answer by comparing its text, and the screen uses it to
 * disable BUY and to explain a refusal. offer_words describes an offer whether or not it can be
 * bought, and next_boss_line does the same for the coming boss.
 */
#include "screens/shop/shop_words.hpp"

#include <algorithm>
#include <vector>

#include "rules/data.hpp"
#include "screens/kit/kit_style.hpp"

namespace screens {
namespace {

constexpr gfx::Color OFFER_GREEN = hex(0x3fa66b);
constexpr gfx::Color TRICK_VIOLET = hex(0xb99cf0);
constexpr gfx::Color FACE_BLUE = hex(0x5aa6ff);
constexpr gfx::Color PACK_BROWN_GOLD = hex(0xb8893a);

// Null for an index outside the shop, which the callers below treat like a sold offer.
const tumbra::ShopItem* offer(const tumbra::Run& run, int i) {
    if (i < 0 || i >= static_cast<int>(run.s.shop.size())) return nullptr;
    return &run.s.shop[static_cast<std::size_t>(i)];
}

std::string dollars(tumbra::Int n) {
    return "$" + std::to_string(n);
}

// Joins up to three pieces, for instance "COMMON CHARM · ×MULT · " and the family in capitals. An
// unknown rarity reads as common, and an unknown family is left out.
std::string charm_sub(const tumbra::Data::Charm& c) {
    const auto* rarity = tumbra::Data::rarity(c.rarity);
    std::string sub = upper(rarity ? rarity->name : "Common") + (c.x ? " CHARM · ×MULT" : " CHARM");
    if (const auto* family = tumbra::Data::family(c.family)) sub += " · " + upper(family->name);
    return sub;
}

}  // namespace

// The order decides which obstacle is named: with full charms and too little cash the answer is
// that the charms are full. The wording matters to the code too: offer_tag and buy_label look for
// the ending "(tap it above)" and for exactly "Not enough cash", so a changed sentence must be
// changed there as well.
std::string _why_not(const tumbra::Run& run, int i) {
    const auto* item = offer(run, i);
    if (!item) return "Already sold";
    const auto& s = run.s;
    if (item->sold) return "Already sold";
    if (!s.pending.empty()) return "Apply your face upgrade first";
    if (!s.pack.empty()) return "Open your pack first";
    if (item->type == "relic" && static_cast<int>(s.relics.size()) >= tumbra::Data::MAX_RELICS)
        return "Charms are full: sell one first (tap it above)";
    if (item->type == "trick" && static_cast<tumbra::Int>(s.tricks.size()) >= run.max_tricks())
        return "Tricks are full: sell one first (tap it above)";
    if (s.money < item->price) return "Not enough cash";
    return {};
}

// Names only what this run has available. With Red, Blue, Gold and Wild open and nothing else, the
// parts are "Red and Blue are common", "Gold rarer" and "Wild rare", and the text ends "Red and
// Blue are common, Gold rarer, and Wild rare".
std::string face_pack_text(const tumbra::Run& run) {
    auto named = [&](std::initializer_list<std::pair<const char*, const char*>> kinds) {
        std::vector<std::string> open;
        for (const auto& [key, name] : kinds)
            if (run.avail(key)) open.push_back(name);
        return open;
    };
    // "A and B", "A", or "".
    auto pair = [](const std::vector<std::string>& names) {
        std::string out;
        for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : " and ") + names[i];
        return out;
    };
    // However many split faces are available, they count as one name, so this list has two entries
    // at most and suits pair.
    std::vector<std::string> rare;
    if (std::any_of(tumbra::Data::SPLIT.begin(), tumbra::Data::SPLIT.end(),
                    [&](const auto& k) { return run.avail("split:" + std::string(k.id)); }))
        rare.push_back("split faces");
    if (run.avail("face:wild")) rare.push_back("Wild");
    std::vector<std::string> parts;
    // Finding " and " in the joined names tells two from one, and so picks "are" or "is".
    if (auto common = pair(named({{"face:mult", "Red"}, {"face:chips", "Blue"}})); !common.empty())
        parts.push_back(common + (common.find(" and ") == std::string::npos ? " is common" : " are common"));
    if (auto rarer = pair(named({{"face:gold", "Gold"}, {"face:glass", "Glass"}})); !rarer.empty())
        parts.push_back(rarer + " rarer");
    if (!rare.empty()) parts.push_back(pair(rare) + " rare");
    if (run.avail("dice:sixth")) parts.push_back("once in a blue moon a sixth die");
    // With no parts at all this sentence stands alone; the loop adds its own leading space.
    std::string text = "Open it and keep 1 of 3 random face upgrades.";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? " " : i + 1 == parts.size() ? ", and " : ", ") + parts[i];
    return text;
}

OfferWords offer_words(const tumbra::Run& run, const tumbra::ShopItem& item) {
    if (item.type == "relic") {
        const auto* c = tumbra::Data::relic(item.id);
        if (!c) return {item.id, "CHARM", "", OFFER_GREEN};
        // Rarity "c" keeps the shared green and reports that the edge is not its own, which makes
        // the detail panel mute the kind line.
        const bool coloured = c->rarity != "c";
        return {std::string(c->name), charm_sub(*c), std::string(c->desc),
                coloured ? rarity_color(c->rarity) : OFFER_GREEN, coloured};
    }
    if (item.type == "trick") {
        const auto* t = tumbra::Data::trick(item.id);
        return {t ? std::string(t->name) : item.id, "TRICK · ONE USE", t ? std::string(t->desc) : "",
                TRICK_VIOLET, true};
    }
    if (item.type == "facepack")
        return {"Face Pack", "DICE & FACES · OPEN IT", face_pack_text(run), FACE_BLUE, true};
    // Every remaining type is worded as a ticket pack. Size 3 gives "Ticket Pack", size 5 "Jumbo
    // Pack" and "keep 1 of 5".
    const bool jumbo = item.size > 3;
    return {jumbo ? "Jumbo Pack" : "Ticket Pack", "SCORECARD PACK · OPEN IT",
            "Open it and keep 1 of " + std::to_string(item.size) +
                " random scorecard tickets: level-ups, sometimes an extra box",
            jumbo ? GOLD : PACK_BROWN_GOLD, true};
}

// The state picks the tag's colours and how the tile is dimmed. An $8 offer gives "$8" with "cash"
// when the player has $5, and "$8" with "off" while a face upgrade or a pack is waiting.
OfferTag offer_tag(const tumbra::Run& run, int i) {
    const auto* item = offer(run, i);
    if (!item) return {"SOLD", "off"};
    const std::string why = _why_not(run, i);
    const std::string price = item->free ? "FREE" : dollars(item->price);
    if (item->sold) return {"SOLD", "off"};
    // This ending is shared by the charm and the trick sentence, so one test covers both.
    if (why.ends_with("(tap it above)")) return {"FULL", "off"};
    if (why == "Not enough cash") return {dollars(item->price), "cash"};
    if (!why.empty()) return {price, "off"};
    return {price, "ok"};
}

std::string buy_label(const tumbra::Run& run, int i) {
    const auto* item = offer(run, i);
    if (!item || item->sold) return "SOLD";
    const std::string why = _why_not(run, i);
    // Shows the shortfall, not the price: $8 with $5 in hand gives "NEED $3". A waiting upgrade or
    // pack has no label of its own and falls through to the price.
    if (why == "Not enough cash") return "NEED " + dollars(item->price - run.s.money);
    if (why.ends_with("(tap it above)")) return "FULL";
    return item->free ? "FREE" : "BUY " + dollars(item->price);
}

// From blind 2 on the strip looks ahead to the next Night's boss, described from the table; before
// that it shows tonight's, described by the run. An id missing from the table is used as the name.
// The last field is true at blind 1 alone, when the boss comes next.
BossLine next_boss_line(const tumbra::Run& run) {
    const auto& s = run.s;
    if (s.blind >= 2) {
        const auto* next = tumbra::Data::boss(s.nextBoss);
        const std::string name = next ? std::string(next->name) : s.nextBoss;
        return {s.nextBoss, "NEXT NIGHT: " + upper(name) + " · " + (next ? std::string(next->desc) : ""),
                false};
    }
    const auto* boss = tumbra::Data::boss(s.boss);
    const std::string name = boss ? std::string(boss->name) : s.boss;
    return {s.boss,
            std::string(s.blind == 0 ? "PIT BOSS TONIGHT" : "PIT BOSS NEXT") + ": " + upper(name) + " · " +
                run.boss_desc(s.boss),
            s.blind == 1};
}

}  // namespace screens
