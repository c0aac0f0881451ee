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

DepreciationPlan PlanDepreciation(const state::DepreciationRecord& asset) {
    DepreciationPlan plan;
    plan.Method = asset.Method;
    plan.Years = DepreciationYears(asset);
    plan.Cost = asset.Cost;
    plan.Base = plan.Cost - asset.Salvage;
    plan.LifeMonths = LifeMonths(asset);
    plan.FirstMonths = asset.FirstMonths;
    plan.LinePerMonth = plan.Base / plan.LifeMonths;
    plan.RatePerMonth = static_cast<long double>(asset.Factor) / 100 / asset.Life / 12;
    plan.Life = asset.Life;
    plan.PerDigit = plan.Base / (plan.Life * (plan.Life + 1) / 2);
    return plan;
}

}  // namespace numeric
