// The fit-or-fall-back rule of fixed mode: a value whose integer digits would not fit the
// field, or whose first digit lies beyond the decimals shown, is shown scientific instead.
#include <cmath>
#include <string>

#include "display/number_format.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace display {

namespace {

constexpr int kMinFieldWidth = 8;
constexpr int kMaxFieldWidth = 80;
constexpr int kEchoWidth = 23;  // scientific echo: 15 significant digits
// The base-10 logarithm is taken with this ten-digit divisor, not ln 10 to full precision,
// so the fit test agrees with LOG to the last digit.
constexpr long double kLn10Approximation = 2.302585093L;

// The rounded base-10 logarithm of |x|: only a rough count of integer digits minus one,
// which is why 316227767 (log10 just above 8.5) already counts as nine digits.
double DecadeEstimate(double x) {
    if (x == 0.0) return 0.0;
    double quotient =
        static_cast<double>(std::log(std::fabs(static_cast<long double>(x))) / kLn10Approximation);
    return state::RoundHalfEven(quotient);
}

int FieldWidth(std::uint8_t width) {
    return width < kMinFieldWidth   ? kMinFieldWidth
           : width > kMaxFieldWidth ? kMaxFieldWidth
                                    : width;
}

}  // namespace

bool FixedDecimals(double x, std::uint8_t width, std::uint8_t decimals, int& shown) {
    int w = FieldWidth(width);
    int d = decimals > w - 3 ? w - 3 : decimals;
    int room = w - d - 1;
    if (x < 0.0) --room;
    double e = DecadeEstimate(x);
    shown = d;
    // Comparisons on the double estimate: an infinite one needs no conversion to fall back.
    return !(e < -d || e >= room);
}

void SurelyFixedRange(std::uint8_t width, std::uint8_t decimals, int& shown, long double& low,
                      long double& high) {
    int w = FieldWidth(width);
    int d = decimals > w - 3 ? w - 3 : decimals;
    int room = w - d - 2;  // for a negative value, one column less
    constexpr long double kMargin = 0.01L;
    shown = d;
    // The decade estimate rounds log10|x| to the nearest whole number, which must lie in
    // -d .. room - 1.
    low = std::exp(kLn10Approximation * (-d - 0.5L + kMargin));
    high = std::exp(kLn10Approximation * (room - 0.5L - kMargin));
}

std::string FormatFixed(double x, std::uint8_t width, std::uint8_t decimals) {
    int w = FieldWidth(width);
    int d = 0;
    if (!FixedDecimals(x, width, decimals, d)) {
        return RealToText(x, static_cast<std::int16_t>(w), -1);
    }
    return RealToText(x, static_cast<std::int16_t>(w), static_cast<std::int16_t>(d));
}

void WriteFixed(double x, std::uint8_t width, std::uint8_t decimals) {
    platform::WriteText(FormatFixed(x, width, decimals));
}

std::string EchoText(double x) {
    const state::DisplayFormatRecord& format = state::Calc.DisplayFormat;
    if (format.FixedMode) return FormatFixed(x, format.Width, format.Decimals);
    return RealToText(x, kEchoWidth, -1);
}

void WriteValue(double x) {
    platform::WriteText(EchoText(x));
}

}  // namespace display
