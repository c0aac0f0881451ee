// Statistics of the list of points: means, deviations, the weighted mean and the
// least-squares line. Everything is computed afresh from the points, so a list reached by
// adding and removing gives exactly what the same list typed anew gives. The deviations are
// taken from the mean (two passes, with the first pass's rounding corrected) and the sums that
// can cancel are compensated in the extended type, so an offset in the data costs no digits.
#pragma once

#include <span>

#include "state/calc_state.h"

namespace numeric {

// The sums the measures are made of, in the extended type.
struct StatSummary {
    int N = 0;
    bool TwoVariable = false;
    long double MeanX = 0, MeanY = 0;
    long double Sxx = 0, Syy = 0, Sxy = 0;  // sums of squared and crossed deviations
    long double SumY = 0, SumXY = 0;
    bool Weighted = false;  // SumXY was summed
};

// One pass to the means and one to the deviations; the y sums only for a two-variable list,
// the products x y only when `weighted`.
StatSummary SummarizeStats(std::span<const state::StatPoint> points, bool twoVariable,
                           bool weighted = false);
// The summary of the list in the calculator state.
StatSummary SummarizeStatList(const state::StatListRecord& list, bool weighted = false);

enum class StatMeasure {
    kMeanX,           // n >= 1
    kSampleDevX,      // n - 1 in the denominator, n >= 2
    kPopulationDevX,  // n in the denominator, n >= 1
    kMeanY,           // the same three of y, two-variable lists only
    kSampleDevY,
    kPopulationDevY,
    kWeightedMean,  // sum xy / sum y, sum y not 0; needs a weighted summary
    kIntercept,     // a of y = a + b x: two variables, n >= 2, the x not all equal
    kSlope,         // b
    kCorrelation,   // r: as a and b, and the y not all equal either
};

// The measure as a double; false, `out` left alone, when the list does not define it or no
// finite double holds it.
bool StatValue(const StatSummary& summary, StatMeasure measure, double& out);
// a + b x, the line's y at x, as mean y + b (x - mean x), which keeps the digits a loses when
// the data lie far from 0. False as StatValue's kSlope, or beyond the double range.
bool ForecastY(const StatSummary& summary, double x, double& out);
// The line's x for y, mean x + (y - mean y) / b; false also when b is 0.
bool ForecastX(const StatSummary& summary, double y, double& out);

}  // namespace numeric
