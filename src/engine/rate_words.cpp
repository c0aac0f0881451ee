// The rate-conversion and percentage words, and MIRR of the cash-flow list. A failure puts
// the operands back as they were popped.
#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/cash_flow.h"
#include "numeric/rate_conversion.h"
#include "state/calc_state.h"

namespace engine {

namespace {

void PushOfTwo(bool (*convert)(double, double, double&)) {
    double a = 0, b = 0;
    if (!PopOperands(a, b)) return;
    double result = 0;
    if (convert(a, b, result)) {
        state::PushValue(result);
    } else {
        Refuse(a, b);
    }
}

}  // namespace

void EffectiveRateWord() {
    PushOfTwo(numeric::EffectiveRate);
}

void NominalRateWord() {
    PushOfTwo(numeric::NominalRate);
}

void ContinuousRateWord() {
    double rate = 0;
    if (!PopOperand(rate)) return;
    double result = 0;
    if (numeric::ContinuousEffectiveRate(rate, result)) {
        state::PushValue(result);
    } else {
        Refuse(rate);
    }
}

void PercentChangeWord() {
    PushOfTwo(numeric::PercentChange);
}

void PercentOfTotalWord() {
    PushOfTwo(numeric::PercentOfTotal);
}

void ModifiedInternalRateWord() {
    PushOfTwo([](double finance, double reinvest, double& rate) {
        return numeric::ModifiedInternalRate(state::Calc.CashFlows, finance, reinvest, rate);
    });
}

}  // namespace engine
