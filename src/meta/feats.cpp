// Feats and unlocks: what a run has proved, and what is still locked for the next one.
#include "rules/data/feats.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

#include "meta/meta.hpp"
#include "rules/run.hpp"

namespace tumbra {

namespace {

// Charms, tricks and bosses found once stay available even while their feat is missing.
constexpr std::string_view FINDABLE_KINDS[] = {"charm", "trick", "boss"};

// The whole key has to match, kind prefix included, so "charm" alone does not match an entry such
// as "charm:x".
bool lists(const Data::Feat& feat, std::string_view key) {
    return std::find(feat.unlocks.begin(), feat.unlocks.end(), key) != feat.unlocks.end();
}

Int sum(const std::vector<Int>& values) {
    return std::accumulate(values.begin(), values.end(), Int{0});
}

}  // namespace

bool Meta::earned(std::string_view id) const {
    return profile_.comps.contains(id);
}

// Keys have the form kind:id, split at the first colon, so an id may itself hold colons. A key
// with no colon, or of a kind outside FINDABLE_KINDS, counts as not found and then depends on its
// feat alone.
bool Meta::found_content(std::string_view key) const {
    auto colon = key.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view kind = key.substr(0, colon);
    return std::find(std::begin(FINDABLE_KINDS), std::end(FINDABLE_KINDS), kind) !=
               std::end(FINDABLE_KINDS) &&
           found(kind, key.substr(colon + 1));
}

// This does not check that the feat lists the key; callers must pair the two themselves, as
// locked_keys and unlocked do.
bool Meta::locks(const Data::Feat& feat, std::string_view key) const {
    return !earned(feat.id) && !found_content(key);
}

// A key listed by two feats that both lock it appears twice in the result.
std::vector<std::string> Meta::locked_keys() const {
    std::vector<std::string> keys;
    for (const Data::Feat& feat : Data::FEATS)
        for (std::string_view key : feat.unlocks)
            if (locks(feat, key)) keys.emplace_back(key);
    return keys;
}

// A key that no feat lists is open. One listed by several feats stays locked until each of them is
// earned, unless the content was found, which lifts all of them at once.
bool Meta::unlocked(std::string_view key) const {
    return std::none_of(Data::FEATS.begin(), Data::FEATS.end(),
                        [&](const Data::Feat& feat) { return lists(feat, key) && locks(feat, key); });
}

// The pointer refers into the Data::FEATS table, so the caller does not own it.
const Data::Feat* Meta::feat_for(std::string_view key) {
    auto it = std::find_if(Data::FEATS.begin(), Data::FEATS.end(),
                           [&](const Data::Feat& feat) { return lists(feat, key); });
    return it != Data::FEATS.end() ? &*it : nullptr;
}

int Meta::_nights_cleared(const Run& run) {
    const S& s = run.s;
    // The current Night counts only once its last blind (index 2) is cleared or the run is won.
    // With ante 3 that gives 3, and at any earlier point 2; the clamp turns an ante of 0 into 0
    // instead of -1.
    bool night_done = (s.phase == Phase::Cleared && s.blind == 2) || s.phase == Phase::Won;
    return static_cast<int>(
        std::clamp<Int>(s.ante - 1 + (night_done ? 1 : 0), 0, std::numeric_limits<int>::max()));
}

// Most conditions read the run as it stands at the call, so check has to run while the state that
// proves a feat still holds: flawless, for one, needs the Cleared phase of blind 2. The boss and
// charm counts come from the profile instead, so finds must be noted before the check.
bool Meta::_met(std::string_view id, const Run& run, bool won) const {
    const S& s = run.s;
    const RunStats& stats = s.run;
    const LastScore* last = s.last ? &*s.last : nullptr;
    auto last_is = [&](std::string_view box) { return last && last->id == box; };

    if (id == "night1") return _nights_cleared(run) >= 1;
    if (id == "night3") return _nights_cleared(run) >= 3;
    if (id == "night5") return _nights_cleared(run) >= 5;
    if (id == "win") return won;
    if (id == "bronze") return won && s.level >= 2;
    if (id == "box10k") return stats.best >= 10000;
    if (id == "box100k") return stats.best >= 100000;
    if (id == "tumbra3") return stats.tumbra >= 3;
    if (id == "flawless") return s.phase == Phase::Cleared && s.blind == 2 && s.scratched == 0;
    if (id == "straights") return stats.straights.value_or(0) >= 5;
    // A missing reroll count is read as 1, so a score without that figure does not earn the feat.
    if (id == "steady")
        return (last_is("four") || last_is("yatzy")) && last->total > 0 && last->rerolls.value_or(1) == 0;
    if (id == "rich") return s.money >= 25;
    if (id == "ones") return last_is("n1") && last->vals.size() >= 4;
    if (id == "lowchance") return last_is("chance") && last->total > 0 && sum(last->vals) <= 10;
    if (id == "hot") return s.streak.value_or(0) >= 5;
    if (id == "bettor") return stats.betsWon.value_or(0) >= 5;
    if (id == "boss5") return found_count("boss") >= 5;
    if (id == "charms15") return found_count("charm") >= 15;
    // A feat in the table without a condition above ends here and cannot be earned through check.
    return false;
}

std::vector<const Data::Feat*> Meta::check(const Run* run, bool won) {
    std::vector<const Data::Feat*> fresh;
    if (!run || run->s.tutorial.value_or(false)) return fresh;
    for (const Data::Feat& feat : Data::FEATS) {
        // Feats already earned are skipped first, so each is reported as fresh only once.
        if (earned(feat.id) || !_met(feat.id, *run, won)) continue;
        profile_.comps.emplace(feat.id);
        fresh.push_back(&feat);
    }
    if (!fresh.empty()) save();
    return fresh;
}

// Only feats that lasting records can prove are listed. A bestAnte of 4 means Night 4 was reached,
// hence three Nights cleared, which is why each threshold is one above the Night in the feat's
// name.
void Meta::_grant_earned() {
    const Profile& p = profile_;
    const std::pair<std::string_view, bool> proofs[] = {
        {"night1", p.bestAnte >= 2},
        {"night3", p.bestAnte >= 4},
        {"night5", p.bestAnte >= 6},
        {"win", p.wins >= 1},
        {"bronze", p.winsAt.contains("2") || p.winsAt.contains("3")},
        {"box10k", p.totals.best >= 10000},
        {"box100k", p.totals.best >= 100000},
        {"boss5", found_count("boss") >= 5},
        {"charms15", found_count("charm") >= 15},
    };
    for (const auto& [id, proved] : proofs)
        if (proved) profile_.comps.emplace(id);
    // Saved even when nothing was proved: the written file then has a "comps" object, and the next
    // start does not grant again.
    save();
}

bool Meta::set_ok(std::string_view set) const {
    if (set == "glass") return profile_.bestAnte >= 4;
    if (set == "gambler") return profile_.wins >= 1;
    if (set == "heavy") return profile_.winsAt.contains("2");
    if (set == "golden") return profile_.winsAt.contains("3");
    // Sets without a condition above are open from the start.
    return true;
}

// Looking up with find keeps this const and adds no empty entry for a kind not yet seen.
std::size_t Meta::found_count(std::string_view kind) const {
    auto it = profile_.found.find(kind);
    return it != profile_.found.end() ? it->second.size() : 0;
}

}  // namespace tumbra
