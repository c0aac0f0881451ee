// The function words and the clock and calendar words.
#include <cmath>

#include "engine_fixture.h"

namespace engine_testing {
namespace {

// A missing operand is taken as 0 and goes back with the others: `5 ^` leaves {0, 5}. MOD on an
// empty stack reports two underflows and then a data error for the zero divisor, yet beeps once.
// MOD drops fractions first, so 7.9 3.9 becomes 7 mod 3 = 1, and a divisor of 0.5 counts as 0. HMS
// packs minutes behind the point: 1.5 hours is 1.30. Dates are packed as year.MMDD, so the echo of
// 2000.0101 at two decimals shows only 2000.01 while the stack keeps the day.
const LineCase kFunctionCases[] = {
    // Power.
    {"PowerExact", {"2 10 ^"}, {"     1024.00"}, 0, {1024}},
    {"PowerOfNegativeBase", {"-8 3 ^"}, {"     -512.00"}, 0, {-512}},
    {"PowerRefusedGoesOn",
     {"-8 0.5 ^ 1 +"},
     {"*** power: invalid arguments ***", "        1.00"},
     0,
     {1}},
    {"PowerRefusedEchoesZero",
     {"-8 0.5 ^"},
     {"*** power: invalid arguments ***", "        0.00"},
     0,
     {0}},
    {"PowerWithOneOperand", {"5 ^"}, {"RPN Stack underflow: 5 ^_"}, 1, {0, 5}},
    {"PowerOverflows", {"10 400 ^"}, {"Data error: 10 400 ^_"}, 1, {10, 400}},
    // Trigonometry, in radians.
    {"SineOfNinetyRadians", {"90 SIN"}, {"        0.89"}, 0, {std::sin(90.0)}},
    {"SineOfHalfPi", {"PI 2 / SIN"}, {"        1.00"}, 0, {1}},
    {"CosineAndArcTangent", {"0 COS 1 ATAN"}, {"        0.79"}, 0, {1, std::atan(1.0)}},
    {"TangentOfZero", {"0 TAN"}, {"        0.00"}, 0, {0}},
    {"ArcSineOutOfDomain", {"2 ASIN"}, {"Data error: 2 ASIN_"}, 1, {2}},
    {"ArcSineOfOne", {"1 ASIN"}, {"        1.57"}, 0, {1.5707963267948966}},
    {"ArcCosineOutOfDomain", {"-2 ACOS"}, {"Data error: -2 ACOS_"}, 1, {-2}},
    // Logarithms and exponential.
    {"LnOfZero", {"0 LN"}, {"Data error: 0 LN_"}, 1, {0}},
    {"LogOfNegative", {"-5 LOG"}, {"Data error: -5 LOG_"}, 1, {-5}},
    {"LogDivisorShows",
     {"10 LOG 1000 LOG"},
     {"        3.00"},
     0,
     {0.9999999999974141, 2.999999999992242}},
    {"Exp", {"1 EXP"}, {"        2.72"}, 0, {2.718281828459045}},
    {"ExpOverflows", {"1000 EXP"}, {"Data error: 1000 EXP_"}, 1, {1000}},
    // Parts, square, root, sign.
    {"SquareRoot", {"2 SQRT"}, {"        1.41"}, 0, {1.4142135623730951}},
    {"SquareRootOfNegative", {"-4 SQRT"}, {"Data error: -4 SQRT_"}, 1, {-4}},
    {"Square", {"-3 SQR"}, {"        9.00"}, 0, {9}},
    {"SquareOverflows", {"1E308 SQR"}, {"Data error: 1E308 SQR_"}, 1, {1e308}},
    {"IntegerAndFractionalParts",
     {"2.7 INT -2.7 INT -2.75 FRAC"},
     {"       -0.75"},
     0,
     {2, -2, -0.75}},
    {"ChangeSignOfZero", {"0 CHS"}, {"       -0.00"}, 0, {-0.0}},
    {"AbsoluteValueOfNegativeZero", {"-0 ABS"}, {"        0.00"}, 0, {0}},
    // Modulo on the integer parts, with the sign of the dividend.
    {"Modulo", {"7 3 MOD -7 3 MOD 7 -3 MOD 7.9 3.9 MOD"}, {"        1.00"}, 0, {1, -1, 1, 1}},
    {"ModuloByZeroPart", {"7 0.5 MOD"}, {"Data error: 7 0.5 MOD_"}, 1, {7, 0.5}},
    {"ModuloOnEmptyStack",
     {"MOD"},
     {"RPN Stack underflow: RPN Stack underflow: Data error: MOD_"},
     1,
     {0, 0}},
    // Clock and calendar.
    {"DateToJdn", {"2000.0101 JDN"}, {"  2451545.00"}, 0, {2451545}},
    {"JdnToDate", {"2451545 DATE"}, {"     2000.01"}, 0, {2000.0101}},
    {"HoursToHms", {"1.5 HMS"}, {"        1.30"}, 0, {1.3}},
    {"HmsToHours", {"1.3 HR"}, {"        1.50"}, 0, {1.5}},
    {"HoursBeyond32Bits", {"3E9 HR"}, {"Data error: 3E9 HR_"}, 1, {3e9}},
    {"NegativeHoursBeyond32Bits",
     {"-2147483648 HR"},
     {"Data error: -2147483648 HR_"},
     1,
     {-2147483648.0}},
    {"YearZeroKeepsThePackedDate", {"0.0101 JDN"}, {"Invalid year: 0.0101 JDN_"}, 1, {0.0101}},
    {"JdnOfHugeDateOverflows", {"1E308 JDN"}, {"Data error: 1E308 JDN_"}, 1, {1e308}},
};

// The test body is the TEST_P on LineTable in engine_fixture.cpp, which has to be linked into the
// same program. CaseName turns each Name into part of the test's name, so Names must be unique in
// the table and use only letters, digits and underscores. ExpectStack treats 0.0 and -0.0 as
// equal, so the sign of a zero is pinned by the echoed row alone.
INSTANTIATE_TEST_SUITE_P(FunctionWords, LineTable, ::testing::ValuesIn(kFunctionCases), CaseName);

}  // namespace
}  // namespace engine_testing
