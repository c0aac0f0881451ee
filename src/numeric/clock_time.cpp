// Clock times packed as HH.MMSSCC (whole hours, then minutes, seconds and hundredths of a
// second as two decimals each) and decimal hours HH.ffff.
#include <cmath>
#include <cstdint>

#include "numeric/calendar.h"
#include "state/rounding.h"

namespace numeric {

namespace {

using Ext = long double;

// Hundredths of a second are the finest digits a packed time has: six decimals.
constexpr Ext kDecimalsScale = 1e6L;

}  // namespace

double HoursToHms(double hours) {
    double m = static_cast<double>(60.0L * state::Frac(hours));
    std::int32_t mm = state::Trunc(m);
    m = static_cast<double>(60.0L * state::Frac(m));
    std::int32_t ss = state::Trunc(m);
    // Halves to even, like every rounding here.
    std::int32_t cc = state::Round(static_cast<double>(std::nearbyint(100.0L * state::Frac(m))));
    // A negative time has no part above zero, so none of these carries applies to it.
    if (cc >= 100) {
        cc -= 100;
        ++ss;
    }
    if (ss >= 60) {
        ss -= 60;
        ++mm;
    }
    if (mm >= 60) {
        mm -= 60;
        hours = hours + 1.0;
    }
    return static_cast<double>(Ext{state::Int(hours)} +
                               (mm + (ss + static_cast<Ext>(cc) / 100) / 100) / 100);
}

double HmsToHours(double hms) {
    if (!std::isfinite(hms)) return hms;
    // The digit groups are read from the magnitude and all take the sign of the time.
    const double magnitude = std::fabs(hms);
    // Whole hours stay a double, so that times beyond the 32-bit range still read sanely.
    double hours = state::Int(magnitude);
    // Reading the fraction as a whole number of millionths gives exactly the digits the
    // time was written with, also where its double lies just below them (1.2, 3.07).
    Ext millionths = std::nearbyint(kDecimalsScale * state::Frac(magnitude));
    if (millionths >= kDecimalsScale) {
        // 1.9999999 reads as 2.000000.
        hours = hours + 1.0;
        millionths = 0;
    }
    const std::int32_t digits = state::Trunc(static_cast<double>(millionths));
    const std::int32_t mm = digits / 10000;
    const Ext seconds = static_cast<Ext>(digits % 10000) / 100;  // SS.CC
    const double result = static_cast<double>(Ext{hours} + (mm + seconds / 60) / 60);
    return std::signbit(hms) ? -result : result;
}

}  // namespace numeric
