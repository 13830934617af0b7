/*
 * Converts between day numbers and calendar dates, and between day numbers and text. Both
 * conversions count years from 1 March, which puts the leap day at the end of the year.
 */
#include "meta/calendar.hpp"

#include <array>
#include <cstdio>

namespace tumbra {

// The proleptic Gregorian calendar in eras of 400 years, which repeat exactly.
CivilDate civil_date(DayNumber day) {
    // Moves day 0 from 1 January 1970 to 1 March of year 0. Day 20821 gives era 5, day 9804 in it,
    // year 26, day 308 and month 10 from March, which is 3 January 2027.
    const DayNumber z = day + 719468;
    // Rounds down for days before year 0 too, so doe is never negative.
    const DayNumber era = (z >= 0 ? z : z - 146096) / 146097;
    const DayNumber doe = z - era * 146097;
    const DayNumber yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const DayNumber doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const DayNumber mp = (5 * doy + 2) / 153;
    const DayNumber d = doy - (153 * mp + 2) / 5 + 1;
    const DayNumber m = mp < 10 ? mp + 3 : mp - 9;
    const DayNumber y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Does not check the date: 31 February 2027 counts on to 3 March, which read_day() relies on.
DayNumber day_number(const CivilDate& date) {
    const DayNumber y = date.year - (date.month <= 2 ? 1 : 0);
    const DayNumber era = (y >= 0 ? y : y - 399) / 400;
    const DayNumber yoe = y - era * 400;
    const DayNumber mp = date.month > 2 ? date.month - 3 : date.month + 9;
    const DayNumber doy = (153 * mp + 2) / 5 + date.day - 1;
    const DayNumber doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string day_text(DayNumber day) {
    if (day == NO_DAY) return "";
    const CivilDate d = civil_date(day);
    // Room for a four-digit year; snprintf cuts anything longer.
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", d.year, d.month, d.day);
    return out;
}

std::optional<DayNumber> read_day(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Relies on the length check above, and refuses signs and spaces.
    auto digits = [&](std::size_t from, std::size_t n) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = from; i < from + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const auto y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    const DayNumber day = day_number({*y, *m, *d});
    // 31 February and the like come back as another date: not a day.
    const CivilDate back = civil_date(day);
    if (back.month != *m || back.day != *d) return std::nullopt;
    return day;
}

std::string short_day_text(DayNumber day) {
    static constexpr std::array<const char*, 12> MONTHS = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const CivilDate d = civil_date(day);
    return std::to_string(d.day) + " " + MONTHS[static_cast<std::size_t>(d.month - 1)];
}

}  // namespace tumbra
