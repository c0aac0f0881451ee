// Factorials, combinations and permutations against exact integers: every result is the
// double nearest the exact count, bit for bit, up to the edge of the double range, and
// everything beyond it or outside the whole numbers is refused.
#include "numeric/counting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

#include "exact_factorials.h"
#include "numeric/whole_number.h"
#include "numeric_expect.h"

namespace {

using numeric_test::Significant;

TEST(Counting, EveryFactorialIsTheDoubleNearestTheExactInteger) {
    for (int n = 0; n <= 170; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        // strtod rounds the exact decimal correctly.
        const double nearest = std::strtod(numeric_test::kExactFactorials[n], nullptr);
        double factorial = 0.0;
        ASSERT_TRUE(numeric::Factorial(n, factorial));
        EXPECT_EQ(factorial, nearest);
    }
}

TEST(Counting, FactorialsOfAnythingButWholeNumbersUpTo170AreRefused) {
    for (double n : {171.0, 1000.0, -1.0, 2.5, -0.5, 1e300, DBL_MAX, -DBL_MAX}) {
        SCOPED_TRACE(Significant(n, 17));
        double out = 7.0;
        EXPECT_FALSE(numeric::Factorial(n, out));
        EXPECT_EQ(out, 7.0) << "left alone";
    }
    double zero = 7.0;
    EXPECT_TRUE(numeric::Factorial(-0.0, zero));
    EXPECT_EQ(zero, 1.0);
}

struct CountCase {
    double n, r, combinations, permutations;  // kBeyond: refused
};

constexpr double kBeyond = -1.0;

// `count` gives `expected` exactly, or for kBeyond refuses and leaves its result alone.
void ExpectCount(bool (*count)(double, double, double&), double n, double r, double expected) {
    double out = 7.0;
    const bool counted = count(n, r, out);
    EXPECT_EQ(counted, expected != kBeyond);
    EXPECT_EQ(out, counted ? expected : 7.0);
}

// The figures are the exact counts rounded once to double.
TEST(Counting, CombinationsAndPermutationsAcrossTheRange) {
    const CountCase cases[] = {
        {0, 0, 1, 1},
        {1, 0, 1, 1},
        {1, 1, 1, 1},
        {5, 2, 10, 20},
        {52, 5, 2598960.0, 311875200.0},
        {60, 30, 1.1826458156486142e+17, 3.1370018474571624e+49},
        {100, 50, 1.008913445455642e+29, 3.068518756254966e+93},
        {1000, 500, 2.7028824094543655e+299, kBeyond},
        // Beyond 2^53 the factors n, n - 1 are no longer doubles; the count is still exact.
        {1e20, 2, 5e+39, 1e+40},
        {1e15, 20, 4.110317623311384e+281, 9.9999999999981e+299},
        {1e300, 1, 1e300, 1e300},
        {1e300, 0, 1, 1},
        {DBL_MAX, 1, DBL_MAX, DBL_MAX},
        {DBL_MAX, DBL_MAX, 1, kBeyond},
        // The edges: C(1029, 514) is the largest middle coefficient below the double range,
        // C(1030, 499) the last of its row; 170 P 170 is 170!, and 171 P 167 the last of its
        // row, as n P 2 near the square root of the largest double.
        {1029, 514, 1.429820686498904e+308, kBeyond},
        {1030, 515, kBeyond, kBeyond},
        {1030, 499, 1.7402197121066564e+308, kBeyond},
        {1030, 500, kBeyond, kBeyond},
        {1030, 531, 1.7402197121066564e+308, kBeyond},
        {170, 170, 1, 7.257415615307999e+306},
        {171, 167, 34389810.0, 5.17090862590695e+307},
        {171, 168, 818805.0, kBeyond},
        {1e6, 51, 6.438744866663558e+239, 9.987257910314711e+305},
        {1e6, 52, 1.2381570174375688e+244, kBeyond},
        {1.3e154, 2, 8.449999999999999e+307, 1.6899999999999998e+308},
        {1.4e154, 2, 9.8e+307, kBeyond},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(Significant(c.n, 17) + " " + Significant(c.r, 17));
        ExpectCount(numeric::Combinations, c.n, c.r, c.combinations);
        ExpectCount(numeric::Permutations, c.n, c.r, c.permutations);
    }
}

TEST(Counting, OperandsThatAreNotWholeWithRUpToNAreRefused) {
    const double operands[][2] = {{5, 6}, {-1, 0},  {5, -1},   {5.5, 2},       {5, 2.5}, {0, 1},
                                  {1, 2}, {-5, -2}, {5, -0.5}, {1e300, 1e301}, {2, 1e9}};
    for (const auto& o : operands) {
        SCOPED_TRACE(Significant(o[0], 17) + " " + Significant(o[1], 17));
        double out = 7.0;
        EXPECT_FALSE(numeric::Combinations(o[0], o[1], out));
        EXPECT_FALSE(numeric::Permutations(o[0], o[1], out));
        EXPECT_EQ(out, 7.0);
    }
}

// The rounding of a whole number to double: halves go to the even neighbour, anything past
// a half goes up, and a carry to 2^1024 is beyond the range.
TEST(WholeNumbers, RoundToTheNearestDoubleHalvesToEven) {
    const numeric::WholeNumber two53 = numeric::WholeFromDouble(9007199254740992.0);
    // 2^53 + 1 is a half between 2^53 and 2^53 + 2: even is 2^53. 2^53 + 3 goes up to + 4.
    numeric::WholeNumber plusOne = two53;
    plusOne.Digits[0] += 1;
    double out = 0.0;
    ASSERT_TRUE(numeric::NearestDouble(plusOne, out));
    EXPECT_EQ(out, 9007199254740992.0);
    plusOne.Digits[0] += 2;
    ASSERT_TRUE(numeric::NearestDouble(plusOne, out));
    EXPECT_EQ(out, 9007199254740996.0);
    // The largest double is (2^53 - 1) * 2^971; halfway from it to 2^1024 ties to the even
    // 2^1024, beyond the range, and one below the halfway point rounds down to it.
    const numeric::WholeNumber largest = numeric::WholeFromDouble(DBL_MAX);
    ASSERT_TRUE(numeric::NearestDouble(largest, out));
    EXPECT_EQ(out, DBL_MAX);
    numeric::WholeNumber halfway = largest;
    halfway.Digits[30] |= 1u << 10;  // bit 970
    EXPECT_FALSE(numeric::NearestDouble(halfway, out));
    numeric::WholeNumber belowHalfway = largest;
    for (int d = 0; d < 30; ++d) belowHalfway.Digits[d] = 0xFFFFFFFFu;
    belowHalfway.Digits[30] |= (1u << 10) - 1;
    ASSERT_TRUE(numeric::NearestDouble(belowHalfway, out));
    EXPECT_EQ(out, DBL_MAX);
    EXPECT_EQ(numeric::BitLength(largest), 1024);
    EXPECT_EQ(numeric::BitLength(numeric::WholeFromDouble(0.0)), 0);
}

}  // namespace
