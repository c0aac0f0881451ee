// Each sum is a Neumaier compensated sum in the extended type, whose error is a couple of
// extended roundings of the result plus a second-order term: far below the double's last
// digit for any list of up to 999 points. The products x y of the weighted mean are split
// into exact partial products first, so that even that sum sees no rounding of its terms.
#include "numeric/statistics.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "state/rounding.h"
#include "state/stat_list.h"

namespace numeric {

namespace {

using Extended = long double;

struct CompensatedSum {
    Extended Sum = 0;
    Extended Correction = 0;
};

void Add(CompensatedSum& total, Extended term) {
    Extended next = total.Sum + term;
    if (std::fabs(total.Sum) >= std::fabs(term)) {
        total.Correction += (total.Sum - next) + term;
    } else {
        total.Correction += (term - next) + total.Sum;
    }
    total.Sum = next;
}

Extended Value(const CompensatedSum& total) {
    return total.Sum + total.Correction;
}

// x with the low 26 bits of its significand cleared: 27 significant bits at most, and
// x - High(x) holds the other 26 exactly.
double High(double x) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & ~std::uint64_t{0x3FFFFFF});
}

// x y as four products that the extended type's 64 bits hold exactly.
void AddProduct(CompensatedSum& total, double x, double y) {
    double xh = High(x), yh = High(y);
    double xl = x - xh, yl = y - yh;
    Add(total, static_cast<Extended>(xh) * yh);
    Add(total, static_cast<Extended>(xh) * yl);
    Add(total, static_cast<Extended>(xl) * yh);
    Add(total, static_cast<Extended>(xl) * yl);
}

bool Keep(Extended v, double& out) {
    return state::KeepAsDouble(v, out);
}

bool HasLine(const StatSummary& s) {
    return s.TwoVariable && s.N >= 2 && s.Sxx > 0;
}

Extended Slope(const StatSummary& s) {
    return s.Sxy / s.Sxx;
}

// The deviation of a sum of squared deviations over n - `less` points.
bool Deviation(const StatSummary& s, Extended squares, int less, bool needsY, double& out) {
    if ((needsY && !s.TwoVariable) || s.N - less < 1) return false;
    return Keep(std::sqrt(squares / (s.N - less)), out);
}

}  // namespace

StatSummary SummarizeStats(std::span<const state::StatPoint> points, bool twoVariable,
                           bool weighted) {
    StatSummary s;
    s.N = static_cast<int>(points.size());
    s.TwoVariable = twoVariable;
    s.Weighted = weighted && twoVariable;
    if (points.empty()) return s;
    CompensatedSum sumX, sumY, sumXY;
    for (const state::StatPoint& p : points) {
        Add(sumX, p.X);
        if (twoVariable) {
            Add(sumY, p.Y);
            if (s.Weighted) AddProduct(sumXY, p.X, p.Y);
        }
    }
    s.MeanX = Value(sumX) / s.N;
    s.MeanY = Value(sumY) / s.N;
    s.SumY = Value(sumY);
    s.SumXY = Value(sumXY);
    // The squares have one sign and need no compensation; the deviations' own sums are
    // what the rounded means leave, and correct the squares for them (in exact arithmetic
    // the correction cancels the mean's error in full, whatever that error).
    Extended dx = 0, dy = 0, xx = 0, yy = 0;
    CompensatedSum xy;
    for (const state::StatPoint& p : points) {
        Extended ex = p.X - s.MeanX;
        dx += ex;
        xx += ex * ex;
        if (twoVariable) {
            Extended ey = p.Y - s.MeanY;
            dy += ey;
            yy += ey * ey;
            Add(xy, ex * ey);
        }
    }
    s.Sxx = std::fmax(xx - dx * dx / s.N, Extended{0});
    s.Syy = std::fmax(yy - dy * dy / s.N, Extended{0});
    s.Sxy = Value(xy) - dx * dy / s.N;
    return s;
}

StatSummary SummarizeStatList(const state::StatListRecord& list, bool weighted) {
    return SummarizeStats(state::StatPoints(list), list.Kind == state::StatKind::kTwoVariable,
                          weighted);
}

bool StatValue(const StatSummary& s, StatMeasure measure, double& out) {
    switch (measure) {
        case StatMeasure::kMeanX:
            return s.N >= 1 && Keep(s.MeanX, out);
        case StatMeasure::kSampleDevX:
            return Deviation(s, s.Sxx, 1, false, out);
        case StatMeasure::kPopulationDevX:
            return Deviation(s, s.Sxx, 0, false, out);
        case StatMeasure::kMeanY:
            return s.TwoVariable && s.N >= 1 && Keep(s.MeanY, out);
        case StatMeasure::kSampleDevY:
            return Deviation(s, s.Syy, 1, true, out);
        case StatMeasure::kPopulationDevY:
            return Deviation(s, s.Syy, 0, true, out);
        case StatMeasure::kWeightedMean:
            return s.Weighted && s.SumY != 0 && Keep(s.SumXY / s.SumY, out);
        case StatMeasure::kIntercept:
            return HasLine(s) && Keep(s.MeanY - Slope(s) * s.MeanX, out);
        case StatMeasure::kSlope:
            return HasLine(s) && Keep(Slope(s), out);
        case StatMeasure::kCorrelation: {
            if (!HasLine(s) || !(s.Syy > 0)) return false;
            Extended r = s.Sxy / (std::sqrt(s.Sxx) * std::sqrt(s.Syy));
            return Keep(std::fmax(Extended{-1}, std::fmin(Extended{1}, r)), out);
        }
    }
    return false;
}

bool ForecastY(const StatSummary& s, double x, double& out) {
    return HasLine(s) && Keep(s.MeanY + Slope(s) * (x - s.MeanX), out);
}

bool ForecastX(const StatSummary& s, double y, double& out) {
    return HasLine(s) && s.Sxy != 0 && Keep(s.MeanX + (y - s.MeanY) / Slope(s), out);
}

}  // namespace numeric
