// The payment-by-payment schedule of the loan in the time-value-of-money registers.
//
// A payment is paid in the units the display shows: PMT, PV and each interest are taken as
// the echo shows them in the fixed display format (nothing is rounded in scientific display),
// so every figure of the schedule is made of shown figures and adds up to the last shown
// digit. Payment j (1-based) with B0 = PV and r the periodic rate: the interest
// Ij = -(B(j-1) * r), rounded so, and 0 for payment 1 when payments fall at the beginning;
// the principal Pj = PMT - Ij; the balance Bj = B(j-1) + Pj. The schedule is computed
// forward on demand, so looking at the first payments of a long loan costs only those
// payments.
#pragma once

#include <cstdint>
#include <string>

#include "state/calc_state.h"

namespace engine {

constexpr std::int32_t kMaxSchedulePayments = 9999;

struct LoanPayment {
    double Interest = 0.0;
    double Principal = 0.0;
    double Balance = 0.0;
};

struct LoanSchedule {
    std::int32_t Payments = 0;      // N, a whole number from 1 to kMaxSchedulePayments
    double Rate = 0.0;              // periodic rate
    double Payment = 0.0;           // PMT, rounded as shown
    double PresentValue = 0.0;      // PV, rounded as shown
    bool InterestFromFirst = true;  // false: payments at the beginning, payment 1 has no interest
    bool RoundAsShown = true;       // fixed display: figures rounded to Decimals
    std::uint8_t Width = 12;        // the fixed display's width, which decides its fall-back
    std::uint8_t Decimals = 2;
    // The payment last computed and the balance after it; Computed 0 means B0 = PV.
    std::int32_t Computed = 0;
    LoanPayment Last;
};

// Sets up the schedule from the registers, the worksheet settings and the display format in
// state::Calc, PMT and PV rounded as shown. False, with `why` holding one line for the user,
// when they make no schedule: N not a whole number from 1 to kMaxSchedulePayments, PMT 0 as
// shown, or a rate with no finite value.
bool PrepareLoanSchedule(LoanSchedule& schedule, std::string& why);

// A figure as the echo shows it in fixed display and reads back: FormatFixed, then
// TextToReal, with the schedule's width and decimals; unchanged when RoundAsShown is false.
// False when the value has no finite double form.
bool RoundedAsShown(const LoanSchedule& schedule, double value, double& rounded);

// Payment j (1..Payments) of the schedule, computing forward from the last one computed (or
// from the start when j lies before it). False when a value on the way is not finite.
bool LoanPaymentAt(LoanSchedule& schedule, std::int32_t j, LoanPayment& payment);

// The principal and the interest paid over payments first..last (1 <= first <= last <=
// Payments), summed in extended precision and rounded once: what AMORT pushes and what the
// schedule's totals show. False when a value on the way is not finite.
bool LoanTotals(LoanSchedule& schedule, std::int32_t first, std::int32_t last, double& principal,
                double& interest);

}  // namespace engine
