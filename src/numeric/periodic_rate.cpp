// The periodic rate is computed in 80-bit extended precision and kept as a double; a base
// with no real power and a result beyond the double range are refused before they reach a
// register.
#include "numeric/periodic_rate.h"

#include <cfloat>
#include <cmath>

#include "numeric/elementary.h"

namespace numeric {

namespace {

using Extended = long double;

bool Keep(Extended v, double& out) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<Extended>(DBL_MAX)) return false;
    out = static_cast<double>(v);
    return true;
}

}  // namespace

bool PeriodicRate(double nominalPercent, const state::WorksheetSettingsRecord& settings,
                  double& rate) {
    Extended i = static_cast<Extended>(nominalPercent) / 100;
    if (!std::isfinite(i)) return false;
    // No interest is no interest whatever the frequencies say.
    if (i == 0) {
        rate = 0.0;
        return true;
    }
    if (settings.PF == 0) return false;
    if (settings.CompoundingMode != 1) return Keep(std::exp(i / settings.PF) - 1, rate);
    if (settings.CF == 0) return false;
    double periods = static_cast<double>(settings.CF) / settings.PF;
    double base = static_cast<double>(1 + i / settings.CF);
    // A non-integral power of a negative base has no real value; Power would write its
    // message over whatever screen is open.
    if (base < 0 && !IsInteger(periods)) return false;
    double p = Power(base, periods);
    if (!std::isfinite(p)) return false;
    return Keep(static_cast<Extended>(p) - 1, rate);
}

}  // namespace numeric
