// The display format words SCI and FIX. FIX reads its argument as width.decimals: the integer
// part is the width, ten times the fractional part, rounded with halves to even, the number
// of decimals. Both are kept modulo 256, as the unsigned bytes the format is stored in.
#include <cmath>
#include <cstdint>

#include "engine/words.h"
#include "state/calc_state.h"
#include "state/rounding.h"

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
    state::Calc.DisplayFormat.FixedMode = false;
}

void FixedFormat() {
    state::Calc.DisplayFormat.FixedMode = true;  // before the pop, so an empty stack still switches
    double x = state::PopValue();
    state::Calc.DisplayFormat.Width = Modulo256(state::Int(x));
    // Ten times the fraction is exact in extended precision, so only a true half rounds to
    // even: 12.2, held just below 12.2, still gives 2.
    long double tenths = 10.0L * state::Frac(x);
    state::Calc.DisplayFormat.Decimals = Modulo256(static_cast<double>(std::nearbyint(tenths)));
}

}  // namespace engine
