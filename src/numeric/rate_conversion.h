// Conversions between yearly rates and the percentage words, in percent throughout.
#pragma once

namespace numeric {

// The effective yearly rate of `nominalPercent` compounded `periods` times a year,
// 100 ((1 + i / n)^n - 1). False for periods not above 0, a rate per period not above -100 %,
// or a result that is not a finite double.
bool EffectiveRate(double nominalPercent, double periods, double& effectivePercent);
// The nominal yearly rate compounded `periods` times a year whose effective rate is
// `effectivePercent`, 100 n ((1 + e)^(1/n) - 1). False as EffectiveRate, for an effective
// rate not above -100 %.
bool NominalRate(double effectivePercent, double periods, double& nominalPercent);
// The effective yearly rate of continuous compounding, 100 (e^i - 1).
bool ContinuousEffectiveRate(double nominalPercent, double& effectivePercent);
// The change from a to b in percent of a, 100 (b - a) / a.
bool PercentChange(double a, double b, double& percent);
// b as a percentage of the total a, 100 b / a.
bool PercentOfTotal(double a, double b, double& percent);

}  // namespace numeric
