/*
 * Turns the run into plain values and strings, changing nothing in it. play_model evaluates the
 * boxes, picks the one to show and flags the charm slots its log names; pad_head then words that
 * result, so it needs the same selection the model was built with. The other texts and the Heat
 * tests read the run directly. Under fog the previews are still worked out, but the firing flags
 * and the pad's scratch and bonus hints are held back.
 */
#include "screens/play/play_model.hpp"

#include <algorithm>

#include "rules/data.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"

namespace screens {

using tumbra::Int;

Int PlayModel::preview_of(std::string_view box) const {
    const auto& cats = tumbra::Data::CATS;
    for (std::size_t i = 0; i < cats.size() && i < BOX_COUNT; ++i)
        if (cats[i].id == box) return preview[i];
    // An id outside the catalogue reads as 0, the same as a box that would score nothing.
    return 0;
}

Int joker_bonus(const tumbra::Run& run) {
    if (!run.tumbra_scored()) return 0;
    std::vector<int> values;
    values.reserve(run.s.dice.size());
    for (const auto& d : run.s.dice) values.push_back(d.v);
    if (!run.joker_active(values)) return 0;
    // The bonus is the first score listed for this box, whatever follows it; a missing or empty
    // list gives 0.
    const auto it = run.s.used.find("yatzy");
    return it == run.s.used.end() || it->second.empty() ? 0 : it->second.front();
}

PlayModel play_model(const tumbra::Run& run, std::string_view selected) {
    PlayModel m;
    m.fog = run.boss() == "fog";
    const auto& cats = tumbra::Data::CATS;
    // Starting below zero lets an open box worth 0 still be picked; with no box open, best stays
    // empty.
    Int best_total = -1;
    for (std::size_t i = 0; i < cats.size() && i < BOX_COUNT; ++i) {
        const std::string_view id = cats[i].id;
        m.preview[i] = run.evaluate(id).total;
        // A later box takes over only with a strictly higher total, so ties go to the earlier.
        if (run.uses_left(id) > 0 && m.preview[i] > best_total) {
            best_total = m.preview[i];
            m.best = std::string(id);
        }
    }
    m.shown = selected.empty() ? m.best : std::string(selected);
    if (!m.shown.empty()) m.shown_result = run.evaluate(m.shown);
    m.firing.assign(run.s.relics.size(), false);
    if (!m.fog)
        for (const auto& step : m.shown_result.log)
            if (step.relic && *step.relic >= 0 && *step.relic < static_cast<int>(m.firing.size()))
                m.firing[static_cast<std::size_t>(*step.relic)] = true;
    m.joker = joker_bonus(run);
    return m;
}

std::string roll_text(const tumbra::Run& run) {
    // With 0 rerolls used and 2 left this reads 1/3; with 2 used and none left, 3/3.
    const Int n = run.s.rerollsUsed, left = run.s.rerolls;
    const std::string of = "/" + std::to_string(n + left + 1);
    if (left <= 0) return "LAST ROLL · " + std::to_string(n + left + 1) + of;
    const std::string step = std::to_string(n + 1) + of;
    return run.boss() == "tithe" ? "ROLL $1 · " + step : "ROLL · " + step;
}

std::string pad_head(const PlayModel& m, std::string_view selected) {
    const std::string name = upper(tumbra::Data::cat(m.shown).name);
    std::string head;
    if (selected.empty())
        head = "BEST · " + name;
    else if (!m.fog && m.preview_of(selected) == 0)
        head = "SCRATCH · " + name + " · tap again";
    else
        head = "SELECTED · " + name + " · tap again";
    if (m.joker > 0 && m.shown != "yatzy" && !m.fog) head += " · +" + commas(m.joker) + " BONUS";
    return head;
}

std::string pace_line(const tumbra::Run& run) {
    const auto& s = run.s;
    const auto* boss = tumbra::Data::boss(s.boss);
    std::string line = upper(run.blind_name()) + "  ·  PACE " + short_number(run.pace()) +
                       "  ·  PIT BOSS: " + upper(boss ? boss->name : s.boss);
    // The picked box is named only while it still has a use left.
    if (s.boss == "ban" && !s.banPick.empty() && run.uses_left(s.banPick) > 0)
        line += " (" + upper(tumbra::Data::cat(s.banPick).name) + ")";
    return line;
}

std::string boss_line(const tumbra::Run& run) {
    const std::string_view id = run.boss();
    const auto* boss = tumbra::Data::boss(id);
    std::string line = upper(boss ? boss->name : id) + " · " + std::string(boss ? boss->desc : "");
    if (!run.s.banned.empty()) line += " (" + std::string(tumbra::Data::cat(run.s.banned).name) + ")";
    return line;
}

bool heat_meter_shown(const tumbra::Run& run) {
    if (run.s.tutorial.value_or(false)) return false;
    return run.bets_on() || run.has("chain") || run.has("firestarter") || run.has("kindling") ||
           run.has("inferno");
}

bool felt_warm(const tumbra::Run& run) {
    return heat_meter_shown(run) && run.heat() >= 3;
}

float replay_step_time(std::size_t steps, bool fast) {
    // Ten steps or fewer take 0.26 s each, 20 take 0.13 s, and 29 or more take 0.09 s. The fast
    // factor comes after the clamp, so a fast step can be as short as 0.0405 s.
    const float each = steps == 0 ? 0.26f : std::clamp(2.6f / static_cast<float>(steps), 0.09f, 0.26f);
    return fast ? each * 0.45f : each;
}

}  // namespace screens
