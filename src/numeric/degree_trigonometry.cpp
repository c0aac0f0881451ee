// An angle of x degrees is written as 90 q + t with |t| <= 45: fmod(x, 360) has no rounding
// error, and neither has r - 90 q, since r and 90 q are close enough that their difference
// needs no more bits than r itself. Only t is ever multiplied by pi/180.
#include <cmath>
#include <cstdint>

#include "numeric/degrees.h"
#include "state/rounding.h"

namespace numeric {

namespace {

constexpr long double kRadiansPerDegree = 0.017453292519943295769236907684886127L;
constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170L;

struct QuarterTurns {
    int Quadrant;      // q modulo 4: 0..3
    long double Rest;  // t, in degrees
};

QuarterTurns Reduce(double x) {
    const long double r = std::fmod(static_cast<long double>(x), 360.0L);
    const long double q = std::nearbyint(r / 90.0L);  // -4..4
    const std::int32_t quadrant = state::Trunc(static_cast<double>(q));
    return {((quadrant % 4) + 4) % 4, r - 90.0L * q};
}

// The sine of 90 q + t, each quadrant a sine or cosine of t with its sign; an exact quarter
// turn needs neither.
double SineOfTurns(QuarterTurns a) {
    if (a.Rest == 0.0L) {
        constexpr double kExact[] = {0.0, 1.0, 0.0, -1.0};
        return kExact[a.Quadrant];
    }
    const long double radians = a.Rest * kRadiansPerDegree;
    switch (a.Quadrant) {
        case 0:
            return static_cast<double>(std::sin(radians));
        case 1:
            return static_cast<double>(std::cos(radians));
        case 2:
            return static_cast<double>(-std::sin(radians));
        default:
            return static_cast<double>(-std::cos(radians));
    }
}

}  // namespace

double SinDegrees(double x) {
    if (x == 0.0) return x;
    return SineOfTurns(Reduce(x));
}

double CosDegrees(double x) {
    QuarterTurns a = Reduce(x);
    a.Quadrant = (a.Quadrant + 1) % 4;  // cos(a) = sin(a + 90)
    return SineOfTurns(a);
}

bool TanDegrees(double x, double& out) {
    if (x == 0.0) {
        out = x;
        return true;
    }
    const QuarterTurns a = Reduce(x);
    const bool odd = (a.Quadrant % 2) != 0;
    if (odd && a.Rest == 0.0L) return false;
    const long double radians = a.Rest * kRadiansPerDegree;
    const long double s = std::sin(radians), c = std::cos(radians);
    // tan(t + 180) = tan t and tan(t + 90) = -cot t.
    out = static_cast<double>(odd ? -c / s : s / c);
    return true;
}

bool ArcSinDegrees(double x, double& out) {
    if (!(std::fabs(x) <= 1.0)) return false;
    out = static_cast<double>(std::asin(static_cast<long double>(x)) * kDegreesPerRadian);
    return true;
}

bool ArcCosDegrees(double x, double& out) {
    if (!(std::fabs(x) <= 1.0)) return false;
    out = static_cast<double>(std::acos(static_cast<long double>(x)) * kDegreesPerRadian);
    return true;
}

double ArcTanDegrees(double x) {
    return static_cast<double>(std::atan(static_cast<long double>(x)) * kDegreesPerRadian);
}

}  // namespace numeric
