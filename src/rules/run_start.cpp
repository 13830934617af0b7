/*
 * Fills the run state S for a new run, resets the card at the start of a Night, and draws bosses,
 * tags and the banned box. Run::start seeds the generator, rebuilds s from its defaults, makes the
 * draws, applies the chosen set and the crooked table, and ends in _start_night. That last step
 * reads s.set and s.boss, so both must be in place before it. The tutorial goes through the same
 * start and then overwrites the drawn parts with fixed ones.
 */
#include <algorithm>
#include <array>

#include "rules/data/bosses.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/charms.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/faces.hpp"
#include "rules/data/points.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

constexpr int CROOKED_TRIES = 12;

bool contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The tutorial's First Point: per "point:turn", one roll per reroll count.
RollScript tutorial_script() {
    // Roll 0 of each turn lists five numbers, and later rolls may list fewer: "0:0" has five, then
    // three, then two.
    return {
        {"0:0", {{4, 4, 2, 6, 1}, {4, 3, 5}, {2, 6}}},
        {"0:1", {{2, 3, 4, 5, 5}, {6}}},
        {"0:2", {{1, 3, 5, 6, 2}, {2, 4, 6, 1, 5}, {6, 4, 1, 2, 5}}},
        {"0:3", {{6, 6, 2, 6, 3}, {6, 1}}},
        {"0:4", {{5, 5, 5, 2, 3}, {5, 1}, {4}}},
    };
}

}  // namespace

Die Run::new_die() {
    return Die{};
}

RunStats Run::new_run_stats() {
    return RunStats{};
}

void Run::start(std::string_view set, int level, Int seed, std::vector<std::string> locked,
                std::string_view table) {
    const StateWrite writes(eval_cache);
    // Zero counts as a given seed; a negative value asks for a random one. Seeding comes before
    // the first draw below.
    if (seed >= 0)
        rng.seed(seed);
    else
        rng.seed(Rng::random_seed());
    fresh.clear();

    s = S{};  // the start values: Night 1, Point 0, $4, HANDS turns, phase "select", empty lists and maps
    s.dice.assign(5, new_die());
    // S{} leaves the level map empty, so each box gets its level 1 here.
    for (const Data::Box& box : Data::CATS) s.levels[std::string(box.id)] = 1;
    s.set = std::string(set);
    // A level outside 1..6 is pulled to the nearest end, so 9 becomes 6. Loading a save refuses a
    // level outside this range.
    s.level = std::clamp(level, 1, 6);
    s.table = std::string(table);
    s.locked = std::move(locked);
    s.run = new_run_stats();

    const std::vector<std::string> tags = _pick_tags();
    // The draw may yield fewer than two tags; a slot without one stays "".
    for (std::size_t i = 0; i < s.skipTags.size() && i < tags.size(); ++i) s.skipTags[i] = tags[i];
    s.boss = boss_for(1);
    s.nextBoss = boss_for(2, {s.boss});

    if (s.set == "tumbra") {
        // Split index 0 is the face that shows 1 on a new die.
        for (std::size_t d = 0; d < 2; ++d) s.dice[d].split[0] = "load";
    } else if (s.set == "glass") {
        // Index 5 is the face that shows 6 on a new die.
        for (std::size_t d = 0; d < 3; ++d) s.dice[d].mods[5] = "glass";
    } else if (s.set == "heavy") {
        s.dice.push_back(new_die());
        s.money = 0;
    } else if (s.set == "golden") {
        s.money = 15;
    }

    // The crooked table ignores the split limit and the split locks: every die gets one if its tries allow.
    if (this->table() == "crooked") {
        for (Die& die : s.dice) {
            for (int t = 0; t < CROOKED_TRIES; ++t) {
                // Each try draws a face and a kind before can_split judges the pair, so a refused
                // try still uses up both draws. A die refused 12 times keeps the splits it had.
                const auto f = static_cast<int>(rnd(6));
                const std::string_view kind =
                    Data::SPLIT[static_cast<std::size_t>(rnd(static_cast<Int>(Data::SPLIT.size())))].id;
                if (can_split(die, f, kind)) {
                    die.split[static_cast<std::size_t>(f)] = std::string(kind);
                    break;
                }
            }
        }
    }

    _start_night();
}

void Run::start_tutorial() {
    const StateWrite writes(eval_cache);
    // The full start runs first because it replaces s as a whole; the tutorial's values set before
    // it would be lost.
    start("standard", 1, 777, {}, "standard");
    s.tutorial = true;
    s.relics = {CharmSlot{"edge", 0}};
    s.tricks = {"up"};
    s.boss = "blank";
    s.skipTags = {"restock", "study"};
    s.tstep = 0;
    s.script = tutorial_script();
}

// Levels, encores, money and dice are left alone here and carry over from one Night to the next.
void Run::_start_night() {
    const StateWrite writes(eval_cache);
    s.score = 0;
    s.pointScores.clear();
    s.used.clear();
    s.upperPips = has("headstart") ? 12 : 0;
    s.netUsed = false;
    s.prevScratch = false;
    s.reopened.clear();
    s.upperBonus = false;
    s.upperPaid = 0;
    s.scratched = 0;
    s.cheatUsed = false;
    s.fixUsed = false;
    s.lastScratch.clear();
    // The Gambler's Chance starts scratched; this scratch is not a lastScratch and counts in no statistics.
    if (s.set == "gambler") {
        // The list gets one element, 0; it is not an empty list.
        s.used["chance"] = {0};
        s.scratched = 1;
    }
    // Drawn after the card is cleared and Chance is scratched, because _pick_ban asks uses_left
    // which boxes are open.
    s.banPick = s.boss == "ban" ? _pick_ban() : std::string{};
}

// Draws one box among those with uses left. With no such box it returns "" and makes no draw.
std::string Run::_pick_ban() {
    std::vector<std::string_view> open;
    for (const Data::Box& box : Data::CATS)
        if (uses_left(box.id) > 0) open.push_back(box.id);
    if (open.empty()) return {};
    return std::string(open[static_cast<std::size_t>(rnd(static_cast<Int>(open.size())))]);
}

// On multiples of FINAL_ANTE the draw is among the available final bosses and avoid is ignored. On
// other Nights avoid, taken by value so it can grow here, is passed on to pick_boss. Night 1 adds
// both early lists, Night 2 just EMPTY_EARLY. The result is "" when no boss qualifies.
std::string Run::boss_for(Int night, std::vector<std::string> avoid) {
    if (night % Data::FINAL_ANTE == 0) {
        std::vector<std::string> finals;
        for (const Data::Boss& b : Data::BOSSES)
            if (b.final && avail("boss:" + std::string(b.id))) finals.emplace_back(b.id);
        const std::vector<std::string> drawn = pick(std::move(finals), 1);
        return drawn.empty() ? std::string{} : drawn.front();
    }
    if (night == 1) avoid.insert(avoid.end(), Data::HARSH_EARLY.begin(), Data::HARSH_EARLY.end());
    if (night == 1 || night == 2)
        avoid.insert(avoid.end(), Data::EMPTY_EARLY.begin(), Data::EMPTY_EARLY.end());
    return pick_boss(avoid);
}

std::string Run::pick_boss(const std::vector<std::string>& avoid) {
    std::vector<std::string> candidates;
    for (const Data::Boss& b : Data::BOSSES)
        if (!b.final && !contains(avoid, b.id) && avail("boss:" + std::string(b.id)))
            candidates.emplace_back(b.id);
    const std::vector<std::string> drawn = pick(std::move(candidates), 1);
    return drawn.empty() ? std::string{} : drawn.front();
}

// The "rare" tag enters the draw only while at least one charm of rarity "r" is available.
std::vector<std::string> Run::_pick_tags() {
    const bool rare_available = std::any_of(
        Data::RELICS.begin(), Data::RELICS.end(),
        [&](const Data::Charm& c) { return c.rarity == "r" && avail("charm:" + std::string(c.id)); });
    std::vector<std::string> tags;
    for (const Data::Tag& t : Data::TAGS)
        if (t.id != "rare" || rare_available) tags.emplace_back(t.id);
    return pick(std::move(tags), 2);
}

}  // namespace tumbra
