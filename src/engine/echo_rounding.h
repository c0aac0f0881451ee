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

// An amount of money worked out from decimal figures (a price times a rate): rounded as
// RoundAsEchoed rounds it, except that a value within `slack` of a half of the last decimal
// shown is taken as that half, which rounds away from zero as the echo rounds a half. The
// decimal figures themselves are binary approximations, so without the slack 25 % of 5414.06
// (1353.515) would come out below its half and round down.
bool RoundAsEchoedAmount(const EchoRounding& rounding, long double x, long double slack,
                         double& rounded);

}  // namespace engine
