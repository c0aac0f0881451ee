// The rate-conversion and percentage words, and MIRR of the cash-flow list. A failure puts
// the operands back as they were popped.
#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/cash_flow.h"
#include "numeric/rate_conversion.h"
#include "state/calc_state.h"

namespace engine {

void EffectiveRateWord() {
    PushIfDefined(numeric::EffectiveRate);
}

void NominalRateWord() {
    PushIfDefined(numeric::NominalRate);
}

void ContinuousRateWord() {
    PushIfDefined(numeric::ContinuousEffectiveRate);
}

void PercentChangeWord() {
    PushIfDefined(numeric::PercentChange);
}

void PercentOfTotalWord() {
    PushIfDefined(numeric::PercentOfTotal);
}

void ModifiedInternalRateWord() {
    PushIfDefined([](double finance, double reinvest, double& rate) {
        return numeric::ModifiedInternalRate(state::Calc.CashFlows, finance, reinvest, rate);
    });
}

}  // namespace engine
