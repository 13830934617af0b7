// The runs the profile remembers: the cards of the run under way, each finished run, and the
// daily run's tries and record.
#include <algorithm>

#include "meta/daily_run.hpp"
#include "meta/meta.hpp"
#include "rules/run.hpp"

namespace tumbra {

namespace {

SeedDeal deal_of(const Run& run) {
    return {run.s.set, run.s.level, run.s.table, run.rng.seed()};
}

// Every figure kept is a count the profile can hold exactly.
Int count(Int n, Int lowest = 0) {
    return std::clamp<Int>(n, lowest, MAX_COUNT);
}

}  // namespace

bool Meta::follow_trail(const Run& run) {
    const S& s = run.s;
    // The trail changes only when a Point's card is new, and is saved then, so the profile on disk
    // is always the one in memory.
    if (s.pointScores.empty()) return false;
    RunTrail& trail = profile_.history.trail;
    const RunTrail before = trail;
    const SeedDeal deal = deal_of(run);
    if (trail.deal != deal) trail = RunTrail{deal, {}};
    // The Nights from this one on are the run's as it stands now: a run dealt again from the same
    // seed starts its cards over.
    const Int ante = count(s.ante, 1);
    std::erase_if(trail.nights, [&](const NightCards& n) { return n.night >= ante; });
    NightCards night{ante, {}};
    for (std::size_t k = 0; k < s.pointScores.size() && k < 3; ++k)
        night.points.push_back(
            {count(s.pointScores[k]), count(run.target_of(s.ante, static_cast<int>(k), s.boss))});
    trail.nights.push_back(std::move(night));
    if (trail.nights.size() > KEPT_NIGHTS)
        trail.nights.erase(trail.nights.begin(),
                           trail.nights.end() - static_cast<std::ptrdiff_t>(KEPT_NIGHTS));
    return trail != before;
}

void Meta::follow_run(const Run& run) {
    if (run.s.tutorial.value_or(false)) return;
    if (follow_trail(run)) save();
}

void Meta::remember_run(const Run& run, bool won) {
    const S& s = run.s;
    if (s.tutorial.value_or(false)) return;
    follow_trail(run);
    RunHistory& h = profile_.history;
    PastRun past;
    past.date = day_text(today_);
    past.deal = deal_of(run);
    past.won = won;
    past.night = count(s.ante, 1);
    past.endless = s.endless;
    past.cleared = _nights_cleared(run);
    if (h.trail.deal == past.deal) past.nights = h.trail.nights;
    past.card = count(s.score);
    past.target = count(run.target());
    past.best = count(s.run.best);
    past.bestName = s.run.bestName;
    for (const CharmSlot& c : s.relics) past.charms.push_back(c.id);
    past.stars = count(s.run.stars);
    past.scratches = count(s.run.scratches);
    // A daily run may end the day after it began.
    for (DayNumber day : {today_, today_ - 1})
        if (today_ != NO_DAY && is_daily(past.deal, day)) {
            past.daily = note_daily_end(h.daily, day, past);
            break;
        }
    add_past_run(h, std::move(past));
}

void Meta::note_start(const Run& run) {
    if (today_ == NO_DAY || !is_daily(deal_of(run), today_)) return;
    note_daily_start(profile_.history.daily, today_);
    save();
}

std::vector<NightCards> Meta::run_cards(const Run& run) const {
    const RunTrail& trail = profile_.history.trail;
    return trail.deal == deal_of(run) ? trail.nights : std::vector<NightCards>{};
}

bool Meta::daily_done() const {
    return today_ != NO_DAY && profile_.history.daily.done == today_;
}

}  // namespace tumbra
