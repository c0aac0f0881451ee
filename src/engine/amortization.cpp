// The loan schedule, payment by payment. Each step is one multiplication, one rounding to
// the displayed decimals and two additions in doubles, so a payment read from the table, from
// the chart or by the words AMORT and BAL is the same double whichever computed it.
#include "engine/amortization.h"

#include <cmath>

#include "display/number_format.h"
#include "display/number_input.h"
#include "numeric/periodic_rate.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

using state::Calc;

// Powers of ten up to the most decimals the fast rounding handles: x * 10^d is exact in the
// 64-bit significand of an extended value while 5^d needs at most 11 bits.
constexpr int kFastDecimals = 4;
constexpr long double kPowersOfTen[kFastDecimals + 1] = {1, 10, 100, 1000, 10000};
constexpr long double kExactIntegers = 4503599627370496.0L;  // 2^52

// The echo's rounding without its text, where that is provably the same double: the echo
// rounds |x| to 18 significant digits (moving x * 10^d by at most 0.5e-17 of itself) and then
// half away from zero to d decimals, and reading "n / 10^d" back gives the double nearest to
// it, which is what the division of the exact n by 10^d gives. Only when the 18-digit step
// could move x * 10^d across a half does the answer depend on it; those, and every case the
// bounds do not cover, go through the text.
bool FastRoundedAsShown(double x, const LoanSchedule& schedule, double& rounded) {
    int d = 0;
    if (!display::FixedDecimals(x, schedule.Width, schedule.Decimals, d)) return false;
    if (d > kFastDecimals) return false;
    long double scaled = std::fabs(static_cast<long double>(x)) * kPowersOfTen[d];
    if (!(scaled < kExactIntegers)) return false;
    long double whole = std::floor(scaled);
    long double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5L) <= 1e-17L * scaled) return false;
    long double n = fraction > 0.5L ? whole + 1 : whole;
    rounded = std::copysign(static_cast<double>(n) / static_cast<double>(kPowersOfTen[d]), x);
    return true;
}

bool StepPayment(const LoanSchedule& schedule, std::int32_t j, double balance,
                 LoanPayment& payment) {
    double interest = 0.0;
    if (j > 1 || schedule.InterestFromFirst) {
        if (!RoundedAsShown(schedule, -(balance * schedule.Rate), interest)) return false;
    }
    payment.Interest = interest;
    payment.Principal = schedule.Payment - interest;
    payment.Balance = balance + payment.Principal;
    return std::isfinite(payment.Principal) && std::isfinite(payment.Balance);
}

}  // namespace

bool PrepareLoanSchedule(LoanSchedule& schedule, std::string& why) {
    const auto& registers = Calc.FinancialRegisters;
    double n = registers[state::kN];
    if (!state::IsWholeIn(n, 1, kMaxSchedulePayments)) {
        why = "N is not a whole number from 1 to 9999";
        return false;
    }
    double rate = 0.0;
    if (!numeric::PeriodicRate(registers[state::kI], Calc.WorksheetSettings, rate)) {
        why = "I, CF and PF give no finite periodic rate";
        return false;
    }
    LoanSchedule prepared;
    prepared.Payments = static_cast<std::int32_t>(n);
    prepared.Rate = rate;
    prepared.InterestFromFirst = Calc.WorksheetSettings.PaymentTiming == 1;
    prepared.RoundAsShown = Calc.DisplayFormat.FixedMode;
    prepared.Width = Calc.DisplayFormat.Width;
    prepared.Decimals = Calc.DisplayFormat.Decimals;
    // A solved PMT carries digits nobody pays: the schedule pays what the echo shows, as it
    // charges the interest it shows, or its rows would not add up to its totals.
    if (!RoundedAsShown(prepared, registers[state::kPMT], prepared.Payment) ||
        !RoundedAsShown(prepared, registers[state::kPV], prepared.PresentValue)) {
        why = "PMT or PV has no value as shown";
        return false;
    }
    if (prepared.Payment == 0) {
        why = "PMT is 0: there are no payments";
        return false;
    }
    prepared.Computed = 0;
    prepared.Last = LoanPayment{0.0, 0.0, prepared.PresentValue};
    schedule = prepared;
    return true;
}

bool RoundedAsShown(const LoanSchedule& schedule, double value, double& rounded) {
    if (!std::isfinite(value)) return false;
    if (!schedule.RoundAsShown) {
        rounded = value;
        return true;
    }
    if (FastRoundedAsShown(value, schedule, rounded)) return true;
    return display::TextToReal(display::FormatFixed(value, schedule.Width, schedule.Decimals),
                               rounded) &&
           std::isfinite(rounded);
}

bool LoanPaymentAt(LoanSchedule& schedule, std::int32_t j, LoanPayment& payment) {
    if (j < 1 || j > schedule.Payments) return false;
    if (j < schedule.Computed || schedule.Computed == 0) {
        schedule.Computed = 0;
        schedule.Last = LoanPayment{0.0, 0.0, schedule.PresentValue};
    }
    while (schedule.Computed < j) {
        LoanPayment next;
        if (!StepPayment(schedule, schedule.Computed + 1, schedule.Last.Balance, next)) {
            return false;
        }
        schedule.Last = next;
        ++schedule.Computed;
    }
    payment = schedule.Last;
    return true;
}

bool LoanTotals(LoanSchedule& schedule, std::int32_t first, std::int32_t last, double& principal,
                double& interest) {
    if (first < 1 || first > last || last > schedule.Payments) return false;
    long double principalSum = 0, interestSum = 0;
    for (std::int32_t j = first; j <= last; ++j) {
        LoanPayment payment;
        if (!LoanPaymentAt(schedule, j, payment)) return false;
        principalSum += payment.Principal;
        interestSum += payment.Interest;
    }
    double p = 0, i = 0;
    if (!state::KeepAsDouble(principalSum, p) || !state::KeepAsDouble(interestSum, i)) return false;
    principal = p;
    interest = i;
    return true;
}

}  // namespace engine
