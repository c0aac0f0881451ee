// AMORT and BAL on the 30-year mortgage (360 monthly payments of 599.55 on 100000 at 6 %),
// against a schedule computed independently with decimal rounding of each payment's interest
// to the displayed cents.
#include <cstdint>
#include <string>

#include "engine_fixture.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

using state::Calc;

struct Loan {
    double N = 360, I = 6, PV = 100000, PMT = -599.55;
    std::int16_t CF = 12, PF = 12;
    std::uint8_t Compounding = 1, Timing = 1;
};

struct LoanCase {
    const char* Name;
    Loan In;
    std::string Line;
    std::vector<std::string> Rows;
    std::vector<double> Stack;
};

void PrintTo(const LoanCase& c, std::ostream* os) {
    *os << c.Name << ": \"" << c.Line << "\"";
}

class LoanWords : public EngineTest, public ::testing::WithParamInterface<LoanCase> {
protected:
    static void Load(const Loan& in) {
        Calc.FinancialRegisters = {0.0, in.N, in.I, in.PV, in.PMT, 0.0};
        Calc.WorksheetSettings.CF = in.CF;
        Calc.WorksheetSettings.PF = in.PF;
        Calc.WorksheetSettings.CompoundingMode = in.Compounding;
        Calc.WorksheetSettings.PaymentTiming = in.Timing;
    }
};

Loan Beginning() {
    Loan loan;
    loan.PMT = -596.57;
    loan.Timing = 0;
    return loan;
}
Loan SemiAnnual() {
    Loan loan;
    loan.PMT = -594.82;
    loan.CF = 2;
    return loan;
}
Loan Continuous() {
    Loan loan;
    loan.PMT = -600.52;
    loan.Compounding = 0;
    return loan;
}
Loan With(double n, double i, double pmt) {
    Loan loan;
    loan.N = n;
    loan.I = i;
    loan.PMT = pmt;
    return loan;
}

const LoanCase kLoanCases[] = {
    {"FirstYear", {}, "1 12 AMORT", {"    -5966.60"}, {-1228.00, -5966.60}},
    {"FirstPayment", {}, "1 1 AMORT", {"     -500.00"}, {-99.55, -500.00}},
    {"SecondYear", {}, "13 24 AMORT", {"    -5890.85"}, {-1303.75, -5890.85}},
    // The payment rounded to the cent leaves 42 cents unpaid after the last payment.
    {"Residue", {}, "360 BAL", {"        0.42"}, {0.42000000000894033}},
    {"BalanceAtStart", {}, "0 BAL", {"   100000.00"}, {100000}},
    {"BalanceAfterAYear", {}, "12 BAL", {"    98772.00"}, {98771.99999999999}},
    // Over the whole loan the parts add to N * PMT, and the principal to the balance's
    // difference from PV.
    {"WholeLoan", {}, "1 360 AMORT + 360 BAL 0 BAL -", {"   -99999.58"}, {-215838.00, -99999.58}},
    {"BeginningFirstPayment", Beginning(), "1 1 AMORT", {"        0.00"}, {-596.57, 0}},
    {"BeginningFirstYear", Beginning(), "1 12 AMORT", {"    -5439.40"}, {-1719.44, -5439.40}},
    {"BeginningResidue", Beginning(), "360 BAL", {"       -2.09"}, {-2.0899999999895726}},
    {"SemiAnnualCompounding",
     SemiAnnual(),
     "1 12 AMORT 360 BAL",
     {"        3.19"},
     {-1244.97, -5892.87, 3.1900000000008504}},
    {"ContinuousCompounding",
     Continuous(),
     "1 12 AMORT 360 BAL",
     {"       -3.31"},
     {-1224.62, -5981.62, -3.310000000019045}},
    {"NoInterest", With(10, 0, -100), "1 10 AMORT 10 BAL", {"    99000.00"}, {-1000, 0, 99000}},
    // 9999 payments at 1 %: the payment rounded up by half a cent overpays by 32214.91.
    {"LongestLoan",
     With(9999, 1, -83.36),
     "1 9999 AMORT 9999 BAL",
     {"   -32214.91"},
     {-132214.91, -701301.73, -32214.909999999058}},
    // Refused operands go back as they were popped.
    {"FirstBelowOne", {}, "0 12 AMORT", {"Data error: 0 12 AMORT_"}, {0, 12}},
    {"FirstAfterLast", {}, "12 1 AMORT", {"Data error: 12 1 AMORT_"}, {12, 1}},
    {"LastBeyondN", {}, "1 361 AMORT", {"Data error: 1 361 AMORT_"}, {1, 361}},
    {"NotWhole", {}, "1.5 12 AMORT", {"Data error: 1.5 12 AMORT_"}, {1.5, 12}},
    {"BalanceBeyondN", {}, "361 BAL", {"Data error: 361 BAL_"}, {361}},
    {"BalanceNegative", {}, "-1 BAL", {"Data error: -1 BAL_"}, {-1}},
    {"BalanceHuge", {}, "1E300 BAL", {"Data error: 1E300 BAL_"}, {1e300}},
    {"NNotWhole", With(360.5, 6, -599.55), "1 12 AMORT", {"Data error: 1 12 AMORT_"}, {1, 12}},
    {"NBeyondSchedule", With(10000, 6, -599.55), "1 BAL", {"Data error: 1 BAL_"}, {1}},
    {"NoPayment", With(360, 6, 0), "1 BAL", {"Data error: 1 BAL_"}, {1}},
    {"AmortWithOneOperand", {}, "5 AMORT", {"RPN Stack underflow: 5 AMORT_"}, {0, 5}},
};

TEST_P(LoanWords, WritesRowsAndLeavesStack) {
    const LoanCase& c = GetParam();
    Load(c.In);
    auto registers = Calc.FinancialRegisters;
    EXPECT_EQ(RunLine(c.Line), c.Rows);
    int failed = c.Rows.back().find('_') != std::string::npos ? 1 : 0;
    EXPECT_EQ(platform::scripted::BeepCount(), failed);
    ExpectStack(c.Stack);
    EXPECT_EQ(Calc.FinancialRegisters, registers);
}

std::string LoanCaseName(const ::testing::TestParamInfo<LoanCase>& param) {
    return param.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Mortgage, LoanWords, ::testing::ValuesIn(kLoanCases), LoanCaseName);

class LoanDisplay : public EngineTest {};

// PMT, PV and the interest are rounded as the fixed echo would show them; in scientific
// display nothing is. With no decimals the payment shown, and so paid, is 600.
TEST_F(LoanDisplay, InterestFollowsTheDisplayFormat) {
    Calc.FinancialRegisters = {0.0, 360, 6, 100000, -599.55, 0.0};
    Calc.WorksheetSettings.CF = 12;
    Calc.WorksheetSettings.PF = 12;
    RunLine("SCI 1 12 AMORT 1 BAL 360 BAL");
    ExpectStack({-1228.0052342223173, -5966.594765777682, 99900.44999999998, 0.5275238306281835});
    RunLine("CLST 12 FIX 1 12 AMORT 360 BAL");
    ExpectStack({-1236.0, -5964.0, -456.0});
    Calc.FinancialRegisters[state::kPV] = 100000.004;
    RunLine("CLST 12.2 FIX 0 BAL SCI 0 BAL");
    ExpectStack({100000.0, 100000.004});
}

}  // namespace
}  // namespace engine_testing
