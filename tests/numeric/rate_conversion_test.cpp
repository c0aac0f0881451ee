// Rate conversions and percentages against figures computed independently with 50-digit
// decimals.
#include "numeric/rate_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric_expect.h"

namespace {

using numeric_test::ExpectFigure;
using numeric_test::NumericTest;

class RateConversion : public NumericTest {};

// Rates go in and come out in percent, the second argument being the number of compounding periods
// a year. 5.25 % in four periods is (1 + 0.0525 / 4)^4 - 1 = 5.354 %.
TEST_F(RateConversion, EffectiveNominalAndContinuous) {
    double v = 0;
    ASSERT_TRUE(numeric::EffectiveRate(5.25, 4, v));
    ExpectFigure(v, 5.3542667370758057, 15);
    ASSERT_TRUE(numeric::NominalRate(5.35, 4, v));
    ExpectFigure(v, 5.2458968879142367, 15);
    // The way back: the effective rate from the first call must return the nominal 5.25 it came
    // from.
    ASSERT_TRUE(numeric::NominalRate(5.3542667370758057, 4, v));
    ExpectFigure(v, 5.25, 15);
    // The limit of ever more periods, e^0.0525 - 1, so it lies a little above the quarterly 5.354
    // %.
    ASSERT_TRUE(numeric::ContinuousEffectiveRate(5.25, v));
    ExpectFigure(v, 5.3902562078537331, 15);
    // Once a year, the two rates are one.
    ASSERT_TRUE(numeric::EffectiveRate(7.5, 1, v));
    ExpectFigure(v, 7.5, 15);
    ASSERT_TRUE(numeric::EffectiveRate(0, 12, v));
    EXPECT_EQ(v, 0);
    ExpectQuiet();
}

// One marker serves all the calls: as each must refuse and leave v alone, a single comparison at
// the end covers them.
TEST_F(RateConversion, RefusedOperandsLeaveTheResult) {
    double v = 42;
    EXPECT_FALSE(numeric::EffectiveRate(5, 0, v));
    EXPECT_FALSE(numeric::EffectiveRate(5, -4, v));
    EXPECT_FALSE(numeric::EffectiveRate(-400, 4, v));   // -100 % a quarter
    // 1e6 % over 1e6 periods is 0.01 a period, and 1.01^1e6 is about e^9950, where doubles end
    // near e^709.8.
    EXPECT_FALSE(numeric::EffectiveRate(1e6, 1e6, v));  // beyond the doubles
    EXPECT_FALSE(numeric::NominalRate(-100, 4, v));
    EXPECT_FALSE(numeric::NominalRate(5, 0, v));
    EXPECT_FALSE(numeric::ContinuousEffectiveRate(1e6, v));
    EXPECT_FALSE(numeric::PercentChange(0, 5, v));
    EXPECT_FALSE(numeric::PercentOfTotal(0, 5, v));
    // The base is not 0 here; the quotient 1e600 is what does not fit.
    EXPECT_FALSE(numeric::PercentOfTotal(1e-300, 1e300, v));
    EXPECT_EQ(v, 42);
    ExpectQuiet();
}

// The first operand is the base in both functions, so the two results for the same pair differ by
// 100: -8.97 and 91.03.
TEST_F(RateConversion, Percentages) {
    double v = 0;
    ASSERT_TRUE(numeric::PercentChange(58.50, 53.25, v));
    ExpectFigure(v, -8.9743589743589744, 15);
    ASSERT_TRUE(numeric::PercentOfTotal(58.50, 53.25, v));
    ExpectFigure(v, 91.025641025641026, 15);
    ASSERT_TRUE(numeric::PercentChange(-50, -25, v));  // towards zero from below: -50 %
    EXPECT_EQ(v, -50);
    ExpectQuiet();
}

}  // namespace
