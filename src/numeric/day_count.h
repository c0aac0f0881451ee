// Day counts between packed dates YYYY.MMDD: the actual days and the days on the 30/360
// basis, and the calendar dates of a packed date checked to be one.
#pragma once

#include <cstdint>

namespace numeric {

struct CalendarDay {
    std::int32_t Year, Month, Day;
};

// The days of month 1..12 of a year in the calendar of that year: Julian leap years before
// 1582, Gregorian ones after it (October 1582 still counts 31 here, its lost days aside).
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// The year, month and day of a packed date when it names a day that exists: a year from 1 to
// 9999, four decimals at the most, a month and a day of that month in the calendar in force
// (so 1582.1010, in the days skipped by the switch to the Gregorian calendar, is none). False,
// with `day` left alone, otherwise.
bool ReadCalendarDay(double packed, CalendarDay& day);

// The day number of a calendar day that exists, as DateToJdn gives it.
double DayNumber(const CalendarDay& day);

// The actual days from `from` to `to`, negative when `to` is earlier; false for a date that
// is none.
bool ActualDays(double from, double to, double& days);

// 360 (Y2 - Y1) + 30 (M2 - M1) + (D2 - D1), where a D1 of 31 counts as 30, and a D2 of 31
// counts as 30 when D1 (so changed) is 30.
std::int32_t Days360(const CalendarDay& from, const CalendarDay& to);
// Days360 of two packed dates; false for a date that is none.
bool Days360(double from, double to, double& days);

}  // namespace numeric
