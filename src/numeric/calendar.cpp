// Packed dates YYYY.MMDD and Julian Day Numbers (day 0 is 1 January of year -4713, Julian).
// Dates before 15 October 1582 are Julian, later ones Gregorian; the day numbers run on
// across the switch. Years have no 0: the year before 1 is -1.
//
// Each named quantity is stored as a double and each expression is evaluated in extended
// precision, with the decimal constants as their nearest extended values. Everything stays
// floating-point, so no input can overflow an integer conversion.
#include "numeric/calendar.h"

#include <cmath>

#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace numeric {

namespace {

using Ext = long double;

constexpr Ext kMonthDays = 30.6001L;  // the .0001 keeps whole months off the truncation edge
constexpr Ext kYearDays = 365.25L;
constexpr Ext kCenturyDays = 36524.25L;
// day + 31 * (month + 12 * year) of 15 October 1582, the first Gregorian day.
constexpr Ext kGregorianStartKey = 588829.0L;
constexpr double kGregorianStartJdn = 2299161.0;

double Int(Ext v) {
    return static_cast<double>(std::trunc(v));
}

}  // namespace

double JulianDayNumber(double month, double day, double year) {
    if (year == 0.0) {
        state::Calc.ErrorFlag = true;
        platform::WriteText("Invalid year: ");
        return 0.0;
    }
    if (year < 0.0) year = year + 1.0;
    double jy = year;
    double jm = static_cast<double>(Ext{month} + 1);
    if (month <= 2.0) {
        jy = static_cast<double>(Ext{year} - 1);
        jm = static_cast<double>(Ext{month} + 13);
    }
    double jd =
        static_cast<double>(Ext{Int(kMonthDays * jm)} + Int(kYearDays * jy) + day + 1720995.0L);
    if (Ext{day} + 31 * (Ext{month} + 12 * Ext{year}) >= kGregorianStartKey) {
        const double ja = Int(0.01L * jy);
        jd = static_cast<double>(Ext{jd} + 2 - ja + Int(0.25L * ja));
    }
    return jd;
}

void CalendarDate(double jdn, double& month, double& day, double& year) {
    double a = jdn;
    if (jdn >= kGregorianStartJdn) {
        const double alpha = Int(((Ext{jdn} - 1867216) - 0.25L) / kCenturyDays);
        a = static_cast<double>(Ext{jdn} + 1 + alpha - Int(0.25L * alpha));
    }
    const double b = static_cast<double>(Ext{a} + 1524);
    const double c = Int(6680 + ((Ext{b} - 2439870) - 122.1L) / kYearDays);
    const double d = static_cast<double>(365 * Ext{c} + Int(0.25L * c));
    const double e = Int((Ext{b} - d) / kMonthDays);
    day = static_cast<double>((Ext{b} - d) - Int(kMonthDays * e));
    month = e - 1.0;
    if (month > 12.0) month = month - 12.0;
    year = c - 4715.0;
    if (month > 2.0) year = year - 1.0;
    if (year <= 0.0) year = year - 1.0;
}

double DateToJdn(double packed) {
    const double year = state::Int(packed);
    const double t = static_cast<double>(100.0L * state::Frac(packed));
    const double month = state::Int(t);
    // The day is rounded because MMDD is rarely exact in binary; the month cannot be, or
    // a day of 50 and more would move it on.
    const double day = static_cast<double>(std::nearbyint(100.0L * state::Frac(t)));
    const double jdn = JulianDayNumber(month, day, year);
    return year == 0.0 ? packed : jdn;
}

double JdnToDate(double jdn) {
    double month = 0.0;
    double day = 0.0;
    double year = 0.0;
    CalendarDate(jdn, month, day, year);
    return static_cast<double>(Ext{year} + (Ext{month} + Ext{day} / 100) / 100);
}

}  // namespace numeric
