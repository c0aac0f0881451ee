// Tangent, arcsine, arccosine, power and base-10 logarithm with their special cases.
// Intermediates are carried in 80-bit extended precision and rounded to double once.
#pragma once

#include <cstdint>

namespace numeric {

// On cos x exactly 0: "Data error: " at the cursor, ErrorFlag set, result of no use.
double Tan(double x);
// On |x| > 1: "Data error: " at the cursor, ErrorFlag set, result of no use.
double ArcSin(double x);
double ArcCos(double x);
// ln x / 2.302585093, for x > 0.
double Log10(double x);
// x raised to y. For a negative x with a y that is not a whole number below 2147483647 in
// magnitude it writes "*** power: invalid arguments ***" and a line end and yields 0.0.
double Power(double x, double y);
bool IsInteger(double y);
std::int8_t ParitySign(std::int32_t n);

}  // namespace numeric
