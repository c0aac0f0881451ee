// The loan words AMORT and BAL read the schedule of the loan in the financial registers. A
// payment number is a whole number as typed (2.5 is refused, not truncated), and a failure
// puts the operands back as they were popped.
#include <string>

#include "engine/amortization.h"
#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

bool PaymentNumber(double k, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
    if (!state::IsWholeIn(k, lo, hi)) return false;
    out = state::Trunc(k);
    return true;
}

}  // namespace

void Amortize() {
    double k1 = 0, k2 = 0;
    if (!PopOperands(k1, k2)) return;
    LoanSchedule schedule;
    std::string why;
    std::int32_t first = 0, last = 0;
    double principal = 0, interest = 0;
    if (!PrepareLoanSchedule(schedule, why) || !PaymentNumber(k1, 1, schedule.Payments, first) ||
        !PaymentNumber(k2, first, schedule.Payments, last) ||
        !LoanTotals(schedule, first, last, principal, interest)) {
        Refuse(k1, k2);
        return;
    }
    state::PushValue(principal);
    state::PushValue(interest);
}

void LoanBalance() {
    double k = 0;
    if (!PopOperand(k)) return;
    LoanSchedule schedule;
    std::string why;
    std::int32_t j = 0;
    LoanPayment payment;
    if (!PrepareLoanSchedule(schedule, why) || !PaymentNumber(k, 0, schedule.Payments, j) ||
        (j > 0 && !LoanPaymentAt(schedule, j, payment))) {
        Refuse(k);
        return;
    }
    state::PushValue(j == 0 ? schedule.PresentValue : payment.Balance);
}

}  // namespace engine
