// The statistics words on the command line: the list they build, the measures they push, and
// the failures, which put the operands back and leave the list as it was.
#include <string>

#include "engine_fixture.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "state/stat_list.h"

namespace engine_testing {
namespace {

// Builds and measures the statistics list through typed words, then checks the pushed results, the
// error messages and the list itself. Points are typed x first, then y, and the list keeps its
// kind, one variable or two, until it is cleared. These seven pairs have x adding up to 152000 and
// y to 280, so MEAN is 21714.29 and MEANY is 40. The scripts add points before they ask for a
// measure, since an empty or too short list is an error for most measures.
constexpr const char* kSales =
    "17000 32 XY+ 25000 40 XY+ 26000 45 XY+ 20000 40 XY+ 21000 38 XY+ 28000 50 XY+ 15000 35 XY+";
// Here y is the weight of x: the products add up to 58.14 and the weights to 49, so WMEAN is about
// 1.1865.
constexpr const char* kPrices = "1.16 15 XY+ 1.24 7 XY+ 1.20 10 XY+ 1.18 17 XY+";

const LineCase kStatisticsCases[] = {
    {"AddingPushesNothing", {"1 S+ 2 S+ 3 S+ NSTAT"}, {"        3.00"}, 0, {3}},
    {"EmptyListHasNoPoints", {"NSTAT"}, {"        0.00"}, 0, {0}},
    {"SalesMeansAndDeviations",
     {kSales, "MEAN SDEV PSDEV MEANY SDEVY PSDEVY"},
     {"     {Empty}", "        5.58"},
     0,
     {21714.285714285714, 4820.5907561309577, 4462.9998148038025, 40, 6.0277137733417081,
      5.5805785670356029}},
    {"SalesLineAndForecast",
     {kSales, "LR CORR 48 XHAT"},
     {"     {Empty}", "    28818.93"},
     0,
     {15.549180327868852, 0.0011260245901639344, 0.90052446659409350, 28818.926296633303}},
    {"YhatOfXhatIsBack", {kSales, "48 XHAT YHAT"}, {"     {Empty}", "       48.00"}, 0, {48}},
    {"WeightedMean", {kPrices, "WMEAN"}, {"     {Empty}", "        1.19"}, 0, {1.1865306122448980}},
    {"OffsetData", {"1999999 S+ 2000000 S+ 2000001 S+ SDEV"}, {"        1.00"}, 0, {1}},
    {"RemovingTheLastEqualPoint",
     {"1 S+ 5 S+ 1 S+ 1 S- 5 S- MEAN NSTAT"},
     {"        1.00"},
     0,
     {1, 1}},
    {"ClearedListTakesTheOtherKind", {"1 S+ CLSTAT 1 2 XY+ MEANY"}, {"        2.00"}, 0, {2}},
    // Failures: the message, the operands back, the list unchanged.
    {"PairIntoOneVariableList", {"1 S+ 3 4 XY+"}, {"Data error: 1 S+ 3 4 XY+_"}, 1, {3, 4}},
    {"ValueIntoTwoVariableList", {"1 2 XY+ 3 S+"}, {"Data error: 1 2 XY+ 3 S+_"}, 1, {3}},
    {"RemovingWhatIsNotThere", {"1 S+ 2 S-"}, {"Data error: 1 S+ 2 S-_"}, 1, {2}},
    {"RemovingAPairFromValues", {"1 S+ 1 0 XY-"}, {"Data error: 1 S+ 1 0 XY-_"}, 1, {1, 0}},
    {"MeanOfNothing", {"MEAN"}, {"Data error: MEAN_"}, 1, {}},
    {"SdevOfOne", {"4 S+ SDEV"}, {"Data error: 4 S+ SDEV_"}, 1, {}},
    {"PsdevOfOne", {"4 S+ PSDEV"}, {"        0.00"}, 0, {0}},
    {"MeanyOfValues", {"4 S+ 5 S+ MEANY"}, {"Data error: 4 S+ 5 S+ MEANY_"}, 1, {}},
    {"LineOfEqualX", {"1 1 XY+ 1 2 XY+ LR"}, {"Data error: 1 1 XY+ 1 2 XY+ LR_"}, 1, {}},
    {"CorrOfEqualY", {"1 1 XY+ 2 1 XY+ CORR"}, {"Data error: 1 1 XY+ 2 1 XY+ CORR_"}, 1, {}},
    {"XhatOfAFlatLine",
     {"1 1 XY+ 2 1 XY+ 5 XHAT"},
     {"Data error: 1 1 XY+ 2 1 XY+ 5 XHAT_"},
     1,
     {5}},
    {"YhatWithoutALine", {"1 1 XY+ 5 YHAT"}, {"Data error: 1 1 XY+ 5 YHAT_"}, 1, {5}},
    {"WmeanOfZeroWeights",
     {"1 1 XY+ 2 -1 XY+ WMEAN"},
     {"Data error: 1 1 XY+ 2 -1 XY+ WMEAN_"},
     1,
     {}},
    {"SdevBeyondTheRange",
     {"-1.7E308 S+ 1.7E308 S+ SDEV"},
     {"Data error: -1.7E308 S+ 1.7E308 S+ SDEV_"},
     1,
     {}},
    // A missing operand adds nothing.
    {"PairWithoutY",
     {"1 XY+", "NSTAT"},
     {"RPN Stack underflow: 1 XY+_", "        0.00"},
     1,
     {0, 1, 0}},
};

INSTANTIATE_TEST_SUITE_P(StatisticsWords, LineTable, ::testing::ValuesIn(kStatisticsCases),
                         CaseName);

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StatisticsList : public EngineTest {};

TEST_F(StatisticsList, AThousandthPointIsRefused) {
    // Fills the list directly with x from 0 to 998, which avoids typing 999 commands.
    for (int k = 0; k < state::kMaxStatPoints; ++k) {
        state::AppendStatPoint(state::Calc.Stats, state::StatKind::kOneVariable, {k * 1.0, 0});
    }
    // The refused value goes back on the stack, and the following line has to drop it first.
    EXPECT_EQ(RunLine("7 S+"), std::vector<std::string>{"Data error: 7 S+_"});
    EXPECT_EQ(state::StatCount(state::Calc.Stats), state::kMaxStatPoints);
    EXPECT_EQ(platform::scripted::BeepCount(), 1);
    ExpectStack({7});
    // Removing 998 frees one place, so the same 7 is now accepted and the count is 999 again. A 7
    // is already in the list, so equal points are allowed.
    EXPECT_EQ(RunLine("DROP 998 S- 7 S+ NSTAT"), std::vector<std::string>{"      999.00"});
}

TEST_F(StatisticsList, AFailedWordLeavesTheListAsItWas) {
    RunLine("1 S+ 2 S+");
    auto before = state::Calc.Stats.Points;
    // Two different failures: 9 is not in the list, and a pair does not fit a list of single
    // values.
    RunLine("9 S- 1 2 XY+");
    EXPECT_EQ(state::Calc.Stats.Points, before) << "not even copied";
}

}  // namespace
}  // namespace engine_testing
