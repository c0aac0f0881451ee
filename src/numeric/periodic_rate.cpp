// The periodic rate is computed in 80-bit extended precision and kept as a double; a base
// with no real power and a result beyond the double range are refused before they reach a
// register.
#include "numeric/periodic_rate.h"

#include <cmath>

#include "numeric/elementary.h"
#include "state/rounding.h"

namespace numeric {

namespace {

using Extended = long double;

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
    if (settings.CompoundingMode != 1) {
        return state::KeepAsDouble(std::exp(i / settings.PF) - 1, rate);
    }
    if (settings.CF == 0) return false;
    double periods = static_cast<double>(settings.CF) / settings.PF;
    double p = 0;
    if (!RealPower(static_cast<double>(1 + i / settings.CF), periods, p)) return false;
    return state::KeepAsDouble(static_cast<Extended>(p) - 1, rate);
}

}  // namespace numeric
