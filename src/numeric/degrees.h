// Trigonometry in degrees. The angle is reduced in degrees, where the remainder modulo 360
// is exact, and folded to within 45 degrees of a multiple of 90 before it meets pi/180, so
// that every multiple of 90 gives an exact 0 or 1 and a huge angle keeps all its digits.
// Intermediates are long doubles, rounded to double once.
#pragma once

namespace numeric {

// Sine and cosine of x degrees. A whole number of half turns gives +0 (sine) and a quarter
// turn off it exactly 1 or -1; SinDegrees keeps the sign of a zero x.
double SinDegrees(double x);
double CosDegrees(double x);
// Tangent of x degrees into `out`; false, `out` left alone, at an odd multiple of 90.
bool TanDegrees(double x, double& out);
// Inverse sine, cosine and tangent in degrees. ArcSinDegrees and ArcCosDegrees give false,
// `out` left alone, for |x| > 1.
bool ArcSinDegrees(double x, double& out);
bool ArcCosDegrees(double x, double& out);
double ArcTanDegrees(double x);

}  // namespace numeric
