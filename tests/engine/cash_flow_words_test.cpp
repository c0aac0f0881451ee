// The cash-flow words on the command line: building the list, its values and rate, and the
// failures, which put the operand back and leave the list as it was.
#include <string>

#include "engine_fixture.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

constexpr const char* kInvestment = "-100 CF0 39 CFJ 59 CFJ 55 CFJ 20 CFJ";
constexpr const char* kGroups = "-1000 CF0 100 CFJ 3 NJ 200 CFJ 4 NJ -50 CFJ 2 NJ 300 CFJ";

const LineCase kCashFlowCases[] = {
    {"InvestmentIrr",
     {kInvestment, "IRR"},
     {"     {Empty}", "       28.09"},
     0,
     {28.094842115996108589}},
    {"InvestmentNpvAndNfv",
     {kInvestment, "8 NPV 8 NFV"},
     {"     {Empty}", "       61.30"},
     0,
     {45.05547182095472498, 61.297472}},
    {"NearestOfTwoRoots",
     {"-100 CF0 100 CFJ 0 CFJ -7 CFJ IRR"},
     {"       -8.33"},
     0,
     {-8.3299666184932696922}},
    {"GroupsWithCounts",
     {kGroups, "8 NPV IRR"},
     {"     {Empty}", "        5.06"},
     0,
     {-129.5035330363894454, 5.0623677108236941891}},
    {"NoGroupsIsCf0", {"250 CF0 7 NPV 7 NFV"}, {"      250.00"}, 0, {250, 250}},
    {"IrrWithoutSignChange", {"100 CF0 50 CFJ IRR"}, {"Data error: 100 CF0 50 CFJ IRR_"}, 1, {}},
    {"IrrOfNothing", {"5 IRR"}, {"Data error: 5 IRR_"}, 1, {5}},
    {"RateAtMinus100",
     {kInvestment, "-100 NPV"},
     {"     {Empty}", "Data error: -100 NPV_"},
     1,
     {-100}},
    {"RateBelowMinus100",
     {kInvestment, "-150 NFV"},
     {"     {Empty}", "Data error: -150 NFV_"},
     1,
     {-150}},
    {"CountWithoutGroup", {"5 NJ"}, {"Data error: 5 NJ_"}, 1, {5}},
    {"CountNotWhole", {"1 CFJ 2.5 NJ"}, {"Data error: 1 CFJ 2.5 NJ_"}, 1, {2.5}},
    {"CountTooLarge", {"1 CFJ 10000 NJ"}, {"Data error: 1 CFJ 10000 NJ_"}, 1, {10000}},
    {"CountZero", {"1 CFJ 0 NJ"}, {"Data error: 1 CFJ 0 NJ_"}, 1, {0}},
    {"LargestCount", {"1 CFJ 9999 NJ 0 NPV"}, {"     9999.00"}, 0, {9999}},
    {"NpvWithoutRate", {"NPV"}, {"RPN Stack underflow: NPV_"}, 1, {0}},
    // The stand-in value of an empty stack is not stored as a flow.
    {"Cf0WithoutValue",
     {"7 CF0", "CLST CF0", "0 NPV"},
     {"     {Empty}", "RPN Stack underflow: CLST CF0_", "        7.00"},
     1,
     {0, 7}},
};

INSTANTIATE_TEST_SUITE_P(CashFlowWords, LineTable, ::testing::ValuesIn(kCashFlowCases), CaseName);

class CashFlowList : public EngineTest {};

TEST_F(CashFlowList, WordsBuildAndClearTheList) {
    RunLine(kGroups);
    const state::CashFlowListRecord& list = state::Calc.CashFlows;
    EXPECT_EQ(list.CF0, -1000);
    ASSERT_EQ(list.GroupCount, 4);
    EXPECT_EQ(list.Groups[2].Value, 200);
    EXPECT_EQ(list.Groups[2].Count, 4);
    EXPECT_EQ(list.Groups[4].Count, 1);

    // CF0 changes only CF0; a refused count changes nothing.
    RunLine("-900 CF0 0.5 NJ");
    EXPECT_EQ(list.CF0, -900);
    EXPECT_EQ(list.GroupCount, 4);
    EXPECT_EQ(list.Groups[4].Count, 1);

    state::Calc.CashFlows.Rate = 8;
    RunLine("CLCF");
    EXPECT_EQ(list.CF0, 0);
    EXPECT_EQ(list.GroupCount, 0);
    EXPECT_EQ(list.Rate, 8);  // the worksheet's rate is not part of the flows
}

TEST_F(CashFlowList, AFiftyFirstGroupIsRefused) {
    for (int j = 0; j < state::kMaxCashFlowGroups; ++j) RunLine("1 CFJ");
    EXPECT_EQ(RunLine("7 CFJ"), std::vector<std::string>{"Data error: 7 CFJ_"});
    EXPECT_EQ(state::Calc.CashFlows.GroupCount, state::kMaxCashFlowGroups);
    EXPECT_EQ(state::Calc.CashFlows.Groups[50].Value, 1);
    EXPECT_EQ(platform::scripted::BeepCount(), 1);
    ExpectStack({7});
    // The last group's count can still be set.
    EXPECT_EQ(RunLine("DROP 9999 NJ -1 CF0 1 NPV"), std::vector<std::string>{"       99.00"});
}

}  // namespace
}  // namespace engine_testing
