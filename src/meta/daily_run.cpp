#include "meta/daily_run.hpp"

#include <string>
#include <vector>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/data/modes.hpp"
#include "rules/stable_hash.hpp"

namespace tumbra {

namespace {

// Daily seeds lie above every seed a fresh run draws (those fit in 31 bits), so a run dealt at
// random is never taken for a daily run.
constexpr std::int64_t FIRST_DAILY_SEED = std::int64_t{1} << 31;

struct NewProfileChoices {
    std::vector<std::string_view> sets;
    std::vector<std::string_view> tables;
    int levels = 1;
};

// What a profile that has played nothing may choose.
const NewProfileChoices& new_profile_choices() {
    static const NewProfileChoices choices = [] {
        MemoryStorage nothing;
        const Meta fresh(nothing);
        NewProfileChoices c;
        for (std::string_view set : Data::SET_ORDER)
            if (fresh.set_ok(set)) c.sets.push_back(set);
        for (std::string_view table : Data::TABLE_ORDER)
            if (table == "standard" || fresh.unlocked("table:" + std::string(table)))
                c.tables.push_back(table);
        c.levels = fresh.profile().maxLevel;
        return c;
    }();
    return choices;
}

// The rank of a daily result: the Night reached, a win above a loss on the same Night, then the card.
bool better(const PastRun& run, const DailyBest& best) {
    const std::int64_t a = run.night * 2 + (run.won ? 1 : 0), b = best.night * 2 + (best.won ? 1 : 0);
    return a != b ? a > b : run.card > best.card;
}

}  // namespace

SeedDeal daily_deal(DayNumber day) {
    const NewProfileChoices& c = new_profile_choices();
    const std::uint64_t pick = stable_hash({std::string_view("daily deal"), day});
    const std::uint64_t seed = stable_hash({std::string_view("daily seed"), day});
    SeedDeal deal;
    deal.set = std::string(c.sets[pick % c.sets.size()]);
    deal.table = std::string(c.tables[(pick >> 16) % c.tables.size()]);
    deal.level = 1 + static_cast<int>((pick >> 32) % static_cast<std::uint64_t>(c.levels));
    deal.seed =
        FIRST_DAILY_SEED +
        static_cast<std::int64_t>(seed % static_cast<std::uint64_t>(MAX_CODED_SEED - FIRST_DAILY_SEED + 1));
    return deal;
}

bool is_daily(const SeedDeal& deal, DayNumber day) {
    return day != NO_DAY && deal.seed >= FIRST_DAILY_SEED && deal == daily_deal(day);
}

void note_daily_start(DailyRecord& record, DayNumber day) {
    if (record.started == day) {
        ++record.tries;
        return;
    }
    record.streak = record.started != NO_DAY && record.started == day - 1 ? record.streak + 1 : 1;
    record.started = day;
    record.tries = 1;
}

std::int64_t current_streak(const DailyRecord& record, DayNumber today) {
    return record.started != NO_DAY && record.started >= today - 1 ? record.streak : 0;
}

DailyMark note_daily_end(DailyRecord& record, DayNumber day, const PastRun& run) {
    const bool retried = record.started == day && record.tries > 1;
    if (record.done == day || retried) return DailyMark::retry;
    // A daily run that began before it was counted (a run of an older game) starts the day now.
    if (record.started != day) note_daily_start(record, day);
    record.done = day;
    if (!record.best || better(run, *record.best))
        record.best = DailyBest{day_text(day), run.night, run.won, run.card};
    return DailyMark::first;
}

}  // namespace tumbra
