// The function words: power, trigonometry, exponential and logarithms, the parts of a
// number, square and root, sign and modulo. For a b, b is on top and is popped first. A
// result that is not a finite double fails with "Data error: " and puts the operands back
// (word_results.h).
#include <cmath>

#include "engine/calc_state.h"
#include "engine/rounding.h"
#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/elementary.h"

namespace engine {

namespace {

// TAN, ASIN and ACOS: the routine reports its own domain error, and then, as after a failed
// pop, the operand goes back unchanged.
void PushCheckedFunction(double (*function)(double)) {
    double x = PopValue();
    double y = function(x);
    if (Calc.ErrorFlag) {
        PushValue(x);
        return;
    }
    PushResult(y, x);
}

// LN and LOG take no logarithm of zero or a negative number.
void PushLogarithm(double (*logarithm)(double)) {
    double x = PopValue();
    if (x > 0.0) {
        PushValue(logarithm(x));
    } else {
        Refuse(x);
    }
}

double NaturalLogOf(double x) {
    return std::log(x);
}

}  // namespace

void RaiseToPower() {
    double b = PopValue();
    double a = PopValue();
    if (Calc.ErrorFlag) {  // a missing operand: put both back rather than compute
        PushValue(a);
        PushValue(b);
        return;
    }
    // Power's own refusal writes its line and yields 0, which is pushed as a result.
    PushResult(numeric::Power(a, b), a, b);
}

void Sine() {
    PushValue(std::sin(PopValue()));
}
void Cosine() {
    PushValue(std::cos(PopValue()));
}
void Tangent() {
    PushCheckedFunction(numeric::Tan);
}
void ArcSine() {
    PushCheckedFunction(numeric::ArcSin);
}
void ArcCosine() {
    PushCheckedFunction(numeric::ArcCos);
}
void ArcTangent() {
    PushValue(std::atan(PopValue()));
}

void Exponential() {
    double x = PopValue();
    PushResult(std::exp(x), x);
}

void IntegerPart() {
    PushValue(Int(PopValue()));
}
void FractionalPart() {
    PushValue(Frac(PopValue()));
}

void SquareRoot() {
    double x = PopValue();
    PushResult(std::sqrt(x), x);  // a negative x gives NaN, refused
}

void Square() {
    double x = PopValue();
    PushResult(static_cast<double>(static_cast<long double>(x) * x), x);
}

void NaturalLog() {
    PushLogarithm(NaturalLogOf);
}
void CommonLog() {
    PushLogarithm(numeric::Log10);
}

void AbsoluteValue() {
    PushValue(std::fabs(PopValue()));
}
void ChangeSign() {
    PushValue(-1.0 * PopValue());
}

void Modulo() {
    double b = PopValue();
    double a = PopValue();
    long double divisor = Int(b);
    long double dividend = Int(a);
    if (divisor == 0.0L) {  // the remainder would be NaN
        Refuse(a, b);
        return;
    }
    // The quotient is truncated toward zero, so the remainder has the sign of a.
    long double remainder = dividend - std::trunc(dividend / divisor) * divisor;
    PushValue(static_cast<double>(remainder));
}

}  // namespace engine
