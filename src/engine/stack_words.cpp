// The stack words. Each goes through PopValue and PushValue step by step, so a full stack
// drops its oldest value on a push and a missing operand is the underflow value.
#include "engine/words.h"
#include "state/calc_state.h"

namespace engine {

void Duplicate() {
    double x = state::PopValue();
    state::PushValue(x);
    state::PushValue(x);
}

void Drop() {
    state::PopValue();
}

void Swap() {
    double b = state::PopValue();
    double a = state::PopValue();
    state::PushValue(b);
    state::PushValue(a);
}

void Over() {
    double b = state::PopValue();
    double a = state::PopValue();
    state::PushValue(a);
    state::PushValue(b);
    state::PushValue(a);
}

void Rotate() {
    double c = state::PopValue();
    double b = state::PopValue();
    double a = state::PopValue();
    state::PushValue(b);
    state::PushValue(c);
    state::PushValue(a);
}

// The slots keep their values; only what lies below Depth is ever read.
void ClearStack() {
    state::Calc.ValueStack.Depth = 0;
}

}  // namespace engine
