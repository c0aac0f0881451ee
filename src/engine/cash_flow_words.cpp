// The cash-flow words: CF0 CFJ NJ CLCF build the list in state::Calc.CashFlows, NPV NFV IRR
// value it. A word that fails leaves the list as it was and puts its operand back; so does a
// word whose operand was missing, rather than store the stand-in value of an empty stack.
#include <cstddef>

#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/cash_flow.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

state::CashFlowListRecord& List() {
    return state::Calc.CashFlows;
}

// NPV and NFV: the value of the list at the rate on top.
void PushValueAtRate(bool (*value)(const state::CashFlowListRecord&, double, double&)) {
    double rate = 0;
    if (!PopOperand(rate)) return;
    double result = 0;
    if (value(List(), rate, result)) {
        state::PushValue(result);
    } else {
        Refuse(rate);
    }
}

}  // namespace

void SetInitialCashFlow() {
    double x = 0;
    if (PopOperand(x)) List().CF0 = x;
}

void AppendCashFlow() {
    double x = 0;
    if (!PopOperand(x)) return;
    state::CashFlowListRecord& list = List();
    if (list.GroupCount >= state::kMaxCashFlowGroups) {
        Refuse(x);
        return;
    }
    ++list.GroupCount;
    list.Groups[static_cast<std::size_t>(list.GroupCount)] = {x, 1};
}

void SetCashFlowCount() {
    double n = 0;
    if (!PopOperand(n)) return;
    state::CashFlowListRecord& list = List();
    // A count is a whole number as typed: 2.5 periods is refused, not truncated.
    if (list.GroupCount < 1 || !state::IsWholeIn(n, 1, state::kMaxCashFlowCount)) {
        Refuse(n);
        return;
    }
    list.Groups[static_cast<std::size_t>(list.GroupCount)].Count =
        static_cast<std::int16_t>(state::Trunc(n));
}

void ClearCashFlows() {
    state::CashFlowListRecord& list = List();
    list.CF0 = 0.0;
    list.Groups = {};
    list.GroupCount = 0;
}

void NetPresentValueWord() {
    PushValueAtRate(numeric::NetPresentValue);
}

void NetFutureValueWord() {
    PushValueAtRate(numeric::NetFutureValue);
}

void InternalRateWord() {
    double rate = 0;
    if (numeric::InternalRateOfReturn(List(), rate)) {
        state::PushValue(rate);
    } else {
        FailWord(kDataError);
    }
}

}  // namespace engine
