// Day counts. A packed date is read as DateToJdn reads it and taken for a date only when the
// day number leads back to the same year, month and day, so a count never runs over a day
// the calendar does not have (30 February, the days lost in October 1582).
#include "numeric/day_count.h"

#include <cmath>

#include "numeric/calendar.h"
#include "state/rounding.h"

namespace numeric {

namespace {

// Beyond four decimals a packed date holds more than a day; the binary fraction of a
// four-decimal date stays within this of a whole day (times 10^4) for every year to 9999.
constexpr long double kDayTolerance = 1e-6L;

}  // namespace

bool ReadCalendarDay(double packed, CalendarDay& day) {
    if (!std::isfinite(packed) || !(packed >= 1.0) || !(packed < 10000.0)) return false;
    const double year = state::Int(packed);
    const long double hundredths = 100.0L * state::Frac(packed);
    const long double month = std::trunc(hundredths);
    const long double dayPart = 100.0L * (hundredths - month);
    const long double dayOfMonth = std::nearbyint(dayPart);
    if (std::fabs(dayPart - dayOfMonth) > kDayTolerance) return false;
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31) return false;
    double m = 0, d = 0, y = 0;
    CalendarDate(JulianDayNumber(static_cast<double>(month), static_cast<double>(dayOfMonth), year),
                 m, d, y);
    if (m != static_cast<double>(month) || d != static_cast<double>(dayOfMonth) || y != year) {
        return false;
    }
    day = {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
           static_cast<std::int32_t>(dayOfMonth)};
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
