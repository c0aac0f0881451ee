// The depreciation schedule of an asset, year by year. Each year's amount is rounded as the
// echo shows it (see engine/echo_rounding.h) and the values after it follow the rounded
// amounts: the remaining depreciable value is cost - salvage - the amounts so far, the book
// value cost - the amounts so far. The amount is never more than the remaining depreciable
// value, so the book value never falls below salvage.
//
// SL and SOYD give their last year what remains, so that their years add up to cost -
// salvage exactly; so does DBSL, whose years are declining balance until straight line over
// the remaining life gives at least as much, and straight line from then on. DB stops where
// its rate leaves it at the end of the life. The schedule is computed forward on demand.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/echo_rounding.h"
#include "numeric/depreciation.h"
#include "state/calc_state.h"

namespace engine {

struct DepreciationYear {
    double Amount = 0.0;     // the year's depreciation
    double Remaining = 0.0;  // the remaining depreciable value after it
    double Book = 0.0;       // the book value after it
};

struct DepreciationSchedule {
    state::DepreciationRecord Asset;
    numeric::DepreciationPlan Plan;
    std::int32_t Years = 0;  // the last year of the life
    // The slack of how near a half an amount may come and be taken as one is far above the
    // error of decimal figures in binary, far below any difference that decimal figures make.
    AmountRounding Rounding;
    // The year last computed (0: none) and what was written off up to it.
    std::int32_t Computed = 0;
    long double Written = 0.0L;
    bool Switched = false;    // DBSL has gone over to straight line
    double LastAmount = 0.0;  // the amount of year Computed
};

// Sets up the schedule of `asset` with the display format in state::Calc. False, with `why`
// one line for the user, when the asset makes no schedule by its method.
bool PrepareDepreciation(const state::DepreciationRecord& asset, DepreciationSchedule& schedule,
                         std::string_view& why);

// Year `year` (1..Years) of the schedule, computing forward from the last one computed (or
// from the start when `year` lies before it). False when a value on the way is not finite.
bool DepreciationYearAt(DepreciationSchedule& schedule, std::int32_t year, DepreciationYear& out);

}  // namespace engine
