// Tangent, arcsine, arccosine, power and base-10 logarithm with their special cases.
// Intermediates are carried in 80-bit extended precision and rounded to double once.
#pragma once

#include <cstdint>

namespace numeric {

// sin x / cos x, the cosine rounded to double first. On cos x exactly 0: "Data error: " at
// the cursor, ErrorFlag set, result of no use.
double Tan(double x);
// Arcsine in radians; exactly ±pi/2 at ±1. On |x| > 1: "Data error: " at the cursor,
// ErrorFlag set, result of no use.
double ArcSin(double x);
// pi/2 - ArcSin(x) with pi/2 in extended precision, so ArcCos(1) is 6.1257422745431e-17.
// The domain error is ArcSin's.
double ArcCos(double x);
// ln x / 2.302585093, for x > 0.
double Log10(double x);
// x raised to y; 0.0 for |x| < 1e-300 and 1.0 for |y| < 1e-300. For a negative x with a y
// that is not a whole number below 2147483647 in magnitude it writes
// "*** power: invalid arguments ***" and a line end, reports the line's failure
// (state::ReportLineFailure, which does not stop the line) and yields 0.0. Results beyond
// the double range come back infinite.
double Power(double x, double y);
// x raised to y when that has a finite real value; false, with no message written and `out`
// left alone, for a non-integral power of a negative number (which Power would report over
// whatever screen is open) and for a result beyond the double range.
bool RealPower(double x, double y, double& out);
// Whether y is a whole number of magnitude below 2147483647.
bool IsInteger(double y);
// -1 for an odd n, +1 for an even one.
std::int8_t ParitySign(std::int32_t n);

}  // namespace numeric
