// Counting on exact whole numbers. Each step keeps the count whole: C(n, i) is
// C(n, i - 1) * (n - i + 1) / i, the division exact. The counts only grow along the way
// (C(n, i) for i <= n / 2, and a product of factors of at least 2 but the last), so once one
// passes the double range the result will too, and the loop stops there: it never takes more
// than about 1100 steps, whatever n and r are.
#include "numeric/counting.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "numeric/whole_number.h"
#include "state/rounding.h"

namespace numeric {

namespace {

// Past this many bits no count is below DBL_MAX (2^1024), with room for one more factor.
constexpr int kCountBits = 1100;

bool WholeOperands(double n, double r) {
    return state::IsWholeIn(n, 0.0, DBL_MAX) && state::IsWholeIn(r, 0.0, n);
}

// i - 1 as a digit; i stays far below 2^32 by the bound on the steps.
std::uint32_t StepsBefore(std::uint64_t i) {
    return static_cast<std::uint32_t>(i - 1);
}

}  // namespace

bool Factorial(double n, double& out) {
    return state::IsWholeIn(n, 0.0, 170.0) && Permutations(n, n, out);
}

bool Combinations(double n, double r, double& out) {
    if (!WholeOperands(n, r)) return false;
    // C(n, r) = C(n, n - r); n - r is exact when it is the smaller of the two.
    const double k = std::min(r, n - r);
    const WholeNumber whole = WholeFromDouble(n);
    WholeNumber count = WholeFromDouble(1.0);
    for (std::uint64_t i = 1; static_cast<double>(i) <= k; ++i) {
        count = Times(count, MinusSmall(whole, StepsBefore(i)));
        DivideExactly(count, static_cast<std::uint32_t>(i));
        if (BitLength(count) > kCountBits) return false;
    }
    return NearestDouble(count, out);
}

bool Permutations(double n, double r, double& out) {
    if (!WholeOperands(n, r)) return false;
    const WholeNumber whole = WholeFromDouble(n);
    WholeNumber count = WholeFromDouble(1.0);
    for (std::uint64_t i = 1; static_cast<double>(i) <= r; ++i) {
        count = Times(count, MinusSmall(whole, StepsBefore(i)));
        if (BitLength(count) > kCountBits) return false;
    }
    return NearestDouble(count, out);
}

}  // namespace numeric
