// The arithmetic words + - * / \ %. For a b, b is on top and is popped first. Each result
// is formed in extended precision and rounded to double once, when it is pushed.
#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"

namespace engine {

namespace {
long double Extended(double x) {
    return static_cast<long double>(x);
}
}  // namespace

void Add() {
    double b = state::PopValue();
    double a = state::PopValue();
    PushResult(static_cast<double>(Extended(a) + b), a, b);
}

void Subtract() {
    double b = state::PopValue();
    double a = state::PopValue();
    PushResult(static_cast<double>(Extended(a) - b), a, b);
}

void Multiply() {
    double b = state::PopValue();
    double a = state::PopValue();
    PushResult(static_cast<double>(Extended(a) * b), a, b);
}

void Divide() {
    double b = state::PopValue();
    double a = state::PopValue();
    if (b == 0.0) {  // negative zero too
        Refuse(a, b, ">Data error: ");
        return;
    }
    PushResult(static_cast<double>(Extended(a) / b), a, b);
}

void Reciprocal() {
    double a = state::PopValue();
    if (a == 0.0) {
        Refuse(a);
        return;
    }
    PushResult(static_cast<double>(1.0L / a), a);
}

void Percent() {
    double b = state::PopValue();
    double a = state::PopValue();
    // The product is held in extended precision, so it may pass the double range on its way
    // to a result that lies inside it.
    long double percent = static_cast<long double>(a) * b / 100.0L;
    PushResult(static_cast<double>(percent), a, b);
}

}  // namespace engine
