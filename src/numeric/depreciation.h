// The year-by-year arithmetic of depreciation, before any rounding. The asset's life runs
// from its first month; the first year holds FirstMonths of it and every later year twelve,
// so with a first year short of twelve months the life ends in one more year than it lasts.
// Year k (1-based) covers months (0, m] for k = 1 and (m + 12(k - 2), m + 12(k - 1)] after
// it, cut at the life's end. A plan holds what every year shares, worked out once, so that a
// year costs a few multiplications.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "state/calc_state.h"

namespace numeric {

// A schedule has at most this many years: the life is at most 9999 years, plus the year a
// short first year adds.
constexpr double kMaxDepreciationLife = 9999;
constexpr std::int32_t kMaxDepreciationYears = 10000;

// Empty when the asset makes a schedule by its method; otherwise one short line for the user
// that names what is wrong ("cost is not above salvage", ...).
std::string_view DepreciationFault(const state::DepreciationRecord& asset);

// The last year of the life (the asset must be free of faults).
std::int32_t DepreciationYears(const state::DepreciationRecord& asset);

struct DepreciationPlan {
    std::uint8_t Method = state::kSL;
    std::int32_t Years = 0;
    long double Cost = 0, Base = 0;  // cost, cost - salvage
    long double LifeMonths = 0, FirstMonths = 0;
    long double LinePerMonth = 0;  // straight line: (cost - salvage) / the life's months
    long double RatePerMonth = 0;  // declining balance: factor / 100 / life / 12
    // Sum of the years' digits: (cost - salvage) over the sum of the digits, life (life + 1) / 2.
    long double Life = 0, PerDigit = 0;
};

// The plan of an asset free of faults.
DepreciationPlan PlanDepreciation(const state::DepreciationRecord& asset);

// The month at which year `year` starts.
inline long double YearStart(const DepreciationPlan& plan, std::int32_t year) {
    return year <= 1 ? 0.0L : plan.FirstMonths + 12.0L * (year - 2);
}

// The months of the life that year `year` holds.
inline long double MonthsOf(const DepreciationPlan& plan, std::int32_t year) {
    long double start = YearStart(plan, year);
    long double end = year <= 1 ? plan.FirstMonths : start + 12.0L;
    return std::max(0.0L, std::min(end, plan.LifeMonths) - start);
}

// Straight line: (cost - salvage) / life for each year's share of a full year.
inline long double StraightLineAmount(const DepreciationPlan& plan, std::int32_t year) {
    return plan.LinePerMonth * MonthsOf(plan, year);
}

// Sum of the years' digits: m/12 of the amount of the year's own twelve months and the rest
// of the previous twelve months' amount; the j-th twelve months take (life - j + 1) / (life
// (life + 1) / 2) of cost - salvage.
inline long double SumOfDigitsAmount(const DepreciationPlan& plan, std::int32_t year) {
    // The digit of the j-th twelve months, 0 outside the life.
    auto digit = [&](std::int32_t j) { return j >= 1 && j <= plan.Life ? plan.Life - j + 1 : 0; };
    long double own = plan.FirstMonths / 12.0L;
    return plan.PerDigit * (own * digit(year) + (1 - own) * digit(year - 1));
}

// Declining balance: `book` (the value at the start of the year) times factor / 100 / life
// for the year's share of a full year, not capped at salvage.
inline long double DecliningAmount(const DepreciationPlan& plan, std::int32_t year,
                                   long double book) {
    return book * plan.RatePerMonth * MonthsOf(plan, year);
}

// Straight line over the life that remains at the start of the year: `remaining` (the
// depreciable value left) times the year's months over the months left.
inline long double RemainingLineAmount(const DepreciationPlan& plan, std::int32_t year,
                                       long double remaining) {
    long double left = plan.LifeMonths - YearStart(plan, year);
    long double months = MonthsOf(plan, year);
    if (!(left > months)) return remaining;
    return remaining * months / left;
}

}  // namespace numeric
