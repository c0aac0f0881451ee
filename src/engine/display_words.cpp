// The display format words SCI and FIX. FIX reads its argument as width.decimals: the integer
// part is the width, ten times the fractional part, rounded with halves to even, the number
// of decimals. Both are kept modulo 256, as the unsigned bytes the format is stored in.
#include <cmath>
#include <cstdint>

#include "engine/calc_state.h"
#include "engine/rounding.h"
#include "engine/words.h"

namespace engine {

namespace {

// The non-negative remainder of a whole number modulo 256. fmod is exact for every double,
// so a width of 1e300 needs no conversion to an integer type first.
std::uint8_t Modulo256(double whole) {
    double remainder = std::fmod(whole, 256.0);
    if (remainder < 0.0) remainder += 256.0;
    return static_cast<std::uint8_t>(remainder);
}

}  // namespace

void ScientificFormat() {
    Calc.DisplayFormat.FixedMode = false;
}

void FixedFormat() {
    Calc.DisplayFormat.FixedMode = true;  // before the pop, so an empty stack still switches
    double x = PopValue();
    Calc.DisplayFormat.Width = Modulo256(Int(x));
    // Ten times the fraction is exact in extended precision, so only a true half rounds to
    // even: 12.2, held just below 12.2, still gives 2.
    long double tenths = 10.0L * Frac(x);
    Calc.DisplayFormat.Decimals = Modulo256(static_cast<double>(std::nearbyint(tenths)));
}

}  // namespace engine
