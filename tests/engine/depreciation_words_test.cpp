// The depreciation words on the command line: the figures worked out independently in exact
// rational arithmetic (rounded to the displayed cents, halves away from zero), DFIRST, and the
// failures, which put every operand back as it was popped.
#include <string>

#include "engine_fixture.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

const LineCase kDepreciationCases[] = {
    {"StraightLine", {"10000 500 5 1 SL"}, {"     1900.00"}, 0, {7600, 1900}},
    {"StraightLineLastYear", {"10000 500 5 5 SL"}, {"     1900.00"}, 0, {0, 1900}},
    {"DoubleDecliningYear1", {"10000 500 5 200 1 DB"}, {"     4000.00"}, 0, {5500, 4000}},
    {"DoubleDecliningYear2", {"10000 500 5 200 2 DB"}, {"     2400.00"}, 0, {3100, 2400}},
    {"DoubleDecliningYear3", {"10000 500 5 200 3 DB"}, {"     1440.00"}, 0, {1660, 1440}},
    {"DecliningReachesSalvage", {"10000 5000 5 200 2 DB"}, {"     1000.00"}, 0, {0, 1000}},
    {"DecliningAfterSalvage", {"10000 5000 5 200 4 DB"}, {"        0.00"}, 0, {0, 0}},
    {"SumOfDigitsYear4", {"15000 1100 8 4 SOYD"}, {"     1930.56"}, 0, {3861.10, 1930.56}},
    {"SumOfDigitsLastYear", {"15000 1100 8 8 SOYD"}, {"      386.11"}, 0, {0, 386.11}},
    {"PartYearStraightLine",
     {"9.5 DFIRST 1000000 0 31.5 1 SL"},
     {"    25132.28"},
     0,
     {974867.72, 25132.28}},
    {"PartYearStraightLineYear2",
     {"9.5 DFIRST 1000000 0 31.5 2 SL"},
     {"    31746.03"},
     0,
     {943121.69, 31746.03}},
    {"PartYearStraightLineLast",
     {"9.5 DFIRST 1000000 0 31.5 32 SL"},
     {"    22486.82"},
     0,
     {0, 22486.82}},
    {"PartYearDeclining", {"6 DFIRST 11000 500 8 200 1 DBSL"}, {"     1375.00"}, 0, {9125, 1375}},
    {"HalfCentRoundsUp",
     {"6 DFIRST 11000 500 8 200 4 DBSL"},
     {"     1353.52"},
     0,
     {3560.54, 1353.52}},
    {"SwitchToStraightLine",
     {"6 DFIRST 11000 500 8 200 7 DBSL"},
     {"      713.62"},
     0,
     {1070.43, 713.62}},
    {"StraightLineToTheEnd", {"6 DFIRST 11000 500 8 200 9 DBSL"}, {"      356.81"}, 0, {0, 356.81}},
    // The declining balance's last half year leaves what its rate does not reach.
    {"DecliningLastHalfYear",
     {"6 DFIRST 11000 500 8 200 9 DB"},
     {"      160.60"},
     0,
     {624.18, 160.60}},
    {"SumOfDigitsHalfFirstYear",
     {"6 DFIRST 15000 1100 8 2 SOYD"},
     {"     2895.83"},
     0,
     {9459.73, 2895.83}},
    // DFIRST consumes its operand; the echo shows what lies under it.
    {"FirstMonthsEcho", {"7 9.5 DFIRST"}, {"        7.00"}, 0, {7}},
    {"FirstMonthsTwelve",
     {"3 DFIRST 12 DFIRST 10000 500 5 1 SL"},
     {"     1900.00"},
     0,
     {7600, 1900}},

    // Every failure puts the operands back and beeps once.
    {"CostAtSalvage", {"500 500 5 1 SL"}, {"Data error: 500 500 5 1 SL_"}, 1, {500, 500, 5, 1}},
    {"CostBelowSalvage",
     {"400 500 5 200 1 DB"},
     {"Data error: 400 500 5 200 1 DB_"},
     1,
     {400, 500, 5, 200, 1}},
    {"SalvageBelowZero",
     {"1000 -1 5 1 SOYD"},
     {"Data error: 1000 -1 5 1 SOYD_"},
     1,
     {1000, -1, 5, 1}},
    {"LifeZero", {"1000 0 0 1 SL"}, {"Data error: 1000 0 0 1 SL_"}, 1, {1000, 0, 0, 1}},
    {"LifeNegative",
     {"1000 0 -5 200 1 DBSL"},
     {"Data error: 1000 0 -5 200 1 DBSL_"},
     1,
     {1000, 0, -5, 200, 1}},
    {"LifeNotWholeForSumOfDigits",
     {"1000 0 5.5 1 SOYD"},
     {"Data error: 1000 0 5.5 1 SOYD_"},
     1,
     {1000, 0, 5.5, 1}},
    {"FactorZero", {"1000 0 5 0 1 DB"}, {"Data error: 1000 0 5 0 1 DB_"}, 1, {1000, 0, 5, 0, 1}},
    {"FactorNegative",
     {"1000 0 5 -200 1 DBSL"},
     {"Data error: 1000 0 5 -200 1 DBSL_"},
     1,
     {1000, 0, 5, -200, 1}},
    {"YearZero", {"1000 0 5 0 SL"}, {"Data error: 1000 0 5 0 SL_"}, 1, {1000, 0, 5, 0}},
    {"YearNotWhole", {"1000 0 5 2.5 SL"}, {"Data error: 1000 0 5 2.5 SL_"}, 1, {1000, 0, 5, 2.5}},
    {"YearPastTheEnd", {"1000 0 5 6 SL"}, {"Data error: 1000 0 5 6 SL_"}, 1, {1000, 0, 5, 6}},
    {"DecliningYearPastTheLife",
     {"1000 0 5 200 6 DB"},
     {"Data error: 1000 0 5 200 6 DB_"},
     1,
     {1000, 0, 5, 200, 6}},
    {"YearHuge", {"1000 0 5 1E300 SL"}, {"Data error: 1000 0 5 1E300 SL_"}, 1, {1000, 0, 5, 1e300}},
    // With a short first year the life ends a year later, and only then.
    {"ShortFirstYearAddsAYear",
     {"6 DFIRST 1000 0 5 7 SL"},
     {"Data error: 6 DFIRST 1000 0 5 7 SL_"},
     1,
     {1000, 0, 5, 7}},
    {"LifeBeyondTheLongest",
     {"1000 0 10000 1 SL"},
     {"Data error: 1000 0 10000 1 SL_"},
     1,
     {1000, 0, 10000, 1}},
    {"FirstMonthsZero", {"0 DFIRST"}, {"Data error: 0 DFIRST_"}, 1, {0}},
    {"FirstMonthsAboveTwelve", {"12.5 DFIRST"}, {"Data error: 12.5 DFIRST_"}, 1, {12.5}},
    {"MissingOperand", {"500 5 1 SL"}, {"RPN Stack underflow: 500 5 1 SL_"}, 1, {0, 500, 5, 1}},
};

INSTANTIATE_TEST_SUITE_P(DepreciationWords, LineTable, ::testing::ValuesIn(kDepreciationCases),
                         CaseName);

class FirstYearMonths : public EngineTest {};

// DFIRST is a setting: it stays for the words after it, and a refused one changes nothing.
TEST_F(FirstYearMonths, StaysUntilSetAgain) {
    RunLine("9.5 DFIRST");
    EXPECT_EQ(state::Calc.Depreciation.FirstMonths, 9.5);
    RunLine("13 DFIRST");
    EXPECT_EQ(state::Calc.Depreciation.FirstMonths, 9.5);
    EXPECT_EQ(RunLine("CLST 1000000 0 31.5 1 SL"), std::vector<std::string>{"    25132.28"});
    EXPECT_EQ(state::Calc.Depreciation.Cost, 0);  // the words leave the worksheet's asset alone
}

}  // namespace
}  // namespace engine_testing
