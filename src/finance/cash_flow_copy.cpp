// The way back from the calculator to a cash-flow field: the number F4 pushed names the field,
// and a count must be a whole number from 1 to the largest count.
#include <cstdint>

#include "finance/cash_flow_items.h"
#include "finance/cash_flow_worksheet.h"
#include "finance/detour_copy.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace finance {

namespace {

using state::Calc;

bool Store(int item, double value) {
    state::CashFlowListRecord& list = Calc.CashFlows;
    int row = FlowRowOf(item);
    if (row < 0) {
        list.Rate = value;
        return true;
    }
    if (FlowColumnOf(item) == kRowCount) {
        if (!state::IsWholeIn(value, 1, state::kMaxCashFlowCount)) return false;
        list.Groups[static_cast<std::size_t>(row)].Count = static_cast<std::int16_t>(value);
        return true;
    }
    (row == 0 ? list.CF0 : list.Groups[static_cast<std::size_t>(row)].Value) = value;
    return true;
}

}  // namespace

void StoreCashFlowCopy() {
    CarryDetourCopy([](double number, double value) {
        int item = FieldForNumber(number);
        if (item < 0 || !Store(item, value)) return false;
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(item);
        return true;
    });
}

}  // namespace finance
