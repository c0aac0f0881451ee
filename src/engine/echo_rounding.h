// Rounding a result as the echo shows it: the value that FormatFixed writes in the fixed
// display, read back. The schedules round each of their amounts so, which is what makes
// their rows add up to the cent.
#pragma once

#include <cstdint>

namespace engine {

struct EchoRounding {
    bool Round = true;        // fixed display; in scientific display nothing is rounded
    std::uint8_t Width = 12;  // the fixed display's width, which decides its fall-back
    std::uint8_t Decimals = 2;
};

// The rounding of the display format in state::Calc.
EchoRounding CurrentEchoRounding();

// x as the echo shows it in fixed display and reads back: FormatFixed, then TextToReal, with
// the rounding's width and decimals; x itself when Round is false. False when the value has
// no finite double form.
bool RoundAsEchoed(const EchoRounding& rounding, double x, double& rounded);

// How a run of amounts of money worked out from decimal figures (a price times a rate) is
// rounded: as RoundAsEchoed rounds them, except that a value within `Slack` of a half of the
// last decimal shown is taken as that half, which rounds away from zero as the echo rounds a
// half. The decimal figures themselves are binary approximations, so without the slack 25 %
// of 5414.06 (1353.515) would come out below its half and round down. Prepared once for the
// run: amounts between Low and High are rounded without the echo's decade estimate.
struct AmountRounding {
    EchoRounding Echo;
    double Slack = 0.0;
    int Decimals = 0;  // what the fixed echo shows from Low to High
    double Low = 0.0, High = 0.0;
};

AmountRounding PrepareAmountRounding(const EchoRounding& echo, double slack);

// The rounding of an amount that the fixed echo surely shows with rounding.Decimals decimals
// (Low <= |x| <= High) in doubles, which is quicker than extended precision and exact enough:
// the scaled value is off by at most two units in its last place (2^-52 of it), and outside
// the slack x lies on the same side of the half as the double the echo would round when the
// slack is wider than that and than the echo's 18 digits (1e-17 of it). False, with nothing
// rounded, when those bounds do not hold. Inline, since a schedule rounds an amount a year.
inline bool RoundSurelyFixedAmount(const AmountRounding& rounding, double x, double& rounded) {
    constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000};
    constexpr double kExactIntegers = 2251799813685248.0;  // 2^51
    constexpr double kShift = 4503599627370496.0;          // 2^52
    double magnitude = x < 0 ? -x : x;
    if (!(magnitude >= rounding.Low && magnitude <= rounding.High) || rounding.Decimals < 0 ||
        rounding.Decimals > 4) {
        return false;
    }
    double scale = kPowersOfTen[rounding.Decimals];
    double scaled = magnitude * scale;
    double slack = rounding.Slack * scale;
    if (!(scaled < kExactIntegers) || !(slack >= 5e-16 * scaled)) return false;
    // Adding and taking away 2^52 leaves the nearest whole number, without a call to floor.
    double nearest = (scaled + kShift) - kShift;
    double whole = nearest > scaled ? nearest - 1 : nearest;
    double fraction = scaled - whole;
    double n =
        (fraction - 0.5 <= slack && 0.5 - fraction <= slack) || fraction > 0.5 ? whole + 1 : whole;
    rounded = x < 0 ? -(n / scale) : n / scale;
    return true;
}

// The same for any amount, through the echo's own decade estimate or its text where needed.
bool RoundAsEchoedAmountSlowly(const AmountRounding& rounding, long double x, double& rounded);

// One amount of the run; false when it has no finite double form.
inline bool RoundAsEchoedAmount(const AmountRounding& rounding, long double x, double& rounded) {
    return (rounding.Echo.Round &&
            RoundSurelyFixedAmount(rounding, static_cast<double>(x), rounded)) ||
           RoundAsEchoedAmountSlowly(rounding, x, rounded);
}

}  // namespace engine
