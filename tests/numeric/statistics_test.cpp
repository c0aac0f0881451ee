// The statistics of a list against figures computed independently with 50 digits from the
// same points (exact rationals, then the square roots in decimal), and the published
// examples to the digits they are given with.
#include "numeric/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "numeric_expect.h"
#include "state/stat_list.h"

namespace {

using numeric::StatMeasure;
using numeric_test::ExpectFigure;
using state::StatPoint;

// The allowed error as a fraction of the expected value. It shrinks with that value, so an
// expected 0 would have to be met exactly.
constexpr double kRelative = 1e-13;

struct Expected {
    StatMeasure Measure;
    double Value;
};

// Without ys each point gets y = 0. If ys is given it must be at least as long as xs, because it
// is indexed without a check.
std::vector<StatPoint> Points(const std::vector<double>& xs, const std::vector<double>& ys = {}) {
    std::vector<StatPoint> points;
    for (std::size_t k = 0; k < xs.size(); ++k) points.push_back({xs[k], ys.empty() ? 0 : ys[k]});
    return points;
}

// Turns the bool and out parameter into an optional, so that a refused measure cannot pass for a
// 0. Tests that dereference the result directly must ask only for measures the list defines.
std::optional<double> Value(const numeric::StatSummary& s, StatMeasure measure) {
    double out = 0;
    if (!numeric::StatValue(s, measure, out)) return std::nullopt;
    return out;
}

// The trace names the measure by its enumerator's number. A measure without a value ends this
// helper, leaving the later entries unchecked, but not the calling test.
void ExpectWithin(const numeric::StatSummary& s, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        SCOPED_TRACE(static_cast<int>(e.Measure));
        std::optional<double> v = Value(s, e.Measure);
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(*v, e.Value, kRelative * std::fabs(e.Value));
    }
}

// The two lists are paired by position, sales as x and hours as y, and must stay equally long.
const std::vector<double> kSales = {17000, 25000, 26000, 20000, 21000, 28000, 15000};
const std::vector<double> kHours = {32, 40, 45, 40, 38, 50, 35};

TEST(Statistics, SalesAndHoursGiveThePublishedFigures) {
    // The second argument says that the points carry a y. The third is true wherever a weighted
    // mean is read afterwards.
    numeric::StatSummary s = numeric::SummarizeStats(Points(kSales, kHours), true, true);
    EXPECT_EQ(s.N, 7);
    // The y values double as weights: the sum of sales times hours is 6237000, and divided by the
    // 280 hours it gives the weighted mean 22275.
    ExpectWithin(s, {{StatMeasure::kMeanX, 21714.285714285714285714},
                     {StatMeasure::kSampleDevX, 4820.5907561309576588356},
                     {StatMeasure::kPopulationDevX, 4462.9998148038025109313},
                     {StatMeasure::kMeanY, 40},
                     {StatMeasure::kSampleDevY, 6.0277137733417081466831},
                     {StatMeasure::kPopulationDevY, 5.5805785670356028826914},
                     {StatMeasure::kIntercept, 15.549180327868852459016},
                     {StatMeasure::kSlope, 0.0011260245901639344262295},
                     {StatMeasure::kCorrelation, 0.90052446659409350445756},
                     {StatMeasure::kWeightedMean, 22275}});
    // As the examples print them.
    ExpectFigure(*Value(s, StatMeasure::kMeanX), 21714.29, 7);
    ExpectFigure(*Value(s, StatMeasure::kSampleDevX), 4820.59, 6);
    ExpectFigure(*Value(s, StatMeasure::kPopulationDevX), 4463.00, 6);
    ExpectFigure(*Value(s, StatMeasure::kSampleDevY), 6.03, 3);
    ExpectFigure(*Value(s, StatMeasure::kPopulationDevY), 5.58, 3);
    ExpectFigure(*Value(s, StatMeasure::kIntercept), 15.55, 4);
    ExpectFigure(*Value(s, StatMeasure::kSlope), 0.0011260, 5);
    ExpectFigure(*Value(s, StatMeasure::kCorrelation), 0.90, 2);
    // ForecastX solves the fitted line for x: (48 - 15.549) / 0.0011260 is about 28819. Feeding
    // that x to ForecastY must lead back to 48, so the two have to use the same line.
    double x = 0;
    ASSERT_TRUE(numeric::ForecastX(s, 48, x));
    EXPECT_NEAR(x, 28818.926296633303002730, kRelative * x);
    ExpectFigure(x, 28818.93, 7);
    double y = 0;
    ASSERT_TRUE(numeric::ForecastY(s, x, y));
    EXPECT_NEAR(y, 48, kRelative * 48);
}

TEST(Statistics, WeightedMeanAndTheSecondExample) {
    // The weights add up to 49 and the weighted sum to 58.14, which gives 1.18653.
    numeric::StatSummary w =
        numeric::SummarizeStats(Points({1.16, 1.24, 1.20, 1.18}, {15, 7, 10, 17}), true, true);
    ExpectWithin(w, {{StatMeasure::kWeightedMean, 1.1865306122448979591837}});
    ExpectFigure(*Value(w, StatMeasure::kWeightedMean), 1.19, 3);

    numeric::StatSummary t = numeric::SummarizeStats(
        Points({2, 1, 3, 5, 5, 4}, {1400, 920, 1100, 2265, 2890, 2200}), true);
    ExpectWithin(t, {{StatMeasure::kCorrelation, 0.89953093856113708123999},
                     {StatMeasure::kSampleDevX, 1.6329931618554520654649},
                     {StatMeasure::kSampleDevY, 773.12622945200007401531}});
    ExpectFigure(*Value(t, StatMeasure::kCorrelation), 0.8995309, 7);
    ExpectFigure(*Value(t, StatMeasure::kSampleDevX), 1.632993, 7);
    ExpectFigure(*Value(t, StatMeasure::kSampleDevY), 773.12623, 8);
}

// Keeping sums of squares would lose every digit here; the deviations from the mean lose none.
TEST(Statistics, AnOffsetInTheDataCostsNothing) {
    // The deviations are -1, 0 and 1, their squares add up to 2, and 2 / (3 - 1) is 1. No step
    // rounds, so equality is exact.
    numeric::StatSummary exact =
        numeric::SummarizeStats(Points({1999999, 2000000, 2000001}), false);
    EXPECT_EQ(*Value(exact, StatMeasure::kSampleDevX), 1.0);
    EXPECT_EQ(*Value(exact, StatMeasure::kMeanX), 2000000.0);

    // Doubles near 1e9 are about 1.2e-7 apart, so the stored points are not quite the decimals
    // written here. The expected figures belong to the stored values: the decimals themselves
    // would give sqrt(0.07) = 0.26457513110, not 0.26457513411.
    numeric::StatSummary nine = numeric::SummarizeStats(
        Points({1000000000.1, 1000000000.2, 1000000000.4, 1000000000.7}), false);
    ExpectWithin(nine, {{StatMeasure::kMeanX, 1000000000.35000002384},
                        {StatMeasure::kSampleDevX, 0.26457513411025294400},
                        {StatMeasure::kPopulationDevX, 0.22912878734915381243}});

    // At 1e15 whole numbers are still exact, but their squares near 1e30 are about 1.4e14 apart.
    // From the means, 3.5 and 4.5 above 1e15, the squared x deviations add up to 21 and the
    // products to 16, hence the slope 16 / 21 = 0.7619.
    const double e15 = 1e15;
    numeric::StatSummary fifteen = numeric::SummarizeStats(
        Points({e15 + 1, e15 + 2, e15 + 4, e15 + 7}, {e15 + 3, e15 + 1, e15 + 8, e15 + 6}), true,
        true);
    ExpectWithin(fifteen, {{StatMeasure::kMeanX, 1.0000000000000035e15},
                           {StatMeasure::kSampleDevX, 2.6457513110645905905},
                           {StatMeasure::kPopulationDevX, 2.2912878474779200033},
                           {StatMeasure::kMeanY, 1.0000000000000045e15},
                           {StatMeasure::kSampleDevY, 3.1091263510296050152},
                           {StatMeasure::kPopulationDevY, 2.6925824035672520156},
                           {StatMeasure::kIntercept, 2.3809523809523992857e14},
                           {StatMeasure::kSlope, 0.76190476190476190476},
                           {StatMeasure::kCorrelation, 0.64835271877848622469},
                           {StatMeasure::kWeightedMean, 1.0000000000000035e15}});
}

// 999 points far from 0, the largest list; the figures come from the same doubles.
TEST(Statistics, AFullListIsWithinItsBound) {
    std::vector<StatPoint> points;
    for (int k = 0; k < state::kMaxStatPoints; ++k) {
        // The remainder term scatters y slightly about a straight line, which keeps the
        // correlation just below 1.
        points.push_back({1e6 + k * 0.37, 250 + k * 1.3 + ((k * k) % 17) * 0.25});
    }
    numeric::StatSummary s = numeric::SummarizeStats(points, true, true);
    ExpectWithin(s, {{StatMeasure::kMeanX, 1000184.63},
                     {StatMeasure::kSampleDevX, 106.756381542276375743},
                     {StatMeasure::kPopulationDevX, 106.702936541909448168},
                     {StatMeasure::kMeanY, 900.700500500500529047},
                     {StatMeasure::kSampleDevY, 375.097033370882626392},
                     {StatMeasure::kPopulationDevY, 374.909250113371210350},
                     {StatMeasure::kIntercept, -3513302.50832669493432},
                     {StatMeasure::kSlope, 3.51355450125962786978},
                     {StatMeasure::kCorrelation, 0.999992885934598756997},
                     {StatMeasure::kWeightedMean, 1000229.04391262812033}});
}

// A list with the measures it must refuse and those it must still give; for the latter only the
// presence of a value is checked, not its size.
struct UndefinedCase {
    const char* Name;
    std::vector<double> Xs, Ys;  // no Ys: a one-variable list
    std::vector<StatMeasure> Undefined;
    std::vector<StatMeasure> Defined;
};

TEST(Statistics, WhatAListDoesNotDefineIsRefused) {
    using M = StatMeasure;
    // A sample deviation divides by n - 1 and so needs two points, while a population deviation
    // needs one. In the last row the mean is 0 and the population deviation 1.7e308 still fits,
    // but the sample deviation is larger by sqrt(2), about 2.4e308. Its weighted mean, -3.23e308
    // over weights adding up to 0.1, does not fit either.
    const UndefinedCase cases[] = {
        {"empty", {}, {}, {M::kMeanX, M::kPopulationDevX, M::kSampleDevX}, {}},
        {"one value",
         {5},
         {},
         {M::kSampleDevX, M::kMeanY, M::kSlope, M::kWeightedMean},
         {M::kMeanX, M::kPopulationDevX}},
        {"values have no y",
         {1, 2},
         {},
         {M::kMeanY, M::kSampleDevY, M::kCorrelation},
         {M::kSampleDevX}},
        {"one pair",
         {1},
         {2},
         {M::kSampleDevX, M::kSampleDevY, M::kIntercept},
         {M::kMeanY, M::kPopulationDevY, M::kWeightedMean}},
        {"x all equal",
         {3, 3, 3},
         {1, 2, 4},
         {M::kIntercept, M::kSlope, M::kCorrelation},
         {M::kSampleDevY}},
        {"y all equal", {1, 2, 3}, {4, 4, 4}, {M::kCorrelation}, {M::kSlope, M::kIntercept}},
        {"weights sum to 0", {1, 2}, {1, -1}, {M::kWeightedMean}, {M::kCorrelation}},
        {"beyond the double range",
         {-1.7e308, 1.7e308},
         {1, -0.9},
         {M::kSampleDevX, M::kWeightedMean},
         {M::kPopulationDevX, M::kMeanX}},
    };
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        numeric::StatSummary s = numeric::SummarizeStats(Points(c.Xs, c.Ys), !c.Ys.empty(), true);
        for (StatMeasure m : c.Undefined) {
            EXPECT_FALSE(Value(s, m).has_value()) << static_cast<int>(m);
        }
        for (StatMeasure m : c.Defined) EXPECT_TRUE(Value(s, m).has_value()) << static_cast<int>(m);
    }
    // Equal ys leave the correlation undefined but not the line, which has slope 0 and intercept
    // 4. Forecasting y therefore works at any ordinary x, while forecasting x would divide by the
    // slope.
    numeric::StatSummary flat = numeric::SummarizeStats(Points({1, 2, 3}, {4, 4, 4}), true);
    double out = 0;
    EXPECT_TRUE(numeric::ForecastY(flat, 10, out));
    EXPECT_EQ(out, 4);
    EXPECT_FALSE(numeric::ForecastX(flat, 4, out)) << "a flat line gives no x";
}

// Figures after an append and a removal must equal the earlier ones to the last bit, hence
// EXPECT_EQ and no tolerance.
TEST(Statistics, RemovingAPointLeavesNoTrace) {
    state::StatListRecord list;
    for (std::size_t k = 0; k < kSales.size(); ++k) {
        state::AppendStatPoint(list, state::StatKind::kTwoVariable, {kSales[k], kHours[k]});
    }
    numeric::StatSummary before = numeric::SummarizeStatList(list, true);
    // A point chosen to ruin running totals: 1e300 + 152000 is 1e300 again, so subtracting it
    // later would leave 0 instead of the sales total.
    state::AppendStatPoint(list, state::StatKind::kTwoVariable, {1e300, -7.5e-200});
    ASSERT_TRUE(state::RemoveStatPoint(list, state::StatKind::kTwoVariable, {1e300, -7.5e-200}));
    numeric::StatSummary after = numeric::SummarizeStatList(list, true);
    // Walks the enumerators by number, so each value from 0 to kCorrelation must name a measure
    // this list defines; otherwise an empty optional would be dereferenced.
    for (int m = 0; m <= static_cast<int>(StatMeasure::kCorrelation); ++m) {
        EXPECT_EQ(*Value(before, static_cast<StatMeasure>(m)),
                  *Value(after, static_cast<StatMeasure>(m)));
    }
}

}  // namespace
