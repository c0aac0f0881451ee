// The loan schedule's computations: the interest rounded as the echo shows it (the fast path
// against the text it stands for), payments looked up in any order, and the registers that
// make no schedule.
#include "engine/amortization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "display/number_format.h"
#include "display/number_input.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace {

using state::Calc;

class Amortization : public ::testing::Test {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        state::InitCalcState();
        Calc.FinancialRegisters = {0.0, 360, 6, 100000, -599.55, 0.0};
        Calc.WorksheetSettings.CF = 12;
        Calc.WorksheetSettings.PF = 12;
    }
};

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every interest figure rounds to exactly the double that the echo's text reads back as,
// including values a hair either side of a half cent, negative zero and widths that make the
// echo fall back to scientific.
TEST_F(Amortization, RoundingEqualsTheEchoReadBack) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> decade(-7, 13), unit(0, 1);
    std::uniform_int_distribution<int> decimals(0, 6), ulps(-3, 3);
    const std::uint8_t widths[] = {0, 8, 9, 10, 12, 15, 20, 30, 80};
    engine::LoanSchedule schedule;
    int mismatches = 0;
    for (int n = 0; n < 60000; ++n) {
        schedule.Width = widths[n % std::size(widths)];
        schedule.Decimals = static_cast<std::uint8_t>(decimals(random));
        double x = 0;
        if (n % 3 == 0) {
            x = std::pow(10.0, decade(random));
        } else {
            // A half of the last decimal shown, then a few doubles either way.
            double step = std::pow(10.0, -schedule.Decimals);
            double k = std::floor(std::pow(10.0, decade(random) + 2) * unit(random));
            x = (k + 0.5) * step;
            for (int u = ulps(random); u != 0; u += u > 0 ? -1 : 1) {
                x = std::nextafter(x, u > 0 ? 1e300 : 0.0);
            }
        }
        if (n % 2 == 1) x = -x;
        if (n % 1000 == 0) x = n % 2000 == 0 ? 0.0 : -0.0;
        double fast = 0, slow = 0;
        ASSERT_TRUE(engine::RoundedAsShown(schedule, x, fast));
        ASSERT_TRUE(
            display::TextToReal(display::FormatFixed(x, schedule.Width, schedule.Decimals), slow));
        if (!SameDouble(fast, slow) && ++mismatches < 10) {
            ADD_FAILURE() << x << " width " << int(schedule.Width) << " decimals "
                          << int(schedule.Decimals) << ": " << fast << " != " << slow;
        }
    }
    EXPECT_EQ(mismatches, 0);

    schedule.RoundAsShown = false;
    double kept = 0;
    ASSERT_TRUE(engine::RoundedAsShown(schedule, 1.0 / 3, kept));
    EXPECT_EQ(kept, 1.0 / 3);
    EXPECT_FALSE(engine::RoundedAsShown(schedule, INFINITY, kept));
}

TEST_F(Amortization, PaymentsInAnyOrderAreThoseComputedForward) {
    engine::LoanSchedule forward, jumping;
    std::string why;
    ASSERT_TRUE(engine::PrepareLoanSchedule(forward, why));
    ASSERT_TRUE(engine::PrepareLoanSchedule(jumping, why));
    std::vector<engine::LoanPayment> all(361);
    for (int j = 1; j <= 360; ++j) ASSERT_TRUE(engine::LoanPaymentAt(forward, j, all[j]));
    EXPECT_EQ(all[1].Interest, -500.00);
    EXPECT_EQ(all[1].Principal, -599.55 + 500.0);
    EXPECT_EQ(all[360].Balance, 0.42000000000894033);
    for (int j : {300, 2, 2, 360, 1, 359, 180}) {
        engine::LoanPayment p;
        ASSERT_TRUE(engine::LoanPaymentAt(jumping, j, p));
        EXPECT_TRUE(SameDouble(p.Balance, all[j].Balance)) << j;
        EXPECT_TRUE(SameDouble(p.Interest, all[j].Interest)) << j;
    }
    engine::LoanPayment p;
    EXPECT_FALSE(engine::LoanPaymentAt(jumping, 0, p));
    EXPECT_FALSE(engine::LoanPaymentAt(jumping, 361, p));
}

TEST_F(Amortization, RegistersThatMakeNoScheduleSayWhy) {
    struct Case {
        int Register;
        double Value;
        const char* Why;
        std::int16_t PF = 12;
        std::uint8_t Compounding = 1;
    } cases[] = {
        {state::kN, 0, "N is not a whole number from 1 to 9999"},
        {state::kN, 12.5, "N is not a whole number from 1 to 9999"},
        {state::kN, 10000, "N is not a whole number from 1 to 9999"},
        {state::kPMT, 0, "PMT is 0: there are no payments"},
        {state::kI, 1e308, "I, CF and PF give no finite periodic rate", 12, 0},
        // 1 + I / CF is negative and CF / PF not whole: no real power.
        {state::kI, -1300, "I, CF and PF give no finite periodic rate", 7},
    };
    for (const Case& c : cases) {
        SetUp();
        Calc.FinancialRegisters[static_cast<std::size_t>(c.Register)] = c.Value;
        Calc.WorksheetSettings.PF = c.PF;
        Calc.WorksheetSettings.CompoundingMode = c.Compounding;
        engine::LoanSchedule schedule;
        std::string why;
        EXPECT_FALSE(engine::PrepareLoanSchedule(schedule, why)) << c.Why;
        EXPECT_EQ(why, c.Why);
    }
    SetUp();
    Calc.WorksheetSettings.PF = 0;
    engine::LoanSchedule schedule;
    std::string why;
    EXPECT_FALSE(engine::PrepareLoanSchedule(schedule, why));
    // With no interest the frequencies do not matter.
    Calc.FinancialRegisters[state::kI] = 0;
    EXPECT_TRUE(engine::PrepareLoanSchedule(schedule, why));
    EXPECT_EQ(schedule.Rate, 0);
}

}  // namespace
