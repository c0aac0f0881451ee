// Raising to a power through exp(y ln x) in extended precision, so that small whole powers
// such as 2^10 and 10^-2 round to the exact double.
#include <cmath>

#include "numeric/elementary.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace numeric {

namespace {

constexpr double kTiny = 1e-300;
// Whole exponents of a negative base take their sign from a 32-bit parity, so they must
// stay strictly inside the int32 range.
constexpr double kExponentBound = 2147483647.0;

}  // namespace

bool IsInteger(double y) {
    return std::fabs(y - state::Int(y)) < kTiny && std::fabs(y) < kExponentBound;
}

std::int8_t ParitySign(std::int32_t n) {
    return (n & 1) != 0 ? -1 : 1;
}

double Power(double x, double y) {
    if (std::fabs(x) < kTiny) return 0.0;
    if (std::fabs(y) < kTiny) return 1.0;
    const long double ey = y;
    if (x > 0.0) return static_cast<double>(std::exp(ey * std::log(static_cast<long double>(x))));
    if (x < 0.0 && IsInteger(y)) {
        // The magnitude comes from y itself; only the sign needs the whole number.
        const long double magnitude = std::exp(ey * std::log(-static_cast<long double>(x)));
        return static_cast<double>(ParitySign(state::Round(y)) * magnitude);
    }
    // This message stands on a line of its own and does not stop the line: the 0.0 is an
    // ordinary result. It is still a failure of the line, which a batch run reports.
    platform::WriteText("*** power: invalid arguments ***");
    platform::WriteLineEnd();
    state::ReportLineFailure();
    return 0.0;
}

bool RealPower(double x, double y, double& out) {
    if (x < 0.0 && !IsInteger(y)) return false;
    double p = Power(x, y);
    if (!std::isfinite(p)) return false;
    out = p;
    return true;
}

}  // namespace numeric
