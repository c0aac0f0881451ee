// Tangent and the inverse sine and cosine. Every intermediate is a long double (64-bit
// significand); a result is rounded to double once, on return.
#include <cmath>

#include "numeric/elementary.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace numeric {

namespace {

// The extended value nearest to pi/2. It rounds to the double 1.5707963267948966, and the
// gap between the two is why ArcCos(1) is not 0.
constexpr long double kHalfPi = 1.5707963267948966192313216916397514L;

// The caller keeps its operand when ErrorFlag is set, so the value returned with this is
// never used.
double DomainError() {
    state::Calc.ErrorFlag = true;
    platform::WriteText("Data error: ");
    return 0.0;
}

}  // namespace

double Tan(double x) {
    // The cosine of a finite double is never exactly zero, so near pi/2 this yields a huge
    // quotient rather than an error.
    const double c = static_cast<double>(std::cos(static_cast<long double>(x)));
    if (c == 0.0) return DomainError();
    return static_cast<double>(std::sin(static_cast<long double>(x)) / c);
}

double ArcSin(double x) {
    if (std::fabs(x) < 1.0) {
        const long double e = x;
        return static_cast<double>(std::atan(e / std::sqrt(1.0L - e * e)));
    }
    if (x == 1.0) return static_cast<double>(kHalfPi);
    if (x == -1.0) return static_cast<double>(-kHalfPi);
    return DomainError();
}

double ArcCos(double x) {
    // The arcsine enters as the double it was returned as, pi/2 as the extended constant.
    return static_cast<double>(kHalfPi - static_cast<long double>(ArcSin(x)));
}

}  // namespace numeric
