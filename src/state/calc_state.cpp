/*
 * Keeps the one global calculator record and its value stack, where Depth is both the count and
 * the index of the top.
 */
#include "state/calc_state.h"

#include "platform/platform.h"

namespace state {

CalcState Calc;

void InitCalcState() {
    Calc = CalcState{};
}

void PushValue(double x) {
    ValueStackRecord& stack = Calc.ValueStack;
    if (stack.Depth >= kStackSize) {
        // At depth 10, slots 2..10 move down to 1..9; depth then becomes 9, so the shared path
        // below puts x in slot 10.
        for (int slot = 1; slot < kStackSize; ++slot) stack.Slots[slot] = stack.Slots[slot + 1];
        stack.Depth = kStackSize - 1;
    }
    ++stack.Depth;
    stack.Slots[static_cast<std::size_t>(stack.Depth)] = x;
}

double PopValue() {
    ValueStackRecord& stack = Calc.ValueStack;
    if (stack.Depth < 1) {
        Calc.ErrorFlag = true;
        platform::WriteText("RPN Stack underflow: ");
        stack.Depth = 0;
        return 0.0;
    }
    double top = stack.Slots[static_cast<std::size_t>(stack.Depth)];
    --stack.Depth;
    return top;
}

void ReportLineFailure() {
    Calc.LineFailed = true;
    platform::MarkReport();
}

}  // namespace state
