// Depreciation schedules year by year against figures worked out independently in exact
// rational arithmetic, each year's amount rounded to the cent with halves away from zero as
// the fixed echo rounds them, and the values after it following the rounded amounts.
#include "engine/depreciation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "display/number_format.h"
#include "numeric/depreciation.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace {

using state::Calc;

struct Row {
    double Amount, Remaining, Book;
};

struct ScheduleCase {
    const char* Name;
    state::DepreciationRecord Asset;
    std::vector<Row> Rows;  // every year
};

void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.Name;
}

state::DepreciationRecord Asset(double cost, double salvage, double life, double factor,
                                double months, state::DepreciationMethod method) {
    return {cost, salvage, life, factor, months, method};
}

const ScheduleCase kSchedules[] = {
    {"StraightLine",
     Asset(10000, 500, 5, 200, 12, state::kSL),
     {{1900, 7600, 8100},
      {1900, 5700, 6200},
      {1900, 3800, 4300},
      {1900, 1900, 2400},
      {1900, 0, 500}}},
    {"DoubleDecliningBalance",
     Asset(10000, 500, 5, 200, 12, state::kDB),
     {{4000, 5500, 6000},
      {2400, 3100, 3600},
      {1440, 1660, 2160},
      {864, 796, 1296},
      {518.40, 277.60, 777.60}}},
    // Year 2 would take 2400 but only 1000 are left above salvage; later years take none.
    {"DecliningBalanceReachesSalvage",
     Asset(10000, 5000, 5, 200, 12, state::kDB),
     {{4000, 1000, 6000}, {1000, 0, 5000}, {0, 0, 5000}, {0, 0, 5000}, {0, 0, 5000}}},
    {"SumOfTheYearsDigits",
     Asset(15000, 1100, 8, 200, 12, state::kSOYD),
     {{3088.89, 10811.11, 11911.11},
      {2702.78, 8108.33, 9208.33},
      {2316.67, 5791.66, 6891.66},
      {1930.56, 3861.10, 4961.10},
      {1544.44, 2316.66, 3416.66},
      {1158.33, 1158.33, 2258.33},
      {772.22, 386.11, 1486.11},
      {386.11, 0, 1100}}},
    // Each later year: the rest of the previous twelve months' amount and half of the next.
    {"SumOfTheYearsDigitsHalfFirstYear",
     Asset(15000, 1100, 8, 200, 6, state::kSOYD),
     {{1544.44, 12355.56, 13455.56},
      {2895.83, 9459.73, 10559.73},
      {2509.72, 6950.01, 8050.01},
      {2123.61, 4826.40, 5926.40},
      {1737.50, 3088.90, 4188.90},
      {1351.39, 1737.51, 2837.51},
      {965.28, 772.23, 1872.23},
      {579.17, 193.06, 1293.06},
      {193.06, 0, 1100}}},
    // Years 4 and 5 are exact halves of a cent (1353.515, 1015.135), which round up; straight
    // line over the 30 months left gives more from year 7, and year 9 takes what remains.
    {"DecliningToStraightHalfFirstYear",
     Asset(11000, 500, 8, 200, 6, state::kDBSL),
     {{1375, 9125, 9625},
      {2406.25, 6718.75, 7218.75},
      {1804.69, 4914.06, 5414.06},
      {1353.52, 3560.54, 4060.54},
      {1015.14, 2545.40, 3045.40},
      {761.35, 1784.05, 2284.05},
      {713.62, 1070.43, 1570.43},
      {713.62, 356.81, 856.81},
      {356.81, 0, 500}}},
    // The same asset by declining balance alone: its last half year takes half a year's rate
    // and leaves the rest.
    {"DecliningBalanceHalfFirstYear",
     Asset(11000, 500, 8, 200, 6, state::kDB),
     {{1375, 9125, 9625},
      {2406.25, 6718.75, 7218.75},
      {1804.69, 4914.06, 5414.06},
      {1353.52, 3560.54, 4060.54},
      {1015.14, 2545.40, 3045.40},
      {761.35, 1784.05, 2284.05},
      {571.01, 1213.04, 1713.04},
      {428.26, 784.78, 1284.78},
      {160.60, 624.18, 1124.18}}},
    // 150 %: straight line over the last two years (1465.00) first beats 1029.00 in year 4.
    {"DecliningToStraightFullYears",
     Asset(10000, 500, 5, 150, 12, state::kDBSL),
     {{3000, 6500, 7000},
      {2100, 4400, 4900},
      {1470, 2930, 3430},
      {1465, 1465, 1965},
      {1465, 0, 500}}},
};

class DepreciationSchedules : public ::testing::TestWithParam<ScheduleCase> {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        state::InitCalcState();
    }
};

TEST_P(DepreciationSchedules, EveryYearMatchesTheIndependentFigures) {
    const ScheduleCase& c = GetParam();
    engine::DepreciationSchedule schedule;
    std::string_view why;
    ASSERT_TRUE(engine::PrepareDepreciation(c.Asset, schedule, why)) << why;
    ASSERT_EQ(schedule.Years, static_cast<std::int32_t>(c.Rows.size()));
    long double total = 0;
    for (std::int32_t year = 1; year <= schedule.Years; ++year) {
        const Row& row = c.Rows[static_cast<std::size_t>(year - 1)];
        engine::DepreciationYear got;
        ASSERT_TRUE(engine::DepreciationYearAt(schedule, year, got)) << "year " << year;
        // A rounded amount is the double that its decimal text reads back as.
        EXPECT_EQ(got.Amount, row.Amount) << "year " << year;
        EXPECT_NEAR(got.Remaining, row.Remaining, 1e-9) << "year " << year;
        EXPECT_NEAR(got.Book, row.Book, 1e-9) << "year " << year;
        total += got.Amount;
    }
    // Looked up out of order, a year is the same double.
    engine::DepreciationYear again;
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 2, again));
    EXPECT_EQ(again.Amount, c.Rows[1].Amount);
    if (c.Asset.Method != state::kDB) {
        EXPECT_NEAR(static_cast<double>(total), c.Asset.Cost - c.Asset.Salvage, 1e-9);
    }
}

std::string ScheduleName(const ::testing::TestParamInfo<ScheduleCase>& info) {
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Figures, DepreciationSchedules, ::testing::ValuesIn(kSchedules),
                         ScheduleName);

class Depreciation : public ::testing::Test {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        state::InitCalcState();
    }
};

// A life of 31.5 years bought 9.5 months into the year: 32 calendar years, the first 9.5/12
// of a year's 31746.03, the last (8.5 months) what remains, 5 cents more than 8.5/12 of it.
TEST_F(Depreciation, FractionalLifeAndFirstYear) {
    engine::DepreciationSchedule schedule;
    std::string_view why;
    ASSERT_TRUE(
        engine::PrepareDepreciation(Asset(1000000, 0, 31.5, 200, 9.5, state::kSL), schedule, why));
    ASSERT_EQ(schedule.Years, 32);
    engine::DepreciationYear year;
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 1, year));
    EXPECT_EQ(year.Amount, 25132.28);
    for (std::int32_t k = 2; k <= 31; ++k) {
        ASSERT_TRUE(engine::DepreciationYearAt(schedule, k, year));
        EXPECT_EQ(year.Amount, 31746.03) << "year " << k;
    }
    EXPECT_NEAR(year.Remaining, 22486.82, 1e-9);
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 32, year));
    EXPECT_EQ(year.Amount, 22486.82);
    EXPECT_EQ(year.Remaining, 0);
    EXPECT_EQ(year.Book, 0);
    EXPECT_FALSE(engine::DepreciationYearAt(schedule, 33, year));
}

// The years of the life: one more than its whole years when the first year is short, none
// added by a month count that falls a rounding error beyond a whole year.
TEST_F(Depreciation, YearsOfTheLife) {
    struct {
        double Life, Months;
        std::int32_t Years;
    } const cases[] = {{5, 12, 5},    {5, 6, 6},       {5, 0.5, 6},      {0.25, 12, 1},
                       {0.25, 2, 2},  {1, 12, 1},      {31.5, 9.5, 32},  {31.5, 6, 32},
                       {31.5, 5, 33}, {1.775, 9.3, 2}, {9999, 12, 9999}, {9999, 1, 10000}};
    for (const auto& c : cases) {
        EXPECT_EQ(numeric::DepreciationYears(Asset(2, 1, c.Life, 200, c.Months, state::kSL)),
                  c.Years)
            << c.Life << " years, " << c.Months << " months";
    }
}

// The assets that make no schedule, each with its reason.
TEST_F(Depreciation, AssetsThatMakeNoSchedule) {
    struct {
        state::DepreciationRecord Asset;
        const char* Why;
    } const cases[] = {
        {Asset(500, 500, 5, 200, 12, state::kSL), "cost is not above salvage"},
        {Asset(400, 500, 5, 200, 12, state::kSL), "cost is not above salvage"},
        {Asset(1000, -1, 5, 200, 12, state::kSL), "salvage is below 0"},
        {Asset(1000, 0, 0, 200, 12, state::kSL), "life is not above 0"},
        {Asset(1000, 0, -5, 200, 12, state::kDB), "life is not above 0"},
        {Asset(1000, 0, 10000, 200, 12, state::kSL), "life is above 9999 years"},
        {Asset(1000, 0, 5.5, 200, 12, state::kSOYD), "life is not a whole number for SOYD"},
        {Asset(1000, 0, 5, 0, 12, state::kDB), "factor is not above 0"},
        {Asset(1000, 0, 5, -100, 12, state::kDBSL), "factor is not above 0"},
        {Asset(1000, 0, 5, 200, 0, state::kSL), "first year months not above 0 or above 12"},
        {Asset(1000, 0, 5, 200, 12.5, state::kSL), "first year months not above 0 or above 12"},
        {Asset(NAN, 0, 5, 200, 12, state::kSL), "cost is not above salvage"},
        {Asset(1e308, -1e308, 5, 200, 12, state::kSL), "salvage is below 0"},
        {Asset(1.7e308, 0, 5, INFINITY, 12, state::kDB), "a value has no finite form"},
    };
    for (const auto& c : cases) {
        engine::DepreciationSchedule schedule;
        std::string_view why;
        EXPECT_FALSE(engine::PrepareDepreciation(c.Asset, schedule, why));
        EXPECT_EQ(why, c.Why);
    }
    // SL and DB take no factor: theirs does not matter.
    engine::DepreciationSchedule schedule;
    std::string_view why;
    EXPECT_TRUE(engine::PrepareDepreciation(Asset(1000, 0, 5, 0, 12, state::kSL), schedule, why));
}

// In scientific display nothing is rounded; with four decimals the amounts round to those.
TEST_F(Depreciation, AmountsFollowTheDisplayFormat) {
    engine::DepreciationSchedule schedule;
    std::string_view why;
    engine::DepreciationYear year;
    Calc.DisplayFormat.FixedMode = false;
    ASSERT_TRUE(engine::PrepareDepreciation(Asset(1000, 0, 3, 200, 12, state::kSL), schedule, why));
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 1, year));
    EXPECT_DOUBLE_EQ(year.Amount, 1000.0 / 3);
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 3, year));
    EXPECT_EQ(year.Remaining, 0);
    Calc.DisplayFormat = {true, 12, 4};
    ASSERT_TRUE(engine::PrepareDepreciation(Asset(1000, 0, 3, 200, 12, state::kSL), schedule, why));
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 1, year));
    EXPECT_EQ(year.Amount, 333.3333);
    ASSERT_TRUE(engine::DepreciationYearAt(schedule, 3, year));
    EXPECT_EQ(year.Amount, 333.3334);
}

// A half of the last decimal shown rounds away from zero however its binary approximation
// falls; a value a hundredth of a cent from the half rounds as the echo rounds it.
TEST_F(Depreciation, DecimalHalvesRoundUp) {
    const engine::AmountRounding cents = engine::PrepareAmountRounding({}, 1e-10);
    struct {
        long double X;
        double Rounded;
    } const cases[] = {{5414.06L * 0.25L, 1353.52},
                       {static_cast<long double>(5414.06) * 0.25L, 1353.52},
                       {4060.54L * 0.25L, 1015.14},
                       {0.125L, 0.13},
                       {1353.5149L, 1353.51},
                       {1353.5151L, 1353.52},
                       {2.5L, 2.5}};
    for (const auto& c : cases) {
        double rounded = 0;
        ASSERT_TRUE(engine::RoundAsEchoedAmount(cents, c.X, rounded));
        EXPECT_EQ(rounded, c.Rounded) << static_cast<double>(c.X);
    }
    double rounded = 0;
    EXPECT_FALSE(engine::RoundAsEchoedAmount(cents, INFINITY, rounded));
    EXPECT_FALSE(engine::RoundAsEchoedAmount(cents, 1e4000L, rounded));
}

// Away from the halves the quick rounding of amounts is the echo's own, whatever the width,
// the decimals and the magnitude, including those where the echo falls back to scientific.
TEST_F(Depreciation, AmountsRoundAsTheEchoAwayFromHalves) {
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> decade(-7, 14), unit(0, 1);
    std::uniform_int_distribution<int> decimals(0, 6);
    const std::uint8_t widths[] = {0, 8, 9, 10, 12, 15, 20, 30, 80};
    int compared = 0;
    for (int n = 0; n < 60000; ++n) {
        engine::EchoRounding echo{true, widths[n % std::size(widths)],
                                  static_cast<std::uint8_t>(decimals(random))};
        double x = std::pow(10.0, decade(random)) * (n % 7 == 0 ? -1 : 1);
        const double slack = std::fabs(x) * 1e-12;
        engine::AmountRounding rounding = engine::PrepareAmountRounding(echo, slack);
        double scaled = std::fabs(x) * std::pow(10.0, echo.Decimals);
        if (std::fabs(scaled - std::floor(scaled) - 0.5) <= 4e-12 * scaled) continue;
        double quick = 0, echoed = 0;
        ASSERT_TRUE(engine::RoundAsEchoedAmount(rounding, x, quick));
        ASSERT_TRUE(engine::RoundAsEchoed(echo, x, echoed));
        ASSERT_EQ(quick, echoed) << x << " width " << int{echo.Width} << " decimals "
                                 << int{echo.Decimals};
        ++compared;
    }
    EXPECT_GT(compared, 30000);
}

}  // namespace
