// Bond prices, yields and durations against figures computed independently with 50-digit
// decimals and exact day counts (the expected values below), and the yield's exactness
// checked at its neighbouring doubles.
#include "numeric/bond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric_expect.h"

namespace {

using numeric::BondTerms;
using numeric_test::ExpectFigure;
using numeric_test::NumericTest;

class Bond : public NumericTest {};

// Dates are packed as YYYY.MMDD, so 2004.0428 is 28 April 2004. Left to its defaults, a case is a
// semi-annual bond on actual day counts, redeemed at 100.
BondTerms Terms(double settle, double maturity, double coupon, int frequency = 2,
                bool basis360 = false, double redemption = 100) {
    BondTerms terms;
    terms.Settlement = settle;
    terms.Maturity = maturity;
    terms.CouponPercent = coupon;
    terms.Frequency = frequency;
    terms.Basis360 = basis360;
    terms.Redemption = redemption;
    return terms;
}

struct PriceCase {
    std::string Name;
    BondTerms Terms;
    double Yield;
    // Counts the payment at maturity too: from 28 April 2004, the dates from June 2004 to June
    // 2018 make 29.
    int CouponsLeft;
    // The length of the coupon period holding the settlement, and the days of it already gone.
    // Semi-annual 30/360 terms give 180 whatever the months.
    double PeriodDays, AccruedDays;
    // Price excludes the accrued interest, which for the first case is 3.375 * 146 / 183 = 2.6926.
    // Duration is the modified one, in years: the zero coupon bond has 28 + 37/183 half-years to
    // run, so 14.1011 / 1.02375 = 13.7740. A Duration of 0 means that the case gives no figure to
    // check, not that 0 is expected.
    double Price, Accrued, Duration;
};

TEST_F(Bond, PricesAccruedInterestAndDurations) {
    const PriceCase cases[] = {
        {"semi-annual, actual days", Terms(2004.0428, 2018.0604, 6.75), 4.75, 29, 183, 146,
         120.37956484002256, 2.6926229508196721, 9.3396372271028768},
        {"30/360", Terms(2004.0828, 2008.0601, 5.5, 2, true), 4.75, 8, 180, 87, 102.54582246082246,
         1.3291666666666667, 3.3295913739634125},
        {"annual", Terms(2004.0428, 2018.0604, 6.75, 1), 4.75, 15, 366, 329, 120.20614632983744,
         6.0676229508196721, 9.0470727495542899},
        {"zero coupon", Terms(2004.0428, 2018.0604, 0), 4.75, 29, 183, 146, 51.583323685904991, 0,
         13.773961314944922},
        {"settled on a coupon date", Terms(2004.0604, 2018.0604, 6.75), 4.75, 28, 183, 0,
         120.28264907632848, 0, 0},
        {"at par on a coupon date", Terms(2004.0604, 2018.0604, 6.75), 6.75, 28, 183, 0, 100, 0, 0},
        // 31 March: every coupon date is a month's last day, so the period is from 30 September.
        {"end of month", Terms(2004.1115, 2010.0331, 6), 5, 11, 182, 46, 104.65469503167115,
         0.75824175824175824, 0},
        {"end of June", Terms(2005.0115, 2008.0630, 4), 4.5, 7, 181, 15, 98.413302199927386,
         0.16574585635359116, 0},
        {"one coupon left", Terms(2008.0301, 2008.0604, 6.75), 4.75, 1, 183, 88, 100.49303716993686,
         1.6229508196721311, 0.25640160588374211},
        {"to a call at 102", Terms(2004.0428, 2010.0615, 6.75, 2, false, 102), 4.75, 13, 183, 135,
         112.02293482350895, 2.4897540983606557, 0},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        numeric::BondPeriod period;
        // The period is checked before the price, so that a wrong coupon date or day count shows
        // up by itself and not just as a price that is off.
        ASSERT_TRUE(numeric::FindBondPeriod(c.Terms, period));
        EXPECT_EQ(period.CouponsLeft, c.CouponsLeft);
        EXPECT_EQ(period.PeriodDays, c.PeriodDays);
        EXPECT_EQ(period.AccruedDays, c.AccruedDays);
        // Accrued starts at -1 because 0 is a real answer on a coupon date: a result never written
        // would otherwise pass.
        double price = 0, accrued = -1;
        ASSERT_TRUE(numeric::BondPrice(c.Terms, c.Yield, price, accrued));
        ExpectFigure(price, c.Price, 14);
        if (c.Accrued == 0) {
            EXPECT_EQ(accrued, 0);
        } else {
            ExpectFigure(accrued, c.Accrued, 15);
        }
        if (c.Duration != 0) {
            double years = 0;
            ASSERT_TRUE(numeric::BondDuration(c.Terms, c.Yield, years));
            ExpectFigure(years, c.Duration, 13);
        }
    }
    ExpectQuiet();
}

// Relies on the price falling as the yield rises. The price asked for must lie between the prices
// at the two doubles beside the yield, so no error larger than the last place gets through.
void ExpectYieldToTheDouble(const BondTerms& terms, double price, double yield) {
    auto at = [&](double y) {
        double p = 0, a = 0;
        EXPECT_TRUE(numeric::BondPrice(terms, y, p, a)) << y;
        return p;
    };
    double here = at(yield);
    // Besides saving work, this return is needed at a yield of 0, where the double below is
    // negative and BondPrice refuses it.
    if (here == price) return;
    // The names refer to the yields, so `below` holds the higher price and `above` the lower one.
    double below = at(std::nextafter(yield, -1.0)), above = at(std::nextafter(yield, 1e300));
    EXPECT_TRUE(below >= price && above <= price) << below << " " << here << " " << above;
}

struct YieldCase {
    std::string Name;
    BondTerms Terms;
    double Price, Yield;
};

TEST_F(Bond, YieldsAreExactToTheDouble) {
    // With a single coupon left, the yield is simple interest, not compound: 101 plus 1.62295
    // accrued grows to 103.375 in 95/183 of a period, and 0.00732828 / (95/183) * 2 is 2.8233 %.
    // Compounding would give about 2.833 %.
    const YieldCase cases[] = {
        {"semi-annual", Terms(2004.0428, 2018.0604, 6.75), 122.125, 4.5995589218906660},
        {"one coupon left", Terms(2008.0301, 2008.0604, 6.75), 101, 2.8233142761055995},
        {"to a call at 102", Terms(2004.0428, 2010.0615, 6.75, 2, false, 102), 110,
         5.1098883572042822},
        {"par on a coupon date", Terms(2004.0604, 2018.0604, 6.75), 100, 6.75},
    };
    for (const YieldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        double yield = -1;
        ASSERT_TRUE(numeric::BondYield(c.Terms, c.Price, yield));
        ExpectFigure(yield, c.Yield, 13);
        ExpectYieldToTheDouble(c.Terms, c.Price, yield);
    }
    // Round trips over prices from deep discount to a yield of 0.
    const BondTerms long_bond = Terms(2020.0115, 2050.0115, 5);
    double atZero = 0, accrued = 0;
    ASSERT_TRUE(numeric::BondPrice(long_bond, 0, atZero, accrued));
    // Nothing is discounted at a yield of 0, and settling on a coupon date leaves no accrual, so
    // the price is the plain sum: 60 coupons of 2.5 plus 100.
    EXPECT_EQ(atZero, 250);
    for (double price : {0.001, 1.0, 17.5, 99.99, 100.0, 117.38044333852324, 249.0, 250.0}) {
        SCOPED_TRACE(price);
        double yield = -1;
        ASSERT_TRUE(numeric::BondYield(long_bond, price, yield));
        ExpectYieldToTheDouble(long_bond, price, yield);
    }
    double yield = -1;
    // A 5 % bond with 30 years to run costs this much at a yield of 4 %, which ties the round
    // trips to a known figure.
    ASSERT_TRUE(numeric::BondYield(long_bond, 117.38044333852324, yield));
    ExpectFigure(yield, 4, 13);
    ExpectQuiet();
}

TEST_F(Bond, RefusedTermsAndValues) {
    // The same terms price correctly in the first price case, so each refusal below comes from
    // what was altered. The payments total 29 * 3.375 + 100 = 197.875, well short of the 300 tried
    // further down.
    const BondTerms good = Terms(2004.0428, 2018.0604, 6.75);
    const double inf = std::numeric_limits<double>::infinity();
    BondTerms bad[] = {
        Terms(2018.0604, 2018.0604, 6.75),  // settled on the maturity
        Terms(2019.0101, 2018.0604, 6.75),  // after it
        Terms(2004.0230, 2018.0604, 6.75),  // no such day
        Terms(2004.0428, 2018.0631, 6.75),
        Terms(1599.1231, 2018.0604, 6.75),  // before the bond years
        Terms(2004.0428, 2018.0604, -0.5),  // coupon below 0
        Terms(2004.0428, 2018.0604, 6.75, 4),
        Terms(2004.0428, 2018.0604, 6.75, 0),
        Terms(2004.0428, 2018.0604, 6.75, 2, false, 0),
        Terms(2004.0428, 2018.0604, 6.75, 2, false, -100),
        Terms(2004.0428, 2018.0604, 1e308),  // a price beyond the doubles
    };
    for (const BondTerms& terms : bad) {
        SCOPED_TRACE(std::to_string(terms.Settlement) + " " + std::to_string(terms.Maturity) + " " +
                     std::to_string(terms.CouponPercent));
        // No call here should produce 7, so finding it afterwards shows that a refusal left the
        // result alone.
        double price = 7, accrued = 7, yield = 7, years = 7;
        EXPECT_FALSE(numeric::BondPrice(terms, 4.75, price, accrued));
        EXPECT_FALSE(numeric::BondDuration(terms, 4.75, years));
        EXPECT_EQ(price, 7);
        EXPECT_EQ(years, 7);
        // The huge coupon is refused for its price at 4.75 %, where 29 payments of 5e307 overflow.
        // A far higher yield could still bring the price down to 100, so no refusal is claimed for
        // the yield.
        if (terms.CouponPercent < 1e300) {
            EXPECT_FALSE(numeric::BondYield(terms, 100, yield));
            EXPECT_EQ(yield, 7);
        }
    }
    double price = 7, accrued = 7, yield = 7;
    EXPECT_FALSE(numeric::BondPrice(good, -0.01, price, accrued));
    EXPECT_FALSE(numeric::BondPrice(good, inf, price, accrued));
    // No yield of 0 or more gives a price above the sum of the payments, nor one of 0 or less.
    EXPECT_FALSE(numeric::BondYield(good, 300, yield));
    EXPECT_FALSE(numeric::BondYield(good, 0, yield));
    EXPECT_FALSE(numeric::BondYield(good, -5, yield));
    EXPECT_EQ(price, 7);
    EXPECT_EQ(yield, 7);
    // A yield beyond reason still prices: the clean price falls towards minus the accrual.
    ASSERT_TRUE(numeric::BondPrice(good, 1e300, price, accrued));
    // The discounted payments vanish at such a yield, which leaves about -2.69, the interest
    // accrued over 146 of 183 days.
    EXPECT_LT(price, 0);
    ExpectQuiet();
}

TEST_F(Bond, ThirtyDaysAccrualStopsAtAWholeCoupon) {
    // 31 August maturity: a period starts on 29 February, and 30 August is 181 days on.
    numeric::BondPeriod period;
    ASSERT_TRUE(numeric::FindBondPeriod(Terms(2004.0830, 2010.0831, 6, 2, true), period));
    // Counted by 30/360, 29 February to 30 August is 6 * 30 + 1 = 181 days of a 180-day period.
    // Without the cap the accrued interest would exceed the coupon of 3 that it is a share of.
    EXPECT_EQ(period.AccruedDays, 180);
    EXPECT_EQ(period.CouponsLeft, 13);
}

}  // namespace
