// The stack words. Each goes through PopValue and PushValue step by step, so a full stack
// drops its oldest value on a push and a missing operand is the underflow value.
#include "engine/calc_state.h"
#include "engine/words.h"

namespace engine {

void Duplicate() {
    double x = PopValue();
    PushValue(x);
    PushValue(x);
}

void Drop() {
    PopValue();
}

void Swap() {
    double b = PopValue();
    double a = PopValue();
    PushValue(b);
    PushValue(a);
}

void Over() {
    double b = PopValue();
    double a = PopValue();
    PushValue(a);
    PushValue(b);
    PushValue(a);
}

void Rotate() {
    double c = PopValue();
    double b = PopValue();
    double a = PopValue();
    PushValue(b);
    PushValue(c);
    PushValue(a);
}

// The slots keep their values; only what lies below Depth is ever read.
void ClearStack() {
    Calc.ValueStack.Depth = 0;
}

}  // namespace engine
