// The time-value-of-money solver: worked examples to the digits a user reads, every failure
// (beep, ErrorFlag, all five registers kept, nothing written), and round trips.
#include "finance/tvm_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace {

using state::Calc;
namespace scripted = platform::scripted;

// The round-trip test uses these bytes as conditions to word its trace messages, so discrete and
// end must stay the nonzero values.
constexpr std::uint8_t kDiscrete = 1, kContinuous = 0;
constexpr std::uint8_t kEnd = 1, kBeginning = 0;

// The tables fill this by position: the five registers in the order of their numbers, then CF, PF,
// compounding and timing. A row names a trailing member only when it departs from one period a
// year, discrete, end of period, so a new member belongs at the end.
struct Inputs {
    double N, I, PV, PMT, FV;
    std::int16_t CF = 1, PF = 1;
    std::uint8_t Compounding = kDiscrete, Timing = kEnd;
};

// Slot 0 of the registers is filled with 0.0 and stands for no quantity, which lets register k sit
// at index k. Neither ErrorFlag nor the beep count is touched here, so a test that loads several
// cases in a row must reset those itself if it checks them per case.
void Load(const Inputs& in) {
    Calc.FinancialRegisters = {0.0, in.N, in.I, in.PV, in.PMT, in.FV};
    Calc.WorksheetSettings.CF = in.CF;
    Calc.WorksheetSettings.PF = in.PF;
    Calc.WorksheetSettings.CompoundingMode = in.Compounding;
    Calc.WorksheetSettings.PaymentTiming = in.Timing;
}

// Blank means a dump of nothing but line breaks, an empty dump included; a single space in it
// would count as content.
bool ScreenIsBlank() {
    return testing_support::Dump().find_first_not_of('\n') == std::string::npos;
}

// The registers, settings and error flag live in the global Calc, and the beeps and screen in the
// scripted machine. Both are reset before a test, but not between the rows of a table that one
// test walks through.
class Solver : public ::testing::Test {
protected:
    void SetUp() override {
        scripted::Reset();
        state::InitCalcState();
    }
};

// Expected is the figure rounded to Decimals places, and the test derives its tolerance from that
// count.
struct Example {
    const char* Name;
    Inputs In;
    std::int16_t Which;
    double Expected;
    int Decimals;
};

// N 1, I 2, PV 3, PMT 4, FV 5.
const Example kExamples[] = {
    {"FV discrete", {10, 5, -1000, 0, 0}, 5, 1628.89, 2},
    {"FV continuous", {10, 5, -1000, 0, 0, 1, 1, kContinuous}, 5, 1648.72, 2},
    {"PV end", {10, 5, 0, -100, 0}, 3, 772.17, 2},
    {"PV beginning", {10, 5, 0, -100, 0, 1, 1, kDiscrete, kBeginning}, 3, 810.78, 2},
    {"mortgage PMT", {360, 6, 100000, 0, 0, 12, 12}, 4, -599.55, 2},
    {"mortgage PMT beginning",
     {360, 6, 100000, 0, 0, 12, 12, kDiscrete, kBeginning},
     4,
     -596.57,
     2},
    {"mortgage PMT continuous", {360, 6, 100000, 0, 0, 12, 12, kContinuous}, 4, -600.52, 2},
    {"mortgage PMT, CF 2 and PF 12", {360, 6, 100000, 0, 0, 2, 12}, 4, -594.82, 2},
    {"N", {0, 5, -1000, 0, 2000}, 1, 14.21, 2},
    {"I closed form", {10, 0, -1000, 0, 2000}, 2, 7.18, 2},
    {"I closed form continuous", {10, 0, -1000, 0, 2000, 1, 1, kContinuous}, 2, 6.93, 2},
    // The iteration stops with the last step unapplied, which leaves 6.000027, not 6.000000.
    {"mortgage I by iteration", {360, 0, 100000, -599.55, 0, 12, 12}, 2, 6.000027, 6},
};

// In the first row 1000 is paid out, hence the minus sign, and 1000 * 1.05^10 comes back as
// 1628.89. With CF 2 and PF 12 the monthly rate is 1.03^(1/6) - 1, about 0.494 per cent, which
// gives the payment of 594.82.
TEST_F(Solver, WorkedExamplesGiveTheirFigures) {
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.Name);
        Load(example.In);
        auto before = Calc.FinancialRegisters;
        finance::SolveTimeValue(example.Which);
        double got = Calc.FinancialRegisters[static_cast<std::size_t>(example.Which)];
        // Half a unit of the last decimal is allowed: 0.005 for two decimals and 0.0000005 for
        // six, tight enough to tell 6.000027 from 6.000000.
        EXPECT_NEAR(got, example.Expected, 0.5 * std::pow(10.0, -example.Decimals));
        for (std::size_t k = 1; k <= 5; ++k) {
            if (k != static_cast<std::size_t>(example.Which)) {
                // Exact equality is meant, since a solve may write only the register it was asked
                // for.
                EXPECT_EQ(Calc.FinancialRegisters[k], before[k]) << "register " << k;
            }
        }
    }
    // Beeps and the flag add up over the loop, so checking them once at the end covers all the
    // examples.
    EXPECT_EQ(scripted::BeepCount(), 0);
    EXPECT_FALSE(Calc.ErrorFlag);
}

// No expected value is needed, because the registers as loaded are themselves the expected result.
struct FailureCase {
    const char* Name;
    Inputs In;
    std::int16_t Which;
};

// Some rows fail in the arithmetic and not in a check of the input. A rate of -300 makes the
// growth base 1 - 3 = -2, which has no real power 2.5. Doubling 1e308 gives 2e308, above the
// largest double of about 1.8e308.
const FailureCase kFailures[] = {
    {"N with I 0", {0, 0, -1000, 0, 2000}, 1},
    {"PV with I 0", {10, 0, 0, -100, 0}, 3},
    {"PMT with I 0", {360, 0, 100000, 0, 0, 12, 12}, 4},
    {"FV with I 0", {10, 0, -1000, 0, 0}, 5},
    {"I with PV and FV 0", {10, 0, 0, -100, 0}, 2},
    {"I with PMT 0 and N 0", {0, 0, -1000, 0, 2000}, 2},
    {"I with PMT 0 and N negative", {-5, 0, -1000, 0, 2000}, 2},
    {"I with a negative rate by iteration", {10, 0, 1000, -50, 0}, 2},
    {"I with a negative rate in closed form", {10, 0, -2000, 0, 1000}, 2},
    // PV and FV of the same sign: no rate grows one into the other.
    {"I with PV and FV of the same sign", {10, 0, 1000, 0, 2000}, 2},
    {"I with PMT 0 and PV 0", {10, 0, 0, 0, 2000}, 2},
    {"PMT with CF 0", {360, 6, 100000, 0, 0, 0, 12}, 4},
    {"PMT with PF 0", {360, 6, 100000, 0, 0, 12, 0}, 4},
    {"PMT with PF 0, continuous", {360, 6, 100000, 0, 0, 12, 0, kContinuous}, 4},
    {"I with CF 0", {10, 0, -1000, 0, 2000, 0, 1}, 2},
    {"I with PF 0, continuous", {10, 0, -1000, 0, 2000, 1, 0, kContinuous}, 2},
    {"PMT with N 0", {0, 6, 100000, 0, 0, 12, 12}, 4},
    {"I by iteration with N 0", {0, 0, 100000, -599.55, 0, 12, 12}, 2},
    // r = 0.05, so b = 20 and s = PMT * b = 1000 = -PV.
    {"N with s + PV = 0", {0, 5, -1000, 50, 0}, 1},
    {"N with the log of a negative ratio", {0, 5, -1000, 0, -2000}, 1},
    {"FV overflowing through the growth", {1e6, 50, -1000, 0, 0}, 5},
    {"FV overflowing in the last step", {1, 100, -1e308, 0, 0}, 5},
    {"PV with a non-integral power of a negative base", {2.5, -300, 0, -100, 0}, 3},
    // Converges only after 327 passes (the slope is inexact for payments at the beginning).
    {"I past the bound of passes", {120, 0, 100000, -10000, 100, 1, 1, kDiscrete, kBeginning}, 2},
    {"I never settling", {100, 0, 50, 20000, 0}, 2},
};

// The flag stays set once raised and scripted::Reset is a matter of the machine, not of Calc, so
// the flag is cleared by hand for each case. Otherwise one failure would hide a missing flag in
// the next.
TEST_F(Solver, FailuresBeepSetErrorFlagAndKeepEveryRegister) {
    for (const FailureCase& failure : kFailures) {
        SCOPED_TRACE(failure.Name);
        scripted::Reset();
        Calc.ErrorFlag = false;
        Load(failure.In);
        auto before = Calc.FinancialRegisters;
        finance::SolveTimeValue(failure.Which);
        EXPECT_EQ(scripted::BeepCount(), 1);
        EXPECT_TRUE(Calc.ErrorFlag);
        // A NaN written to a register would fail this too, as NaN compares unequal to everything.
        EXPECT_EQ(Calc.FinancialRegisters, before);
        EXPECT_TRUE(ScreenIsBlank()) << testing_support::Dump();
    }
}

TEST_F(Solver, RegisterNumbersOutsideOneToFiveDoNothing) {
    Load({360, 6, 100000, 0, 0, 12, 12});
    auto before = Calc.FinancialRegisters;
    // 0 and 6 lie just outside the valid range and 32767 is the largest 16-bit value. Register 0
    // would land in the unused slot, which the whole-array comparison also covers; the others
    // would index outside the array.
    for (int which : {0, 6, -1, 32767}) finance::SolveTimeValue(static_cast<std::int16_t>(which));
    EXPECT_EQ(Calc.FinancialRegisters, before);
    EXPECT_EQ(scripted::BeepCount(), 0);
    EXPECT_FALSE(Calc.ErrorFlag);
}

// The flag is sticky: a solve raises it on failure and does not lower it on success, so clearing
// it is left to others.
TEST_F(Solver, SuccessLeavesAnEarlierErrorFlagAlone) {
    Load({10, 5, -1000, 0, 0});
    Calc.ErrorFlag = true;
    finance::SolveTimeValue(5);
    EXPECT_TRUE(Calc.ErrorFlag);
    EXPECT_NEAR(Calc.FinancialRegisters[5], 1628.89, 0.005);
}

struct Scenario {
    const char* Name;
    Inputs In;  // PMT is solved first, so its value here does not matter
};

const Scenario kScenarios[] = {
    {"loan with a balloon", {360, 6, 100000, 0, -20000, 12, 12}},
    {"savings, quarterly compounding", {10, 5, -1000, 0, 5000, 4, 1}},
    {"short, monthly payments, yearly compounding", {24, 9.5, 2500, 0, 500, 1, 12}},
};

// The second argument is the reference and must not be zero. A NaN makes the EXPECT_LT around it
// fail, so a broken result cannot pass.
double Relative(double a, double b) {
    return std::fabs(a - b) / std::fabs(b);
}

// From a consistent set of all five registers, solving any one of them again gives it back.
TEST_F(Solver, RoundTripsGiveEveryRegisterBack) {
    for (const Scenario& scenario : kScenarios) {
        for (std::uint8_t compounding : {kDiscrete, kContinuous}) {
            for (std::uint8_t timing : {kEnd, kBeginning}) {
                SCOPED_TRACE(std::string(scenario.Name) +
                             (compounding ? " discrete" : " continuous") +
                             (timing ? " end" : " beginning"));
                Inputs in = scenario.In;
                in.Compounding = compounding;
                in.Timing = timing;
                Load(in);
                // Solving PMT first makes the five registers agree under this compounding and
                // timing, whatever the scenario put in PMT.
                finance::SolveTimeValue(4);
                const auto consistent = Calc.FinancialRegisters;
                for (int which : {1, 3, 5, 4}) {
                    SCOPED_TRACE(which);
                    Calc.FinancialRegisters = consistent;
                    // The 1.0 destroys the answer, so a solver that left the register alone would
                    // be caught. Restoring the consistent set beforehand keeps the rounding of one
                    // solve out of the next.
                    Calc.FinancialRegisters[static_cast<std::size_t>(which)] = 1.0;
                    finance::SolveTimeValue(static_cast<std::int16_t>(which));
                    auto k = static_cast<std::size_t>(which);
                    EXPECT_LT(Relative(Calc.FinancialRegisters[k], consistent[k]), 1e-9);
                }
                // The iteration for I stops at steps below 1e-6 in the periodic rate and does
                // not apply the last one, so I comes back to within that, scaled to a year.
                Calc.FinancialRegisters = consistent;
                finance::SolveTimeValue(2);
                // The periodic tolerance becomes a yearly percentage here: 100 * 1e-6 * 12 =
                // 0.0012 for monthly payments, and 0.0001 for yearly ones.
                EXPECT_NEAR(Calc.FinancialRegisters[2], consistent[2], 100 * 1e-6 * in.PF);
                EXPECT_EQ(scripted::BeepCount(), 0);
            }
        }
    }
}

// With no payments I has a closed form, which comes back exactly.
TEST_F(Solver, SingleSumRoundTripsGiveIBack) {
    for (std::uint8_t compounding : {kDiscrete, kContinuous}) {
        SCOPED_TRACE(compounding);
        Load({12, 7.5, -1000, 0, 0, 4, 2, compounding});
        finance::SolveTimeValue(5);
        const auto consistent = Calc.FinancialRegisters;
        Calc.FinancialRegisters[2] = 1.0;
        finance::SolveTimeValue(2);
        EXPECT_LT(Relative(Calc.FinancialRegisters[2], consistent[2]), 1e-9);
        // N is solved from the original I, not from the one just recovered, so that the two checks
        // stay independent.
        Calc.FinancialRegisters = consistent;
        Calc.FinancialRegisters[1] = 1.0;
        finance::SolveTimeValue(1);
        EXPECT_LT(Relative(Calc.FinancialRegisters[1], consistent[1]), 1e-9);
    }
    EXPECT_EQ(scripted::BeepCount(), 0);
}

}  // namespace
