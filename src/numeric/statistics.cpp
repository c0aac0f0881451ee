// Every sum that can cancel is taken in blocks of eight terms, each block summed plainly in
// the extended type and the blocks' sums added with Neumaier's compensation: the error is
// then about eight extended roundings of the terms' magnitudes, 1e-18 of the sum of |term|,
// at a fraction of the cost of compensating every term (the extended type's additions are
// slow to chain). The squares have one sign and are summed plainly: n roundings of a sum
// that cannot cancel stay below 1.1e-16 of it.
#include "numeric/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "state/rounding.h"
#include "state/stat_list.h"

namespace numeric {

namespace {

using Extended = long double;

constexpr std::size_t kBlock = 8;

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

// The sum of term(p) over the points, in blocks as the file's head says.
template <typename Term>
Extended BlockSum(std::span<const state::StatPoint> points, Term term) {
    CompensatedSum total;
    for (std::size_t start = 0; start < points.size(); start += kBlock) {
        std::size_t end = std::min(points.size(), start + kBlock);
        Extended block = 0;
        for (std::size_t k = start; k < end; ++k) block += term(points[k]);
        Add(total, block);
    }
    return Value(total);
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
    s.SumY = twoVariable
                 ? BlockSum(points, [](const state::StatPoint& p) -> Extended { return p.Y; })
                 : 0;
    s.MeanX = BlockSum(points, [](const state::StatPoint& p) -> Extended { return p.X; }) / s.N;
    s.MeanY = s.SumY / s.N;
    if (s.Weighted) {
        s.SumXY = BlockSum(
            points, [](const state::StatPoint& p) { return static_cast<Extended>(p.X) * p.Y; });
    }
    // The deviations' own sums are what the rounded means leave, and correct the squares for
    // them: in exact arithmetic the correction cancels the mean's error in full. One loop a
    // variable: the extended type lives in the eight registers of the x87 stack, and a loop
    // that needs more spills them to memory at a great cost.
    const Extended mx = s.MeanX, my = s.MeanY;
    Extended dx = 0, xx = 0;
    for (const state::StatPoint& p : points) {
        Extended e = p.X - mx;
        dx += e;
        xx += e * e;
    }
    Extended dy = 0, yy = 0, sxy = 0;
    if (twoVariable) {
        for (const state::StatPoint& p : points) {
            Extended e = p.Y - my;
            dy += e;
            yy += e * e;
        }
        sxy = BlockSum(points,
                       [mx, my](const state::StatPoint& p) { return (p.X - mx) * (p.Y - my); });
    }
    s.Sxx = std::fmax(xx - dx * dx / s.N, Extended{0});
    s.Syy = std::fmax(yy - dy * dy / s.N, Extended{0});
    s.Sxy = sxy - dx * dy / s.N;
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
