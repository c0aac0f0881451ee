/*
 * Words pop operands, compute, and then either push a result or restore the operands and fail
 * through FailWord. ErrorFlag in the shared state links these steps: a pop that finds nothing
 * raises it, and the helpers test it after popping. It must be clear when a word starts, which
 * holds because InterpretLine stops at the first failing token.
 */
#include "engine/word_results.h"

#include <cmath>

#include "platform/platform.h"
#include "state/calc_state.h"

namespace engine {

void FailWord(std::string_view message) {
    state::Calc.ErrorFlag = true;
    platform::WriteText(message);
}

void Refuse(double x, std::string_view message) {
    state::PushValue(x);
    FailWord(message);
}

void Refuse(double a, double b, std::string_view message) {
    state::PushValue(a);
    state::PushValue(b);
    FailWord(message);
}

void Refuse(std::span<const double> operands, std::string_view message) {
    for (double x : operands) state::PushValue(x);
    FailWord(message);
}

void PushResult(double result, double x) {
    if (std::isfinite(result)) {
        state::PushValue(result);
    } else {
        Refuse(x);
    }
}

void PushResult(double result, double a, double b) {
    if (std::isfinite(result)) {
        state::PushValue(result);
    } else {
        Refuse(a, b);
    }
}

void PushIfDefined(bool (*function)(double x, double& result)) {
    double x = 0.0, result = 0.0;
    if (!PopOperand(x)) return;
    // Only the function's return value is tested here, not whether `result` is finite.
    if (function(x, result)) {
        state::PushValue(result);
    } else {
        Refuse(x);
    }
}

void PushIfDefined(bool (*function)(double a, double b, double& result)) {
    double a = 0.0, b = 0.0, result = 0.0;
    if (!PopOperands(a, b)) return;
    if (function(a, b, result)) {
        state::PushValue(result);
    } else {
        Refuse(a, b);
    }
}

bool PopOperand(double& x) {
    x = state::PopValue();
    if (!state::Calc.ErrorFlag) return true;
    state::PushValue(x);
    return false;
}

bool PopOperands(double& a, double& b) {
    b = state::PopValue();
    a = state::PopValue();
    if (!state::Calc.ErrorFlag) return true;
    state::PushValue(a);
    state::PushValue(b);
    return false;
}

bool PopOperands(std::span<double> operands) {
    // Counting down fills the span from its end. For three operands and only 5 on the stack, the
    // pop at k = 2 fails, and slots 1 and 2 go back.
    for (std::size_t k = operands.size(); k > 0; --k) {
        operands[k - 1] = state::PopValue();
        if (state::Calc.ErrorFlag) {
            // One report of the underflow; the stand-in goes back as PopOperand puts it back.
            for (std::size_t j = k - 1; j < operands.size(); ++j) state::PushValue(operands[j]);
            return false;
        }
    }
    return true;
}

}  // namespace engine
