// The Back Alley between Nights: one person, one kind of deal, then on to the next Night.

#include <algorithm>
#include <cctype>
#include <charconv>

#include "rules/data/charms.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra {
namespace {

constexpr Int LOAN_CASH = 10;  // the Loan Shark hands over $10 ...
constexpr Int LOAN_OWED = 15;  // ... and wants $15 back after the next Night

std::string rarity_word(std::string_view rarity) {
    const Data::Rarity* row = Data::rarity(rarity);
    std::string word(row ? row->name : std::string_view{});
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// The slot index after the ":" of a "sell:%d" or "swap:%d" choice; -1 when there is none.
Int slot_of(std::string_view choice) {
    const std::size_t colon = choice.find(':');
    if (colon == std::string_view::npos) return -1;
    Int slot = -1;
    const std::string_view digits = choice.substr(colon + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    return slot;
}

}  // namespace

std::vector<std::string> Run::alley_people() const {
    std::vector<std::string> people;
    if (can_take_split()) people.emplace_back("doctor");
    if (!s.relics.empty()) {
        people.emplace_back("fence");
        people.emplace_back("sharp");
    }
    if (s.loan.value_or(0) <= 0) people.emplace_back("shark");
    if (bets_on()) people.emplace_back("tout");
    return people;
}

std::vector<Run::AlleyChoice> Run::alley_choices() const {
    const std::string_view who = s.alley ? std::string_view{s.alley->who} : std::string_view{};
    std::vector<AlleyChoice> choices;
    // The Fence and the Card Sharp deal in every owned charm the catalogue knows.
    const auto per_charm = [&](const char* kind, auto texts) {
        for (std::size_t i = 0; i < s.relics.size(); ++i)
            if (const Data::Charm* charm = Data::relic(s.relics[i].id)) {
                auto [title, subtitle] = texts(*charm);
                choices.push_back({std::string(kind) + ":" + std::to_string(i), title, subtitle});
            }
    };
    if (who == "fence")
        per_charm("sell", [](const Data::Charm& charm) {
            return std::pair{"Sell " + std::string(charm.name), "+$" + std::to_string(2 * charm.price)};
        });
    if (who == "sharp")
        per_charm("swap", [](const Data::Charm& charm) {
            return std::pair{"Swap " + std::string(charm.name),
                             "for a random " + rarity_word(_rarity_up(charm.rarity)) + " charm"};
        });
    // The Dice Doctor never offers a Bridge Face.
    if (who == "doctor" && can_take_split("load"))
        choices.push_back({"load", "Load a face", "Free Tumbra Face: it also counts as 6"});
    if (who == "doctor" && can_take_split("shave"))
        choices.push_back({"shave", "Shave a face", "Free Shaved Face: it also counts as 1"});
    if (who == "shark")
        choices.push_back({"loan", "Take the $10", "Repay $15 after next Night, or lose your best charm"});
    if (who == "tout") choices.push_back({"tip", "Take the tip", "Your next Rail wager pays ×5"});
    return choices;
}

std::string_view Run::_rarity_up(std::string_view rarity) {
    if (rarity == "c") return "u";
    if (rarity == "u") return "r";
    if (rarity == "r" || rarity == "l") return "l";
    return "u";
}

std::string Run::alley_choose(std::string_view choice) {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Alley) return {};
    // Only a deal the person met now offers is taken; anything else changes nothing.
    const std::vector<AlleyChoice> offers = alley_choices();
    if (std::none_of(offers.begin(), offers.end(), [&](const AlleyChoice& c) { return c.id == choice; }))
        return {};
    const std::string_view kind = choice.substr(0, choice.find(':'));

    // A free face waits for the face application screen, which leaves the Back Alley itself.
    if (kind == "load" || kind == "shave") {
        s.pending = std::string(kind);
        return {};
    }

    std::string text;
    if (kind == "sell") {
        const auto slot = s.relics.begin() + slot_of(choice);
        const Data::Charm& charm = *Data::relic(slot->id);
        const Int amount = 2 * Int{charm.price};
        s.money = sat_add(s.money, amount);
        s.relics.erase(slot);
        text = "Sold " + std::string(charm.name) + " for $" + std::to_string(amount);
    } else if (kind == "swap") {
        CharmSlot& slot = s.relics[static_cast<std::size_t>(slot_of(choice))];
        const Data::Charm& old_charm = *Data::relic(slot.id);
        const std::string_view found = _relic_offer(_rarity_up(old_charm.rarity), {slot.id});
        // No charm left to give: the Sharp has no deal, and the player may still pick another.
        if (found.empty()) return {};
        slot = CharmSlot{std::string(found), 0};
        text = std::string(old_charm.name) + " became " + std::string(Data::relic(found)->name);
    } else if (kind == "loan") {
        s.money = sat_add(s.money, LOAN_CASH);
        s.loan = LOAN_OWED;
        s.loanDue = sat_add(s.ante, 1);
        text = "+$10. Don't be late.";
    } else if (kind == "tip") {
        s.fx["tout"] = 1;  // a second tip before the first is used does not add up
        text = "Your next Rail wager pays ×5";
    }
    leave_alley();
    return text;
}

void Run::leave_alley() {
    const StateWrite writes(eval_cache);
    if (s.phase != Phase::Alley) return;
    s.pending.clear();  // a free face not applied is lost
    s.alley.reset();
    advance_blind();
}

}  // namespace tumbra
