#pragma once
// The daily run: one deal a day, the same for every player of this version, made from the date
// alone. Its set, level and table are drawn among those a new profile has, so everyone can play it.
//   daily_deal(20821)                -> the deal of 3 January 2027
//   is_daily(deal, 20821)            -> whether a run was that day's daily run
#include "meta/calendar.hpp"
#include "meta/run_history.hpp"
#include "rules/seed_code.hpp"

namespace tumbra {

SeedDeal daily_deal(DayNumber day);

// Whether the deal is the daily run of that day.
bool is_daily(const SeedDeal& deal, DayNumber day);

// A daily run of `day` was started: the day's tries, and the streak of days in a row.
void note_daily_start(DailyRecord& record, DayNumber day);

// The streak as it stands on `today`: it lapses once a whole day goes by without a daily run.
std::int64_t current_streak(const DailyRecord& record, DayNumber today);

// Notes a finished daily run of `day`; returns whether it was the day's first attempt (only that
// one counts for the record; later ones are retries).
DailyMark note_daily_end(DailyRecord& record, DayNumber day, const PastRun& run);

}  // namespace tumbra
