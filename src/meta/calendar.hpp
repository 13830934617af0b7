#pragma once
// Days of the calendar (UTC), counted from 1 January 1970, and their texts. The profile keeps
// dates as "2027-01-03"; the title menu shows them as "3 JAN".
//   day_text(20821)          -> "2027-01-03"
//   read_day("2027-01-03")   -> 20821
//   short_day_text(20821)    -> "3 JAN"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

// A day of the calendar; NO_DAY when the machine could not tell the date.
using DayNumber = std::int64_t;
inline constexpr DayNumber NO_DAY = -1;

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

CivilDate civil_date(DayNumber day);
DayNumber day_number(const CivilDate& date);

// "YYYY-MM-DD"; "" for NO_DAY.
std::string day_text(DayNumber day);
// The day a "YYYY-MM-DD" text names; none for any other text.
std::optional<DayNumber> read_day(std::string_view text);
// "3 JAN".
std::string short_day_text(DayNumber day);

}  // namespace tumbra
