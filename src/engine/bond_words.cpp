// The day-count and bond words. A failure puts every operand back as it was popped and leaves
// the bond settings as they were; so does a word whose operand was missing.
#include <array>

#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/bond.h"
#include "numeric/day_count.h"
#include "state/calc_state.h"

namespace engine {

namespace {

// settle maturity coupon, and the yield or the price on top.
using BondOperands = std::array<double, 4>;

numeric::BondTerms TermsOf(const BondOperands& operands) {
    return numeric::BondTermsOf(state::Calc.Bond, operands[0], operands[1], operands[2]);
}

// BYIELD and BDUR: one figure from the terms and the value on top.
void PushBondFigure(bool (*figure)(const numeric::BondTerms&, double, double&)) {
    BondOperands operands{};
    if (!PopOperands(operands)) return;
    double result = 0;
    if (figure(TermsOf(operands), operands[3], result)) {
        state::PushValue(result);
    } else {
        Refuse(operands);
    }
}

}  // namespace

void ActualDaysWord() {
    PushIfDefined(numeric::ActualDays);
}

void Days360Word() {
    PushIfDefined(numeric::Days360);
}

void BondPriceWord() {
    BondOperands operands{};
    if (!PopOperands(operands)) return;
    double price = 0, accrued = 0;
    if (numeric::BondPrice(TermsOf(operands), operands[3], price, accrued)) {
        state::PushValue(accrued);
        state::PushValue(price);
    } else {
        Refuse(operands);
    }
}

void BondYieldWord() {
    PushBondFigure(numeric::BondYield);
}

void BondDurationWord() {
    PushBondFigure(numeric::BondDuration);
}

void SetBondRedemption() {
    double value = 0;
    if (!PopOperand(value)) return;
    if (value > 0) {
        state::Calc.Bond.Redemption = value;
    } else {
        Refuse(value);
    }
}

void SetBondFrequency() {
    double m = 0;
    if (!PopOperand(m)) return;
    if (m == 1 || m == 2) {
        state::Calc.Bond.Frequency = static_cast<std::int8_t>(m);
    } else {
        Refuse(m);
    }
}

void SetBondActual() {
    state::Calc.Bond.Basis360 = false;
}

void SetBond360() {
    state::Calc.Bond.Basis360 = true;
}

}  // namespace engine
