// Whole numbers of any size for exact counting: base 2^32 digits, least significant first,
// no leading zero digits (zero has none).
#pragma once

#include <cstdint>
#include <vector>

namespace numeric {

struct WholeNumber {
    std::vector<std::uint32_t> Digits;
};

// The whole number a finite double with no fraction stands for, exactly; zero below 1.
WholeNumber WholeFromDouble(double v);
// The number of bits of `a` (0 for zero).
int BitLength(const WholeNumber& a);
// a - k, for k <= a.
WholeNumber MinusSmall(const WholeNumber& a, std::uint32_t k);
// a * b.
WholeNumber Times(const WholeNumber& a, const WholeNumber& b);
// a / k for a divisor k > 0 that divides a exactly.
void DivideExactly(WholeNumber& a, std::uint32_t k);
// The double nearest `a`, halves to even, into `out`; false when that is beyond the double
// range.
bool NearestDouble(const WholeNumber& a, double& out);

}  // namespace numeric
