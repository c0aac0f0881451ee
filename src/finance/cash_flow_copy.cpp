// The way back from the calculator to a cash-flow field. The value and the field's number are
// taken off the stack together, as "SWAP F!" takes a register's, so the stack is as it was
// before F4 left the field; a refusal leaves both where they are.
#include <cstdint>

#include "engine/interpreter.h"
#include "engine/word_results.h"
#include "finance/cash_flow_items.h"
#include "finance/cash_flow_worksheet.h"
#include "platform/platform.h"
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
    platform::WriteLineEnd();
    state::ValueStackRecord& stack = Calc.ValueStack;
    if (stack.Depth >= 2) {
        double value = stack.Slots[static_cast<std::size_t>(stack.Depth)];
        int item = FieldForNumber(stack.Slots[static_cast<std::size_t>(stack.Depth - 1)]);
        if (item >= 0 && Store(item, value)) {
            stack.Depth = static_cast<std::int16_t>(stack.Depth - 2);
            Calc.CashFlowScreen.Item = static_cast<std::int16_t>(item);
            engine::EchoTop();
            return;
        }
    }
    platform::WriteText(engine::kDataError);
    platform::WriteLineEnd();
    platform::Beep();
}

}  // namespace finance
