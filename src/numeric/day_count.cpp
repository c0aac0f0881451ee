// Day counts. A packed date is read as DateToJdn reads it and taken for a date only when the
// calendar in force in its year has that day, so a count never runs over a day there is not
// (30 February, the days lost in October 1582).
#include "numeric/day_count.h"

#include <cmath>
#include <cstdint>

#include "numeric/calendar.h"
#include "state/rounding.h"

namespace numeric {

namespace {

// Beyond four decimals a packed date holds more than a day; the binary fraction of a
// four-decimal date stays within this of a whole day (times 10^4) for every year to 9999.
constexpr long double kDayTolerance = 1e-6L;

constexpr std::int32_t kSwitchYear = 1582;

}  // namespace

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = year % 4 == 0 && (year < kSwitchYear || year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ReadCalendarDay(double packed, CalendarDay& day) {
    if (!std::isfinite(packed) || !(packed >= 1.0) || !(packed < 10000.0)) return false;
    const double year = state::Int(packed);
    const long double hundredths = 100.0L * state::Frac(packed);
    const long double month = std::trunc(hundredths);
    const long double dayPart = 100.0L * (hundredths - month);
    const long double dayOfMonth = std::nearbyint(dayPart);
    if (std::fabs(dayPart - dayOfMonth) > kDayTolerance) return false;
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31) return false;
    const auto y = static_cast<std::int32_t>(year);
    const auto m = static_cast<std::int32_t>(month);
    const auto d = static_cast<std::int32_t>(dayOfMonth);
    if (y == kSwitchYear) {
        // The year of the switch is left to the calendar: a day that exists leads back to
        // itself through its day number.
        double backMonth = 0, backDay = 0, backYear = 0;
        CalendarDate(JulianDayNumber(m, d, year), backMonth, backDay, backYear);
        if (backMonth != m || backDay != d || backYear != year) return false;
    } else if (d > DaysInMonth(y, m)) {
        return false;
    }
    day = {y, m, d};
    return true;
}

double DayNumber(const CalendarDay& day) {
    return JulianDayNumber(day.Month, day.Day, day.Year);
}

bool ActualDays(double from, double to, double& days) {
    CalendarDay a{}, b{};
    if (!ReadCalendarDay(from, a) || !ReadCalendarDay(to, b)) return false;
    days = DayNumber(b) - DayNumber(a);
    return true;
}

std::int32_t Days360(const CalendarDay& from, const CalendarDay& to) {
    std::int32_t d1 = from.Day == 31 ? 30 : from.Day;
    std::int32_t d2 = to.Day == 31 && d1 == 30 ? 30 : to.Day;
    return 360 * (to.Year - from.Year) + 30 * (to.Month - from.Month) + (d2 - d1);
}

bool Days360(double from, double to, double& days) {
    CalendarDay a{}, b{};
    if (!ReadCalendarDay(from, a) || !ReadCalendarDay(to, b)) return false;
    days = Days360(a, b);
    return true;
}

}  // namespace numeric
