// The year-by-year arithmetic of depreciation, before any rounding. The asset's life runs
// from its first month; the first year holds FirstMonths of it and every later year twelve,
// so with a first year short of twelve months the life ends in one more year than it lasts.
// Year k (1-based) covers months (0, m] for k = 1 and (m + 12(k - 2), m + 12(k - 1)] after
// it, cut at the life's end; its share is the months it covers over twelve.
#pragma once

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

// The part of a full year that year `year` holds (1 for a whole year, m/12 for the first).
long double YearShare(const state::DepreciationRecord& asset, std::int32_t year);

// Straight line: (cost - salvage) / life times the year's share.
long double StraightLineAmount(const state::DepreciationRecord& asset, std::int32_t year);

// Sum of the years' digits: m/12 of the amount of the year's own twelve months and the rest
// of the previous twelve months' amount; the j-th twelve months take (life - j + 1) / (life
// (life + 1) / 2) of cost - salvage.
long double SumOfDigitsAmount(const state::DepreciationRecord& asset, std::int32_t year);

// Declining balance: `book` (the value at the start of the year) times factor / 100 / life
// times the year's share, not capped at salvage.
long double DecliningAmount(const state::DepreciationRecord& asset, std::int32_t year,
                            long double book);

// Straight line over the life that remains at the start of the year: `remaining` (the
// depreciable value left) times the year's months over the months left.
long double RemainingLineAmount(const state::DepreciationRecord& asset, std::int32_t year,
                                long double remaining);

}  // namespace numeric
