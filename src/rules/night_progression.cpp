#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/data/alley.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/points.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

constexpr Int PAYDAY = 4;
constexpr Int STUDY_LEVELS = 2;
constexpr Int RESTOCKS_PER_TAG = 3;
constexpr std::size_t BOSSES_REMEMBERED = 3;  // recent Nights' bosses the next draw avoids

Int& fx_entry(S& s, std::string_view key) {
    return s.fx[std::string(key)];
}

// The first shop of the tutorial, which the coach walks through.
std::vector<ShopItem> tutorial_shop() {
    return {
        {"relic", "boxcars", 0, 5}, {"relic", "odd", 0, 4}, {"relic", "chain", 0, 5}, {"trick", "up", 0, 2},
        {"trick", "flip", 0, 2},    {"facepack", "", 3, 4}, {"pack", "", 3, 4},       {"pack", "", 5, 6},
    };
}

// A face to apply or a pack to choose from holds the run where it is.
bool face_or_pack_waiting(const S& s) {
    return !s.pending.empty() || !s.pack.empty();
}

std::string tag_text(const Data::Tag& tag) {
    return std::string(tag.name) + ": " + std::string(tag.desc);
}

}  // namespace

bool Run::play() {
    const StateWrite writes(eval_cache);
    return start_blind();
}

bool Run::start_blind() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Select) return false;
    s.last.reset();
    s.phase = Phase::Play;
    s.banned.clear();
    s.pointTurn = 0;
    s.pt = PointTally{};
    s.spentLast = s.spent.value_or(0);
    s.cheatUsed = false;
    Int& breath = fx_entry(s, "breath");
    s.breathPoint = breath > 0;
    breath = 0;  // a Deep Breath lasts one Point
    if (boss() == "ban")
        s.banned = !s.banPick.empty() && uses_left(s.banPick) > 0 ? s.banPick : std::string{};
    s.hands = hands_per_round();
    start_turn();
    return true;
}

bool Run::collect() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Cleared) return false;
    const Payout pay = s.payout.value_or(Payout{});
    s.money = sat_add(s.money, payout_total());
    s.run.stars = sat_add(s.run.stars, pay.stars);
    if (pay.perfect) ++s.run.perfect;
    if (s.blind == 2) ++s.run.nights;
    if (pay.perfect) ++fx_entry(s, "rare");  // the shop opened now offers a free rare charm
    // The loan is settled after the pay is in hand.
    s.loanNote = s.blind == 2 ? _settle_loan() : std::string{};

    s.phase = Phase::Shop;
    s.spent = 0;
    s.restocks = 0;
    Int& restock_tags = fx_entry(s, "restock");
    s.freeRestocks = sat_mul(RESTOCKS_PER_TAG, restock_tags);
    restock_tags = 0;
    if (has("compcard")) s.freeRestocks = std::max<Int>(s.freeRestocks, 1);

    stock_shop(true);
    // The stocking still draws, so the tutorial's later rolls match a free run's.
    if (s.tutorial.value_or(false) && s.blind == 0) s.shop = tutorial_shop();
    return true;
}

std::string Run::skip_shop() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Cleared || s.blind < 0 || s.blind >= 2) return {};
    s.money = sat_add(s.money, payout_total());
    const auto point = static_cast<std::size_t>(s.blind);
    std::string text = apply_tag(s.skipTags[point]);
    s.blindState[point] = "bonus";
    advance_blind();
    return text;
}

std::string Run::apply_tag(std::string_view id) {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Cleared) return {};
    const Data::Tag* tag = Data::tag(id);
    if (!tag) return {};
    if (id == "payday") {
        s.money = sat_add(s.money, PAYDAY);
        return tag_text(*tag);
    }
    if (id == "study") {
        // The run's most-filled box; ties go to the box filled first.
        std::string box;
        Int most = 0;
        for (const auto& [box_id, count] : s.stats) {
            if (!box.empty() && count <= most) continue;
            box = box_id;
            most = count;
        }
        if (box.empty()) box = std::string(Data::CATS[static_cast<std::size_t>(rnd(Data::CATS.size()))].id);
        Int& level = s.levels[box];
        level = sat_add(level, STUDY_LEVELS);
        return std::string(Data::cat(box).name) + " is now level " + std::to_string(level);
    }
    ++fx_entry(s,
               id);  // "voucher", "rare", "restock" and "breath" wait for the shop or the Point they act in
    return tag_text(*tag);
}

bool Run::next_blind() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Shop || face_or_pack_waiting(s)) return false;
    if (s.blind == 2 && !s.tutorial.value_or(false) && avail("system:alley") &&
        rnd(Data::ALLEY_CHANCE) == 0) {
        // Nobody available: the draw is spent and the run moves on.
        const std::vector<std::string> people = alley_people();
        if (!people.empty()) {
            s.alley = AlleyVisit{people[static_cast<std::size_t>(rnd(static_cast<Int>(people.size())))]};
            s.phase = Phase::Alley;
            return true;
        }
    }
    return advance_blind();
}

bool Run::advance_blind() {
    const StateWrite writes(eval_cache);
    const bool may_leave =
        s.phase == Phase::Shop || s.phase == Phase::Alley || (s.phase == Phase::Cleared && s.blind < 2);
    if (!may_leave || face_or_pack_waiting(s)) return false;
    ++s.blind;
    if (s.blind > 2) {
        s.blind = 0;
        s.ante = sat_add(s.ante, 1);
        s.pastBosses.push_back(s.boss);
        s.boss = s.nextBoss;
        std::vector<std::string> avoid{s.boss};
        const std::size_t recent = std::min(s.pastBosses.size(), BOSSES_REMEMBERED);
        avoid.insert(avoid.end(), s.pastBosses.end() - static_cast<std::ptrdiff_t>(recent),
                     s.pastBosses.end());
        s.nextBoss = boss_for(sat_add(s.ante, 1), avoid);
        s.blindState = {};
        const std::vector<std::string> tags = _pick_tags();
        s.skipTags = {};
        for (std::size_t i = 0; i < s.skipTags.size() && i < tags.size(); ++i) s.skipTags[i] = tags[i];
        _start_night();
    }
    s.phase = Phase::Select;
    return true;
}

bool Run::go_endless() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Won) return false;
    s.endless = true;
    s.phase = Phase::Cleared;
    _pay_out(blind_pay(2), 0, false, interest());  // settles a wager that rode on Night 8's Pit Boss Point
    return true;
}

void Run::_pay_out(Int blind, Int stars, bool perfect, Int interest) {
    const StateWrite writes(eval_cache);
    Payout pay;
    pay.blind = blind;
    pay.stars = stars;
    pay.perfect = perfect;
    pay.interest = interest;
    s.payout = std::move(pay);
    _settle_rail();
}

}  // namespace tumbra
