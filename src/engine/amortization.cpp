// The loan schedule, payment by payment. Each step is one multiplication, one rounding to
// the displayed decimals and two additions in doubles, so a payment read from the table, from
// the chart or by the words AMORT and BAL is the same double whichever computed it.
#include "engine/amortization.h"

#include <cmath>

#include "engine/echo_rounding.h"
#include "numeric/periodic_rate.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

using state::Calc;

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
    return RoundAsEchoed({schedule.RoundAsShown, schedule.Width, schedule.Decimals}, value,
                         rounded);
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
