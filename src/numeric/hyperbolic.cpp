// The extended range reaches far past the double one, so sinh and cosh of 711 are finite
// long doubles and are refused only when they are kept as doubles.
#include "numeric/hyperbolic.h"

#include <cmath>

#include "state/rounding.h"

namespace numeric {

namespace {

long double Extended(double x) {
    return static_cast<long double>(x);
}

}  // namespace

bool Sinh(double x, double& out) {
    return state::KeepAsDouble(std::sinh(Extended(x)), out);
}

bool Cosh(double x, double& out) {
    return state::KeepAsDouble(std::cosh(Extended(x)), out);
}

bool Tanh(double x, double& out) {
    return state::KeepAsDouble(std::tanh(Extended(x)), out);
}

bool ArcSinh(double x, double& out) {
    return state::KeepAsDouble(std::asinh(Extended(x)), out);
}

bool ArcCosh(double x, double& out) {
    return x >= 1.0 && state::KeepAsDouble(std::acosh(Extended(x)), out);
}

bool ArcTanh(double x, double& out) {
    return std::fabs(x) < 1.0 && state::KeepAsDouble(std::atanh(Extended(x)), out);
}

}  // namespace numeric
