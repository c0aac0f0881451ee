// Factorials, combinations and permutations, computed on exact whole numbers and rounded to
// double once, so that each result is the double nearest the exact count and no
// intermediate overflows while the count itself fits.
#pragma once

namespace numeric {

// n! for a whole n from 0 to 170 into `out`; false, `out` left alone, for any other n.
bool Factorial(double n, double& out);
// The binomial coefficient C(n, r) for whole 0 <= r <= n into `out`; false, `out` left
// alone, for other operands and for a count beyond the double range.
bool Combinations(double n, double r, double& out);
// The permutations n! / (n - r)! for whole 0 <= r <= n, as Combinations.
bool Permutations(double n, double r, double& out);

}  // namespace numeric
