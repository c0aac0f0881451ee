// Net present and future values and the internal rate of return, against figures computed
// independently with 50-digit arithmetic (the expected values below), and the rate's
// exactness checked at its neighbouring doubles.
#include "numeric/cash_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <utility>

#include "numeric_expect.h"

namespace {

using numeric_test::ExpectFigure;
using state::CashFlowListRecord;

CashFlowListRecord List(double cf0, std::initializer_list<std::pair<double, int>> groups) {
    CashFlowListRecord list;
    list.CF0 = cf0;
    for (const auto& [value, count] : groups) {
        ++list.GroupCount;
        list.Groups[static_cast<std::size_t>(list.GroupCount)] = {value,
                                                                  static_cast<std::int16_t>(count)};
    }
    return list;
}

// Fifty groups of 9999 periods: group j pays j each period, after an outlay of 5 000 000.
CashFlowListRecord LongList() {
    CashFlowListRecord list;
    list.CF0 = -5e6;
    list.GroupCount = state::kMaxCashFlowGroups;
    for (int j = 1; j <= state::kMaxCashFlowGroups; ++j) {
        list.Groups[static_cast<std::size_t>(j)] = {static_cast<double>(j),
                                                    state::kMaxCashFlowCount};
    }
    return list;
}

double Npv(const CashFlowListRecord& list, double rate) {
    double v = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(numeric::NetPresentValue(list, rate, v)) << rate;
    return v;
}

// The rate is a root to the double: the present value is 0 there or takes opposite signs at
// the rate and at one of the doubles beside it.
void ExpectRootToTheDouble(const CashFlowListRecord& list, double rate) {
    double at = Npv(list, rate);
    if (at == 0) return;
    double below = Npv(list, std::nextafter(rate, -100.0));
    double above = Npv(list, std::nextafter(rate, 1e300));
    EXPECT_TRUE(std::signbit(below) != std::signbit(at) || std::signbit(above) != std::signbit(at))
        << "rate " << rate << ": " << below << " " << at << " " << above;
}

class CashFlow : public numeric_test::NumericTest {};

TEST_F(CashFlow, LastPeriodAddsTheCounts) {
    EXPECT_EQ(numeric::LastCashFlowPeriod(List(5, {})), 0);
    EXPECT_EQ(numeric::LastCashFlowPeriod(List(-1000, {{100, 3}, {200, 4}, {-50, 2}, {300, 1}})),
              10);
    EXPECT_EQ(numeric::LastCashFlowPeriod(LongList()), 499950);
}

TEST_F(CashFlow, PresentAndFutureValues) {
    const CashFlowListRecord groups = List(-1000, {{100, 3}, {200, 4}, {-50, 2}, {300, 1}});
    const CashFlowListRecord single = List(-100, {{39, 1}, {59, 1}, {55, 1}, {20, 1}});
    struct Case {
        const CashFlowListRecord* List;
        double Rate, Npv, Nfv;
    } cases[] = {
        {&single, 8, 45.05547182095472498, 61.297472},
        {&groups, 8, -129.5035330363894454, -279.5884147074033254},
        {&groups, 0, 300, 300},
        // Near 0 the group sums would cancel if taken as (q^n - 1) / (q - 1) directly.
        {&groups, 1e-9, 299.9999999285000000, std::nan("")},
        {&groups, -5, 741.5436746931608827, std::nan("")},
        {&groups, -99, 2.9949520202020101009e22, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rate);
        ExpectFigure(Npv(*c.List, c.Rate), c.Npv, 15);
        if (std::isnan(c.Nfv)) continue;
        double nfv = 0;
        ASSERT_TRUE(numeric::NetFutureValue(*c.List, c.Rate, nfv));
        ExpectFigure(nfv, c.Nfv, 15);
    }
    CashFlowListRecord big = LongList();
    ExpectFigure(Npv(big, 0), 7748725, 15);
    ExpectFigure(Npv(big, 0.5), -4999800.0, 15);
    double nfv = 0;
    ASSERT_TRUE(numeric::NetFutureValue(big, 0.001, nfv));
    ExpectFigure(nfv, -591836071.2141561863, 13);
}

TEST_F(CashFlow, ValuesFailWithoutChangingTheResult) {
    const CashFlowListRecord list = List(-100, {{110, 1}});
    double v = 42;
    EXPECT_FALSE(numeric::NetPresentValue(list, -100, v));
    EXPECT_FALSE(numeric::NetPresentValue(list, -250, v));
    EXPECT_FALSE(numeric::NetPresentValue(list, std::nan(""), v));
    EXPECT_FALSE(numeric::NetFutureValue(list, std::numeric_limits<double>::infinity(), v));
    // Discounting 499950 periods at -50 % multiplies by 2^499950: beyond every double.
    EXPECT_FALSE(numeric::NetPresentValue(LongList(), -50, v));
    EXPECT_FALSE(numeric::NetFutureValue(LongList(), 50, v));
    EXPECT_EQ(v, 42);
    ExpectQuiet();
}

TEST_F(CashFlow, InternalRateOfReturn) {
    struct Case {
        const char* Name;
        CashFlowListRecord List;
        double Expected;
        bool ToTheDouble = true;
    } cases[] = {
        // numpy-financial's published examples.
        {"one sign change", List(-100, {{39, 1}, {59, 1}, {55, 1}, {20, 1}}),
         28.094842115996108589},
        {"zeros between", List(-100, {{0, 1}, {0, 1}, {74, 1}}), -9.549583034897253242},
        // Roots at -67.89 % and -8.33 %.
        {"two negative roots", List(-100, {{100, 1}, {0, 1}, {-7, 1}}), -8.3299666184932696922},
        {"one positive root", List(-100, {{100, 1}, {0, 1}, {7, 1}}), 6.2058485629929451832},
        // Roots at 20 % and -10 %; and at 5 % and -30 %. Neither is the first seen from one
        // side only.
        {"nearest root negative", List(100, {{-210, 1}, {108, 1}}), -10},
        {"nearest root positive", List(1000, {{-1750, 1}, {735, 1}}), 5},
        // Roots at -0.005 % and 50 %: the first bracket ends at 0. The doubles beside a rate this
        // small are closer together than flows of a million can tell apart in 64 bits.
        {"root just below 0", List(1e6, {{-2499950, 1}, {1499925, 1}}), -0.005, false},
        {"groups with counts", List(-1000, {{100, 3}, {200, 4}, {-50, 2}, {300, 1}}),
         5.0623677108236941891},
        {"CF0 zero", List(0, {{-100, 1}, {0, 2}, {133.1, 1}}), 10},
        {"fifty groups of 9999", LongList(), 0.00030300815142308348019},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double rate = std::nan("");
        ASSERT_TRUE(numeric::InternalRateOfReturn(c.List, rate));
        ExpectFigure(rate, c.Expected, 12);
        if (c.ToTheDouble) ExpectRootToTheDouble(c.List, rate);
    }
}

TEST_F(CashFlow, InternalRateOfReturnMayBeZeroOrMissing) {
    double rate = 0;
    ASSERT_TRUE(numeric::InternalRateOfReturn(List(-100, {{50, 2}}), rate));
    EXPECT_EQ(rate, 0);

    rate = 7;
    // No sign change: the value never reaches 0.
    EXPECT_FALSE(numeric::InternalRateOfReturn(List(100, {{50, 3}}), rate));
    EXPECT_FALSE(numeric::InternalRateOfReturn(List(-100, {{0, 3}, {-5, 1}}), rate));
    EXPECT_FALSE(numeric::InternalRateOfReturn(List(0, {}), rate));
    EXPECT_FALSE(numeric::InternalRateOfReturn(List(0, {{0, 5}}), rate));
    // Two sign changes and no root: 100 - 150 q + 100 q^2 stays above 0 for every q.
    EXPECT_FALSE(numeric::InternalRateOfReturn(List(100, {{-150, 1}, {100, 1}}), rate));
    EXPECT_EQ(rate, 7);
    ExpectQuiet();
}

// Random lists: with one sign change the rate always exists; with any, a rate returned is a
// root (the value changes sign within a millionth of a percent of it, or is tiny against the
// flows there).
TEST_F(CashFlow, EveryRateReturnedIsARoot) {
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> value(1, 1000);
    std::uniform_int_distribution<int> count(1, 9999), groups(1, state::kMaxCashFlowGroups);
    std::bernoulli_distribution outflow(0.15);
    for (int n = 0; n < 300; ++n) {
        bool oneChange = n % 2 == 0;
        CashFlowListRecord list;
        list.CF0 = -value(random) * 1000;
        list.GroupCount = static_cast<std::int16_t>(groups(random));
        double scale = 0;
        for (int j = 1; j <= list.GroupCount; ++j) {
            double v = value(random);
            if (!oneChange && outflow(random)) v = -v * 20;
            list.Groups[static_cast<std::size_t>(j)] = {v,
                                                        static_cast<std::int16_t>(count(random))};
            scale += std::fabs(v);
        }
        SCOPED_TRACE(n);
        double rate = std::nan("");
        bool found = numeric::InternalRateOfReturn(list, rate);
        EXPECT_TRUE(found || !oneChange);
        if (!found) continue;
        ASSERT_GT(rate, -100);
        double below = 0, above = 0;
        double step = std::fmax(std::fabs(rate) * 1e-6, 1e-9);
        if (!numeric::NetPresentValue(list, rate - step, below) ||
            !numeric::NetPresentValue(list, rate + step, above)) {
            continue;  // beyond the double range below -100 % + a little; the sign form is used
        }
        double at = Npv(list, rate);
        EXPECT_TRUE(std::signbit(below) != std::signbit(above) ||
                    std::fabs(at) < 1e-9 * (scale + std::fabs(list.CF0)))
            << rate << ": " << below << " " << at << " " << above;
    }
}

TEST_F(CashFlow, ModifiedInternalRateOfReturn) {
    // 6 % and 10 % a year, monthly; the nine zero flows still count as periods.
    CashFlowListRecord list = List(-180000, {{100000, 5}, {-100000, 5}, {0, 9}, {200000, 1}});
    double rate = 0;
    ASSERT_TRUE(numeric::ModifiedInternalRate(list, 0.5, 10.0 / 12, rate));
    ExpectFigure(rate, 0.80806560396934773, 14);
    // One outlay and one return: the plain growth rate, whatever the two rates.
    ASSERT_TRUE(numeric::ModifiedInternalRate(List(-100, {{0, 1}, {121, 1}}), 3, 7, rate));
    ExpectFigure(rate, 10, 15);
    double untouched = 42;
    EXPECT_FALSE(numeric::ModifiedInternalRate(List(100, {{50, 3}}), 5, 5, untouched));
    EXPECT_FALSE(numeric::ModifiedInternalRate(List(-100, {{-50, 3}}), 5, 5, untouched));
    EXPECT_FALSE(numeric::ModifiedInternalRate(List(-100, {}), 5, 5, untouched));
    EXPECT_FALSE(numeric::ModifiedInternalRate(list, -100, 5, untouched));
    EXPECT_FALSE(numeric::ModifiedInternalRate(list, 5, -100, untouched));
    EXPECT_EQ(untouched, 42);
}

}  // namespace
