// The depreciation words. The asset comes from the stack and the months of the first year
// from the calculator state, which DFIRST sets. A year is a whole number as typed (2.5 is
// refused, not truncated), and a failure puts every operand back as it was popped.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/depreciation.h"
#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

// cost salvage life [factor] year: the factor only for the declining-balance methods.
void DepreciationWord(state::DepreciationMethod method) {
    bool factor = method == state::kDB || method == state::kDBSL;
    std::array<double, 5> stack{};
    std::span<double> operands(stack.data(), factor ? 5 : 4);
    if (!PopOperands(operands)) return;
    state::DepreciationRecord asset;
    asset.Cost = operands[0];
    asset.Salvage = operands[1];
    asset.Life = operands[2];
    if (factor) asset.Factor = operands[3];
    asset.FirstMonths = state::Calc.Depreciation.FirstMonths;
    asset.Method = method;
    double year = operands.back();
    DepreciationSchedule schedule;
    std::string_view why;
    DepreciationYear result;
    if (!PrepareDepreciation(asset, schedule, why) || !state::IsWholeIn(year, 1, schedule.Years) ||
        !DepreciationYearAt(schedule, state::Trunc(year), result)) {
        Refuse(operands);
        return;
    }
    state::PushValue(result.Remaining);
    state::PushValue(result.Amount);
}

}  // namespace

void StraightLineWord() {
    DepreciationWord(state::kSL);
}

void SumOfDigitsWord() {
    DepreciationWord(state::kSOYD);
}

void DecliningBalanceWord() {
    DepreciationWord(state::kDB);
}

void DecliningToStraightWord() {
    DepreciationWord(state::kDBSL);
}

void SetFirstYearMonths() {
    double months = 0;
    if (!PopOperand(months)) return;
    if (!(months > 0 && months <= 12)) {
        Refuse(months);
        return;
    }
    state::Calc.Depreciation.FirstMonths = months;
}

}  // namespace engine
