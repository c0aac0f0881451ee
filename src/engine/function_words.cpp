// The function words: power, trigonometry, exponential and logarithms, the parts of a
// number, square and root, sign and modulo. For a b, b is on top and is popped first. A
// result that is not a finite double fails with "Data error: " and puts the operands back
// (word_results.h). The trigonometric words take and give radians or, after DEG, degrees.
#include <cmath>

#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/degrees.h"
#include "numeric/elementary.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

// TAN, ASIN and ACOS: the routine reports its own domain error, and then, as after a failed
// pop, the operand goes back unchanged.
void PushCheckedFunction(double (*function)(double)) {
    double x = state::PopValue();
    double y = function(x);
    if (state::Calc.ErrorFlag) {
        state::PushValue(x);
        return;
    }
    PushResult(y, x);
}

// LN and LOG take no logarithm of zero or a negative number.
void PushLogarithm(double (*logarithm)(double)) {
    double x = state::PopValue();
    if (x > 0.0) {
        state::PushValue(logarithm(x));
    } else {
        Refuse(x);
    }
}

double NaturalLogOf(double x) {
    return std::log(x);
}

bool InDegrees() {
    return state::Calc.AngleMode == state::AngleUnit::kDegrees;
}

}  // namespace

void RaiseToPower() {
    double a = 0, b = 0;
    if (!PopOperands(a, b)) return;  // a missing operand: both go back rather than compute
    // Power's own refusal writes its line and yields 0, which is pushed as a result.
    PushResult(numeric::Power(a, b), a, b);
}

// SIN, COS and ATAN push a result even after an empty stack, of the stand-in 0, in either
// mode alike.
void Sine() {
    double x = state::PopValue();
    state::PushValue(InDegrees() ? numeric::SinDegrees(x) : std::sin(x));
}
void Cosine() {
    double x = state::PopValue();
    state::PushValue(InDegrees() ? numeric::CosDegrees(x) : std::cos(x));
}
void Tangent() {
    if (InDegrees()) {
        PushIfDefined(numeric::TanDegrees);
    } else {
        PushCheckedFunction(numeric::Tan);
    }
}
void ArcSine() {
    if (InDegrees()) {
        PushIfDefined(numeric::ArcSinDegrees);
    } else {
        PushCheckedFunction(numeric::ArcSin);
    }
}
void ArcCosine() {
    if (InDegrees()) {
        PushIfDefined(numeric::ArcCosDegrees);
    } else {
        PushCheckedFunction(numeric::ArcCos);
    }
}
void ArcTangent() {
    double x = state::PopValue();
    state::PushValue(InDegrees() ? numeric::ArcTanDegrees(x) : std::atan(x));
}

void Exponential() {
    double x = state::PopValue();
    PushResult(std::exp(x), x);
}

void IntegerPart() {
    state::PushValue(state::Int(state::PopValue()));
}
void FractionalPart() {
    state::PushValue(state::Frac(state::PopValue()));
}

void SquareRoot() {
    double x = state::PopValue();
    PushResult(std::sqrt(x), x);  // a negative x gives NaN, refused
}

void Square() {
    double x = state::PopValue();
    PushResult(static_cast<double>(static_cast<long double>(x) * x), x);
}

void NaturalLog() {
    PushLogarithm(NaturalLogOf);
}
void CommonLog() {
    PushLogarithm(numeric::Log10);
}

void AbsoluteValue() {
    state::PushValue(std::fabs(state::PopValue()));
}
void ChangeSign() {
    state::PushValue(-1.0 * state::PopValue());
}

void Modulo() {
    double b = state::PopValue();
    double a = state::PopValue();
    long double divisor = state::Int(b);
    long double dividend = state::Int(a);
    if (divisor == 0.0L) {  // the remainder would be NaN
        Refuse(a, b);
        return;
    }
    // The quotient is truncated toward zero, so the remainder has the sign of a.
    long double remainder = dividend - std::trunc(dividend / divisor) * divisor;
    state::PushValue(static_cast<double>(remainder));
}

}  // namespace engine
