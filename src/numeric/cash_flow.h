// Net present value, net future value and internal rate of return of the cash-flow list.
// Periods count from 0 (CF0) and each group of equal flows covers its Count consecutive
// periods after the groups before it. A group is summed in closed form (a geometric series),
// so the cost grows with the number of groups, not with the number of periods.
#pragma once

#include <cstdint>

#include "state/calc_state.h"

namespace numeric {

// The last period the groups cover (0 with no groups).
std::int32_t LastCashFlowPeriod(const state::CashFlowListRecord& list);

// CF0 + sum of CFj / (1 + rate/100)^t over every covered period t. False, with `npv` left
// alone, when the rate is not above -100 % or the sum has no finite double value.
bool NetPresentValue(const state::CashFlowListRecord& list, double ratePercent, double& npv);

// NetPresentValue times (1 + rate/100)^T, T the last covered period. False as above.
bool NetFutureValue(const state::CashFlowListRecord& list, double ratePercent, double& nfv);

// Of the rates above -100 % at which the net present value is 0, the one closest to 0, in
// percent per period, exact to the double (the value changes sign between the doubles either
// side of it, or is 0 at it). False, with `ratePercent` left alone, when there is none.
bool InternalRateOfReturn(const state::CashFlowListRecord& list, double& ratePercent);

// The modified internal rate of return in percent per period: the negative flows discounted
// to period 0 at `financePercent`, the positive ones carried to the last period at
// `reinvestPercent`, and the rate that grows the one into the other over the last period's
// count of periods (zero flows count as periods too). False, with `ratePercent` left alone,
// without a negative or a positive flow, for a rate not above -100 % and for a result that is
// not a finite double.
bool ModifiedInternalRate(const state::CashFlowListRecord& list, double financePercent,
                          double reinvestPercent, double& ratePercent);

}  // namespace numeric
