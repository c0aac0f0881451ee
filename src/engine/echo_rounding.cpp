#include "engine/echo_rounding.h"

#include <cfloat>
#include <cmath>

#include "display/number_format.h"
#include "display/number_input.h"
#include "state/calc_state.h"

namespace engine {

namespace {

// Powers of ten up to the most decimals the fast rounding handles: x * 10^d is exact in the
// 64-bit significand of an extended value while 5^d needs at most 11 bits.
constexpr int kFastDecimals = 4;
constexpr long double kPowersOfTen[kFastDecimals + 1] = {1, 10, 100, 1000, 10000};
constexpr long double kExactIntegers = 4503599627370496.0L;  // 2^52

// The decimals a fixed echo of x shows, when the fast rounding may handle it.
bool FastDecimals(const EchoRounding& rounding, double x, int& d) {
    return display::FixedDecimals(x, rounding.Width, rounding.Decimals, d) && d <= kFastDecimals;
}

// The echo's rounding without its text, where that is provably the same double: the echo
// rounds |x| to 18 significant digits (moving x * 10^d by at most 0.5e-17 of itself) and then
// half away from zero to d decimals, and reading "n / 10^d" back gives the double nearest to
// it, which is what the division of the exact n by 10^d gives. Only when the 18-digit step
// could move x * 10^d across a half does the answer depend on it; those, and every case the
// bounds do not cover, go through the text.
bool FastRounded(const EchoRounding& rounding, double x, double& rounded) {
    int d = 0;
    if (!FastDecimals(rounding, x, d)) return false;
    long double scaled = std::fabs(static_cast<long double>(x)) * kPowersOfTen[d];
    if (!(scaled < kExactIntegers)) return false;
    long double whole = std::floor(scaled);
    long double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5L) <= 1e-17L * scaled) return false;
    long double n = fraction > 0.5L ? whole + 1 : whole;
    rounded = std::copysign(static_cast<double>(n) / static_cast<double>(kPowersOfTen[d]), x);
    return true;
}

}  // namespace

EchoRounding CurrentEchoRounding() {
    const state::DisplayFormatRecord& format = state::Calc.DisplayFormat;
    return {format.FixedMode, format.Width, format.Decimals};
}

bool RoundAsEchoed(const EchoRounding& rounding, double x, double& rounded) {
    if (!std::isfinite(x)) return false;
    if (!rounding.Round) {
        rounded = x;
        return true;
    }
    if (FastRounded(rounding, x, rounded)) return true;
    return display::TextToReal(display::FormatFixed(x, rounding.Width, rounding.Decimals),
                               rounded) &&
           std::isfinite(rounded);
}

AmountRounding PrepareAmountRounding(const EchoRounding& echo, double slack) {
    AmountRounding rounding;
    rounding.Echo = echo;
    rounding.Slack = slack;
    long double low = 0, high = 0;
    display::SurelyFixedRange(echo.Width, echo.Decimals, rounding.Decimals, low, high);
    // Rounded inward, so that the doubles lie within the range.
    rounding.Low = std::nextafter(static_cast<double>(low), INFINITY);
    rounding.High = std::nextafter(static_cast<double>(high), 0.0);
    return rounding;
}

bool RoundAsEchoedAmountSlowly(const AmountRounding& rounding, long double x, double& rounded) {
    if (!std::isfinite(x) || std::fabs(x) > static_cast<long double>(DBL_MAX)) return false;
    auto near = static_cast<double>(x);
    int d = 0;
    if (!rounding.Echo.Round || !FastDecimals(rounding.Echo, near, d)) {
        return RoundAsEchoed(rounding.Echo, near, rounded);
    }
    AmountRounding sure = rounding;
    sure.Decimals = d;
    sure.Low = std::fabs(near);
    sure.High = sure.Low;
    if (RoundSurelyFixedAmount(sure, near, rounded)) return true;
    return RoundAsEchoed(rounding.Echo, near, rounded);
}

}  // namespace engine
