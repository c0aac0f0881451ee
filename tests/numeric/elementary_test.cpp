// Tangent, inverse sine and cosine, the base-10 logarithm and powers: their special cases,
// the extended-precision results and the messages on the screen.
#include "numeric/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numeric_expect.h"

namespace {

using numeric_test::ExpectFigure;
using numeric_test::kExact;
using numeric_test::NumericTest;

constexpr double kHalfPi = 1.5707963267948966;  // the double nearest pi/2
constexpr double kPi = 3.141592653589793;

struct UnaryCase {
    const char* name;
    double (*function)(double);
    double x;
    double expected;
    int digits;
};

class Elementary : public NumericTest {};

TEST_F(Elementary, FunctionsOfOneArgument) {
    const UnaryCase cases[] = {
        // The cosine of a double is never exactly 0, so pi/2 gives a huge tangent.
        {"Tan", numeric::Tan, kHalfPi, 1.633123935319537e16, kExact},
        {"Tan", numeric::Tan, -kHalfPi, -1.633123935319537e16, kExact},
        {"Tan", numeric::Tan, kPi, -1.2246467991473532e-16, kExact},
        {"Tan", numeric::Tan, 0.0, 0.0, kExact},
        {"Tan", numeric::Tan, kPi / 4, 1.0, 15},
        {"ArcSin", numeric::ArcSin, 1.0, 1.5707963267948966, kExact},
        {"ArcSin", numeric::ArcSin, -1.0, -1.5707963267948966, kExact},
        {"ArcSin", numeric::ArcSin, 0.0, 0.0, kExact},
        {"ArcSin", numeric::ArcSin, 0.5, 0.523598775598299, 15},
        {"ArcSin", numeric::ArcSin, 0.9999999999999999, 1.57079631189374, 15},
        {"ArcSin", numeric::ArcSin, -0.9999999999999999, -1.57079631189374, 15},
        // pi/2 enters once extended and once as the double ArcSin returned.
        {"ArcCos", numeric::ArcCos, 1.0, 6.1257422745431e-17, 14},
        {"ArcCos", numeric::ArcCos, -1.0, 3.141592653589793, kExact},
        {"ArcCos", numeric::ArcCos, 0.0, 1.5707963267948966, kExact},
        {"ArcCos", numeric::ArcCos, 0.5, 1.0471975511966, 14},
        // The ten-digit divisor leaves every logarithm a little short.
        {"Log10", numeric::Log10, 10.0, 0.9999999999974141, kExact},
        {"Log10", numeric::Log10, 1000.0, 2.999999999992242, kExact},
        {"Log10", numeric::Log10, 1.0, 0.0, kExact},
    };
    for (const UnaryCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + numeric_test::Significant(c.x, 17) + ")");
        Fresh();
        ExpectFigure(c.function(c.x), c.expected, c.digits);
        ExpectQuiet();
    }
}

TEST_F(Elementary, ArgumentsBeyondOneAreDataErrors) {
    const UnaryCase cases[] = {
        {"ArcSin", numeric::ArcSin, 1.0000000000000002, 0, 0},
        {"ArcSin", numeric::ArcSin, -1.0000000000000002, 0, 0},
        {"ArcSin", numeric::ArcSin, 1e300, 0, 0},
        {"ArcCos", numeric::ArcCos, 2.0, 0, 0},
        {"ArcCos", numeric::ArcCos, -1.0000000000000002, 0, 0},
    };
    for (const UnaryCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + numeric_test::Significant(c.x, 17) + ")");
        Fresh();
        c.function(c.x);
        ExpectFailure("Data error: ");
    }
}

struct PowerCase {
    double x, y, expected;
    int digits;
};

TEST_F(Elementary, PowerCases) {
    const double inf = std::numeric_limits<double>::infinity();
    const PowerCase cases[] = {
        // A base too small to tell from 0 wins over everything, a zero exponent next.
        {0, 0, 0, kExact},
        {0, -1, 0, kExact},
        {1e-301, 2, 0, kExact},
        {-1e-301, -3, 0, kExact},
        {5, 0, 1, kExact},
        {-5, 0, 1, kExact},
        {2, 1e-301, 1, kExact},
        {-2, -1e-301, 1, kExact},
        // Small whole powers come out exact.
        {2, 10, 1024, kExact},
        {10, 2, 100, kExact},
        {10, -2, 0.01, kExact},
        {-2, 3, -8, kExact},
        {-2, 2, 4, kExact},
        {-2, -3, -0.125, kExact},
        {-3, -3, -0.037037037037037035, kExact},
        {-1, 2147483646, 1, kExact},
        {2, 0.5, 1.4142135623730951, kExact},
        {1.05, 12, 1.79585632602213, 15},
        // The smallest denormal, and below it 0 without a message.
        {2, -1074, 4.9406564584124654e-324, kExact},
        {2, -1076, 0, kExact},
        {10, -400, 0, kExact},
        // Beyond the double range the value comes back as computed: infinite.
        {10, 400, inf, kExact},
        {-10, 401, -inf, kExact},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.x, 17) + " ^ " +
                     numeric_test::Significant(c.y, 17));
        Fresh();
        ExpectFigure(numeric::Power(c.x, c.y), c.expected, c.digits);
        ExpectQuiet();
    }
}

TEST_F(Elementary, NegativeBaseWithoutASmallWholeExponentIsRefusedOnALineOfItsOwn) {
    const PowerCase cases[] = {
        {-8, 1.0 / 3.0, 0, kExact},   {-2, 2.5, 0, kExact},   {-2, 2147483647, 0, kExact},
        {-2, -2147483647, 0, kExact}, {-2, 1e300, 0, kExact},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.x, 17) + " ^ " +
                     numeric_test::Significant(c.y, 17));
        Fresh();
        EXPECT_EQ(numeric::Power(c.x, c.y), 0.0);
        EXPECT_EQ(testing_support::RowTrimmed(1), "*** power: invalid arguments ***");
        EXPECT_EQ(platform::WhereX(), 1);
        EXPECT_EQ(platform::WhereY(), 2);
        // The 0.0 is an ordinary result: the line goes on, though it has failed.
        EXPECT_FALSE(state::Calc.ErrorFlag);
        EXPECT_TRUE(state::Calc.LineFailed);
    }
}

TEST(ElementaryHelpers, WholeNumbersBelowTheBoundAndTheirParity) {
    const struct {
        double y;
        bool whole;
    } wholes[] = {
        {0, true},           {3, true},           {-3, true},           {2147483646, true},
        {-2147483646, true}, {2147483647, false}, {-2147483647, false}, {2.5, false},
        {-0.5, false},       {1e300, false}};
    for (const auto& w : wholes) {
        SCOPED_TRACE(w.y);
        EXPECT_EQ(numeric::IsInteger(w.y), w.whole);
    }
    const struct {
        std::int32_t n;
        int sign;
    } parities[] = {{0, 1},  {3, -1},          {-3, -1},
                    {-2, 1}, {2147483647, -1}, {std::numeric_limits<std::int32_t>::min(), 1}};
    for (const auto& p : parities) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(numeric::ParitySign(p.n), p.sign);
    }
}

}  // namespace
