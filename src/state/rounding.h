// The rounding operations, with one meaning everywhere. Conversions to integers are defined
// for every double: out-of-range values saturate and NaN gives 0, so no conversion is ever
// undefined.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace state {

// Truncation toward zero, kept as a double.
inline double Int(double v) {
    return std::trunc(v);
}
// v - Int(v), with the sign of v.
inline double Frac(double v) {
    return v - std::trunc(v);
}
// Nearest whole number, halves to even, kept as a double.
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}

// Truncation toward zero to a 32-bit integer. Values outside the int32 range saturate.
inline std::int32_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Nearest 32-bit integer, halves to even. Values outside the int32 range saturate.
inline std::int32_t Round(double v) {
    return Trunc(RoundHalfEven(v));
}

// Whether a double lies in the inclusive range [lo, hi] of whole numbers once truncated,
// without converting it first (so 1e300 and NaN are simply out of range).
inline bool TruncatesInto(double v, double lo, double hi) {
    double t = std::trunc(v);
    return t >= lo && t <= hi;
}

// Whether v is a whole number as it stands (2.5 is not truncated into one) within [lo, hi].
inline bool IsWholeIn(double v, double lo, double hi) {
    return v == std::trunc(v) && TruncatesInto(v, lo, hi);
}

// Rounds an extended intermediate to the double it is kept as; false, with `out` left alone,
// when no finite double holds it.
inline bool KeepAsDouble(long double v, double& out) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<long double>(DBL_MAX)) return false;
    out = static_cast<double>(v);
    return true;
}

}  // namespace state
