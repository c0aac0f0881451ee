// Month counts are kept in extended precision: a first year of 9.5 months and a life of
// 31.5 years are exact there, and a count that lands within a billionth of a month of a
// whole year is taken as that year, so a life such as 1.775 years with a first year of 9.3
// months does not grow a last year of no months from the rounding of its decimals.
#include "numeric/depreciation.h"

#include <algorithm>
#include <cmath>

namespace numeric {

namespace {

constexpr long double kMonthSlack = 1e-9L;

long double LifeMonths(const state::DepreciationRecord& asset) {
    return 12.0L * asset.Life;
}

// The month at which year `year` starts.
long double YearStart(const state::DepreciationRecord& asset, std::int32_t year) {
    if (year <= 1) return 0.0L;
    return asset.FirstMonths + 12.0L * (year - 2);
}

long double MonthsOf(const state::DepreciationRecord& asset, std::int32_t year) {
    long double start = YearStart(asset, year);
    long double end = year <= 1 ? static_cast<long double>(asset.FirstMonths) : start + 12.0L;
    return std::max(0.0L, std::min(end, LifeMonths(asset)) - start);
}

}  // namespace

std::string_view DepreciationFault(const state::DepreciationRecord& asset) {
    if (!(asset.Salvage >= 0)) return "salvage is below 0";
    if (!(asset.Cost > asset.Salvage)) return "cost is not above salvage";
    if (!(asset.Life > 0)) return "life is not above 0";
    if (!(asset.Life <= kMaxDepreciationLife)) return "life is above 9999 years";
    if (asset.Method == state::kSOYD && asset.Life != std::trunc(asset.Life)) {
        return "life is not a whole number for SOYD";
    }
    if ((asset.Method == state::kDB || asset.Method == state::kDBSL) && !(asset.Factor > 0)) {
        return "factor is not above 0";
    }
    if (!(asset.FirstMonths > 0 && asset.FirstMonths <= 12)) {
        return "first year months not above 0 or above 12";
    }
    if (!std::isfinite(asset.Cost - asset.Salvage) || !std::isfinite(asset.Factor)) {
        return "a value has no finite form";
    }
    return {};
}

std::int32_t DepreciationYears(const state::DepreciationRecord& asset) {
    long double after = (LifeMonths(asset) - asset.FirstMonths) / 12.0L;
    long double whole = std::nearbyint(after);
    if (std::fabs(after - whole) <= kMonthSlack * std::max(1.0L, whole)) after = whole;
    if (!(after > 0)) return 1;
    return static_cast<std::int32_t>(
               std::min<long double>(std::ceil(after), kMaxDepreciationYears - 1)) +
           1;
}

long double YearShare(const state::DepreciationRecord& asset, std::int32_t year) {
    return MonthsOf(asset, year) / 12.0L;
}

long double StraightLineAmount(const state::DepreciationRecord& asset, std::int32_t year) {
    long double base = static_cast<long double>(asset.Cost) - asset.Salvage;
    return base * MonthsOf(asset, year) / LifeMonths(asset);
}

long double SumOfDigitsAmount(const state::DepreciationRecord& asset, std::int32_t year) {
    long double life = asset.Life;
    long double digits = life * (life + 1) / 2;
    long double base = static_cast<long double>(asset.Cost) - asset.Salvage;
    // The j-th twelve months' share of the base, 0 outside the life.
    auto twelveMonths = [&](std::int32_t j) {
        return j >= 1 && j <= life ? (life - j + 1) / digits : 0.0L;
    };
    long double own = asset.FirstMonths / 12.0L;
    return base * (own * twelveMonths(year) + (1 - own) * twelveMonths(year - 1));
}

long double DecliningAmount(const state::DepreciationRecord& asset, std::int32_t year,
                            long double book) {
    long double rate = static_cast<long double>(asset.Factor) / 100 / asset.Life;
    return book * rate * YearShare(asset, year);
}

long double RemainingLineAmount(const state::DepreciationRecord& asset, std::int32_t year,
                                long double remaining) {
    long double left = LifeMonths(asset) - YearStart(asset, year);
    if (!(left > 0)) return remaining;
    return remaining * std::min(1.0L, MonthsOf(asset, year) / left);
}

}  // namespace numeric
