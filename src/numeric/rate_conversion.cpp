// Rate conversions run on logarithms of growth in extended precision (log1p and expm1), so
// small rates and many compounding periods lose nothing to 1 + tiny.
#include "numeric/rate_conversion.h"

#include <cmath>

#include "state/rounding.h"

namespace numeric {

namespace {

using Extended = long double;

// Fractional counts such as 0.5 pass; NaN and infinity do not.
bool ValidPeriods(double periods) {
    return std::isfinite(periods) && periods > 0;
}

}  // namespace

bool EffectiveRate(double nominalPercent, double periods, double& effectivePercent) {
    if (!ValidPeriods(periods) || !std::isfinite(nominalPercent)) return false;
    const Extended perPeriod = static_cast<Extended>(nominalPercent) / 100 / periods;
    // At exactly -1, as with -1200 percent over 12 periods, log1p would be minus infinity; the
    // negated test also refuses NaN.
    if (!(perPeriod > -1)) return false;
    // 12 percent over 12 periods: 12 log1p(0.01) is about 0.119404, and expm1 of that gives about
    // 12.6825 percent.
    return state::KeepAsDouble(100 * std::expm1(periods * std::log1p(perPeriod)), effectivePercent);
}

bool NominalRate(double effectivePercent, double periods, double& nominalPercent) {
    if (!ValidPeriods(periods) || !std::isfinite(effectivePercent) || !(effectivePercent > -100)) {
        return false;
    }
    const Extended growth = std::log1p(static_cast<Extended>(effectivePercent) / 100);
    // Undoes EffectiveRate: 12.6825 percent over 12 periods has growth 0.119404, a twelfth of it
    // gives 0.01 per period, hence 12 percent.
    return state::KeepAsDouble(100 * periods * std::expm1(growth / periods), nominalPercent);
}

bool ContinuousEffectiveRate(double nominalPercent, double& effectivePercent) {
    if (!std::isfinite(nominalPercent)) return false;
    return state::KeepAsDouble(100 * std::expm1(static_cast<Extended>(nominalPercent) / 100),
                               effectivePercent);
}

bool PercentChange(double a, double b, double& percent) {
    if (a == 0) return false;
    // Division is by a with its sign, so going from -50 up to -25 gives -50 percent. Widening b
    // first makes the subtraction run in extended precision.
    return state::KeepAsDouble(100 * (static_cast<Extended>(b) - a) / a, percent);
}

bool PercentOfTotal(double a, double b, double& percent) {
    if (a == 0) return false;
    return state::KeepAsDouble(100 * static_cast<Extended>(b) / a, percent);
}

}  // namespace numeric
