// The words of a scientific calculator beside the function words: the angle mode, counting,
// the hyperbolic functions and rounding to the display. Each failure puts its operands back
// with "Data error: " (word_results.h).
#include "display/number_format.h"
#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/counting.h"
#include "numeric/hyperbolic.h"
#include "state/calc_state.h"

namespace engine {

void DegreesMode() {
    state::Calc.AngleMode = state::AngleUnit::kDegrees;
}
void RadiansMode() {
    state::Calc.AngleMode = state::AngleUnit::kRadians;
}

void Factorial() {
    PushIfDefined(numeric::Factorial);
}
void Combinations() {
    PushIfDefined(numeric::Combinations);
}
void Permutations() {
    PushIfDefined(numeric::Permutations);
}

void HyperbolicSine() {
    PushIfDefined(numeric::Sinh);
}
void HyperbolicCosine() {
    PushIfDefined(numeric::Cosh);
}
void HyperbolicTangent() {
    PushIfDefined(numeric::Tanh);
}
void HyperbolicArcSine() {
    PushIfDefined(numeric::ArcSinh);
}
void HyperbolicArcCosine() {
    PushIfDefined(numeric::ArcCosh);
}
void HyperbolicArcTangent() {
    PushIfDefined(numeric::ArcTanh);
}

void RoundAsShown() {
    PushIfDefined(display::ShownValue);
}

}  // namespace engine
