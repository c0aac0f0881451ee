// Amounts are worked out in extended precision from the asset's figures and the amounts
// before them; only the rounded amount of each year is kept (as the double the echo reads
// back), so the words and the schedule screen give the same double for every year.
#include "engine/depreciation.h"

#include <algorithm>
#include <cmath>

#include "state/rounding.h"

namespace engine {

namespace {

// 2^-46 of the cost: the figures' own binary error is below 2^-52 of it, and a difference
// that decimal figures make in a cent is rarely a ten-thousandth of one.
constexpr long double kSlackOfCost = 1.0L / 70368744177664.0L;

// The year's amount before the cap at what remains; sets `remainder` when the method gives
// the year what remains (the last year of SL, SOYD and DBSL).
long double Unrounded(DepreciationSchedule& schedule, std::int32_t year, long double remaining,
                      bool& remainder) {
    const numeric::DepreciationPlan& plan = schedule.Plan;
    remainder = year == schedule.Years && plan.Method != state::kDB;
    switch (plan.Method) {
        case state::kSOYD:
            return numeric::SumOfDigitsAmount(plan, year);
        case state::kDB:
            return numeric::DecliningAmount(plan, year, plan.Cost - schedule.Written);
        case state::kDBSL: {
            if (!schedule.Switched) {
                long double declining =
                    numeric::DecliningAmount(plan, year, plan.Cost - schedule.Written);
                long double line = numeric::RemainingLineAmount(plan, year, remaining);
                if (line < declining) return declining;
                schedule.Switched = true;
                return line;
            }
            return numeric::RemainingLineAmount(plan, year, remaining);
        }
        default:
            return numeric::StraightLineAmount(plan, year);
    }
}

bool StepYear(DepreciationSchedule& schedule, std::int32_t year) {
    long double base = schedule.Plan.Base;
    long double remaining = base - schedule.Written;
    bool remainder = false;
    long double x = Unrounded(schedule, year, remaining, remainder);
    bool rest = remainder || !(x < remaining);
    double rounded = 0;
    if (!RoundAsEchoedAmount(schedule.Rounding, rest ? remaining : x, rounded)) {
        return false;
    }
    long double amount = std::min<long double>(rounded, remaining);
    if (rest) {
        // What remains lies on the grid of the decimals shown when the cost and the salvage
        // do; its rounding then only cleans off the error of their binary forms.
        amount = std::fabs(rounded - remaining) <= schedule.Rounding.Slack ? rounded : remaining;
    }
    // Once what remains is taken, the schedule stands on salvage exactly.
    schedule.Written = rest || amount == remaining ? base : schedule.Written + amount;
    schedule.LastAmount = static_cast<double>(amount);
    schedule.Computed = year;
    return true;
}

void Restart(DepreciationSchedule& schedule) {
    schedule.Computed = 0;
    schedule.Written = 0.0L;
    schedule.Switched = false;
    schedule.LastAmount = 0.0;
}

}  // namespace

bool PrepareDepreciation(const state::DepreciationRecord& asset, DepreciationSchedule& schedule,
                         std::string_view& why) {
    why = numeric::DepreciationFault(asset);
    if (!why.empty()) return false;
    schedule = DepreciationSchedule{};
    schedule.Asset = asset;
    schedule.Plan = numeric::PlanDepreciation(asset);
    schedule.Years = schedule.Plan.Years;
    schedule.Rounding = PrepareAmountRounding(
        CurrentEchoRounding(), static_cast<double>(std::fabs(asset.Cost) * kSlackOfCost));
    Restart(schedule);
    return true;
}

bool DepreciationYearAt(DepreciationSchedule& schedule, std::int32_t year, DepreciationYear& out) {
    if (year < 1 || year > schedule.Years) return false;
    if (year < schedule.Computed) Restart(schedule);
    while (schedule.Computed < year) {
        if (!StepYear(schedule, schedule.Computed + 1)) {
            Restart(schedule);
            return false;
        }
    }
    DepreciationYear year_;
    year_.Amount = schedule.LastAmount;
    if (!state::KeepAsDouble(schedule.Plan.Base - schedule.Written, year_.Remaining) ||
        !state::KeepAsDouble(schedule.Plan.Cost - schedule.Written, year_.Book)) {
        return false;
    }
    out = year_;
    return true;
}

}  // namespace engine
