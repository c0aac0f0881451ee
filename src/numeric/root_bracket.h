// Narrowing a bracket of a root of a function of one double to neighbouring doubles, shared by
// the internal rate of return and the bond yield. The function is evaluated in extended
// precision; only the sign of its value matters at the end.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace numeric {

struct BracketPoint {
    double At;
    long double Value;
};

// Doubles of one sign, as integers in the same order; halving their distance reaches
// neighbouring doubles in at most 64 steps whatever their magnitudes. 0 for ends of opposite
// signs.
inline double BitMidpoint(double a, double b) {
    // A zero end takes the sign of the other, so that a bracket ending at 0 is one-signed.
    if (a == 0) a = std::copysign(0.0, b);
    if (b == 0) b = std::copysign(0.0, a);
    if (std::signbit(a) != std::signbit(b)) return 0.0;
    auto ia = std::bit_cast<std::uint64_t>(a), ib = std::bit_cast<std::uint64_t>(b);
    std::uint64_t mid = ia < ib ? ia + (ib - ia) / 2 : ib + (ia - ib) / 2;
    return std::bit_cast<double>(mid);
}

// Narrows a bracket (values of opposite signs, neither zero) to neighbouring doubles, or to a
// point where the value is zero, and gives the end nearer to the root; false if it could not
// within its step cap. Secant steps with the Illinois correction converge fast; a bisection of
// the doubles between the ends whenever a step does not halve the bracket bounds the work to a
// few hundred evaluations of `value` (a callable from double to long double).
template <typename Value>
bool NarrowBracket(const Value& value, BracketPoint lo, BracketPoint hi, double& root) {
    using Extended = long double;
    constexpr int kMaxSteps = 400;
    auto sign = [](Extended v) { return (v > 0) - (v < 0); };
    double previousWidth = std::fabs(hi.At - lo.At);
    int staleSide = 0;  // -1: lo kept its end on the last step, +1: hi did
    Extended loWeight = lo.Value, hiWeight = hi.Value;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (std::nextafter(lo.At, hi.At) == hi.At) {
            root = std::fabs(lo.Value) <= std::fabs(hi.Value) ? lo.At : hi.At;
            return true;
        }
        double candidate = 0.0;
        double width = std::fabs(hi.At - lo.At);
        bool bisect = step % 2 == 1 && width > previousWidth / 2;
        if (step % 2 == 1) previousWidth = width;
        if (!bisect) {
            Extended t = loWeight / (loWeight - hiWeight);
            candidate = static_cast<double>(lo.At + t * (static_cast<Extended>(hi.At) - lo.At));
        }
        bool inside = lo.At < hi.At ? candidate > lo.At && candidate < hi.At
                                    : candidate < lo.At && candidate > hi.At;
        if (!bisect && !inside && std::isfinite(candidate)) {
            // The secant step has reached an end: the root is within a double of it, so the
            // double beside it, inside the bracket, most likely closes the bracket at once.
            bool nearLo = std::fabs(candidate - lo.At) <= std::fabs(candidate - hi.At);
            candidate = nearLo ? std::nextafter(lo.At, hi.At) : std::nextafter(hi.At, lo.At);
        } else if (bisect || !inside || !std::isfinite(candidate)) {
            candidate = BitMidpoint(lo.At, hi.At);
            if (candidate == lo.At || candidate == hi.At) return false;
        }
        BracketPoint mid{candidate, value(candidate)};
        if (mid.Value == 0) {
            root = mid.At;
            return true;
        }
        if (sign(mid.Value) == sign(lo.Value)) {
            lo = mid;
            loWeight = mid.Value;
            hiWeight = staleSide == 1 ? hiWeight / 2 : hi.Value;
            staleSide = 1;
        } else {
            hi = mid;
            hiWeight = mid.Value;
            loWeight = staleSide == -1 ? loWeight / 2 : lo.Value;
            staleSide = -1;
        }
    }
    return false;
}

}  // namespace numeric
