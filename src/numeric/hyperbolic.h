// The hyperbolic functions and their inverses, each the long double function rounded to
// double once, so within a unit in the last place at tiny and huge arguments alike. Each
// gives false, `out` left alone, outside its domain and for a result beyond the double range.
#pragma once

namespace numeric {

bool Sinh(double x, double& out);
bool Cosh(double x, double& out);
bool Tanh(double x, double& out);
bool ArcSinh(double x, double& out);
// x >= 1.
bool ArcCosh(double x, double& out);
// |x| < 1.
bool ArcTanh(double x, double& out);

}  // namespace numeric
