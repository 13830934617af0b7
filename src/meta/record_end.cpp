// The end of a run, added to the profile's records once, whenever the game may stop.
#include <algorithm>
#include <cstdio>
#include <random>

#include "meta/meta.hpp"
#include "rules/data/modes.hpp"
#include "rules/run.hpp"

namespace tumbra {

namespace {

std::string end_mark(const Run& run, std::string_view what) {
    return run.run_id + ":" + std::string(what);
}

}  // namespace

std::string Meta::new_run_id() {
    std::random_device device;
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", device(), device());
    return id;
}

bool Meta::end_recorded(const Run& run, bool won) const {
    // A run saved before runs had ids was recorded by the version that saved it.
    if (run.run_id.empty()) return false;
    return profile_.ended.contains(end_mark(run, "lost")) ||
           (won && profile_.ended.contains(end_mark(run, "won")));
}

std::vector<std::string> Meta::record_end(const Run& run, bool won) {
    if (end_recorded(run, won)) return {};
    // First the run file holds the end, so a stop before the profile's record leaves an end that
    // the next start records; then the profile, which then holds the run's id.
    if (!run.s.tutorial.value_or(false)) write_run(run);
    std::vector<bool> sets_before;
    for (std::string_view set : Data::SET_ORDER) sets_before.push_back(set_ok(set));
    const int level_before = profile_.maxLevel;
    count_end(run, won);
    if (!run.run_id.empty()) {
        if (!profile_.ended.contains(end_mark(run, "won"))) profile_.ended.clear();
        profile_.ended.insert(end_mark(run, won ? "won" : "lost"));
    }
    save();
    // A lost run's file stays, with its end, until the player leaves the end screen, so that a stop
    // before then shows it again; the profile already says it is over.
    if (!won && !run.s.tutorial.value_or(false) && !keeps_end_file(run)) clear_run();

    const Profile& p = profile_;
    std::vector<std::string> lines;
    if (p.maxLevel > level_before)
        lines.push_back("Difficulty: " +
                        std::string(Data::LEVELS[static_cast<std::size_t>(p.maxLevel - 1)].name));
    for (std::size_t i = 0; i < Data::SET_ORDER.size(); ++i) {
        if (sets_before[i] || !set_ok(Data::SET_ORDER[i])) continue;
        if (const Data::DiceSet* set = Data::set(Data::SET_ORDER[i])) lines.emplace_back(set->name);
    }
    return lines;
}

void Meta::count_end(const Run& run, bool won) {
    const S& s = run.s;
    Profile& p = profile_;
    p.bestAnte = std::max(p.bestAnte, std::clamp<Int>(s.ante, 0, MAX_COUNT));
    Totals& t = p.totals;
    t.runs = add_count(t.runs, 1);
    // The won Night is not yet among the run's cleared Nights.
    t.nights = add_count(t.nights, add_count(s.run.nights, won ? 1 : 0));
    t.tumbra = add_count(t.tumbra, s.run.tumbra);
    t.stars = add_count(t.stars, s.run.stars);
    t.perfect = add_count(t.perfect, s.run.perfect);
    if (s.run.best > t.best) {
        t.best = std::min(s.run.best, MAX_COUNT);
        t.bestName = s.run.bestName;
    }
    if (won) {
        p.wins = add_count(p.wins, 1);
        p.winsAt.insert(std::to_string(s.level));
        const int top = static_cast<int>(Data::LEVELS.size());
        p.maxLevel = std::min(top, std::max(p.maxLevel, std::clamp(s.level, 0, top) + 1));
    }
    remember_run(run, won);
}

bool Meta::keeps_end_file(const Run& run) const {
    // A run saved before runs had ids cannot be told from the next one, so its loss goes at once.
    return !run.run_id.empty() && !profile_.ended.contains(end_mark(run, "left"));
}

void Meta::leave_end(const Run& run) {
    if (run.s.tutorial.value_or(false)) return;  // the tutorial never touches run.json
    // The profile notes the leaving first: a stop before the file goes then only removes it.
    if (!run.run_id.empty() && profile_.ended.insert(end_mark(run, "left")).second) save();
    // A won run stays on disk as won, which the menu never offers again.
    if (run.s.phase != Phase::Won) clear_run();
}

std::optional<Meta::ShownEnd> Meta::take_shown_end() {
    return std::exchange(shown_end_, std::nullopt);
}

bool Meta::over_in_profile(const Run& run) const {
    return end_recorded(run, false) ||
           (end_recorded(run, true) && !run.s.endless && run.s.phase != Phase::Won);
}

void Meta::finish_end() {
    auto text = run_file_.read_text();
    if (run_file_.refused()) note_write(false);  // told as a failed save, and never written over
    auto run = std::make_unique<Run>();
    if (!text) return;
    if (!run->from_save_text(*text)) return run_file_.mark_unreadable();
    if (run->run_id.empty()) return;
    const Phase phase = run->s.phase;
    if (!phase_ended(phase)) {
        // The profile counted this run's end while the file still held its last moves.
        if (over_in_profile(*run)) clear_run();
        return;
    }
    const bool won = phase == Phase::Won;
    std::vector<std::string> unlocked;
    if (!end_recorded(*run, won)) unlocked = record_end(*run, won);
    if (keeps_end_file(*run))
        shown_end_ = ShownEnd{std::move(run), std::move(unlocked)};
    else if (!won)
        clear_run();  // the player had left its end screen: only the file's removal was left to do
}

}  // namespace tumbra
