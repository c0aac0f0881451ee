// What the depreciation schedule screen shows of the asset in state::Calc.Depreciation: every
// year of its schedule, worked out at once (a life has at most 10000 years, each a few
// operations), the totals, and each year's bar.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/depreciation.h"
#include "state/calc_state.h"

namespace finance {

struct DepreciationTable {
    std::string_view Why;                         // empty when the asset makes a schedule
    std::vector<engine::DepreciationYear> Years;  // Years[k - 1] is year k
    double Total = 0.0;                           // the amounts of every year
    std::int32_t SwitchYear = 0;  // DBSL: the first year of straight line, 0 for none
};

// A year's bar on a scale where cost - salvage fills kChartBarColumns: dark for the year's
// amount, light for what remains after it.
struct DepreciationBar {
    int AmountCells = 0, RemainingCells = 0;
};

// The schedule of `asset` with the display format in state::Calc. A schedule that cannot be
// made leaves no years and says why; so does one with a value that has no finite form.
void BuildDepreciationTable(const state::DepreciationRecord& asset, DepreciationTable& table);

DepreciationBar BarOfYear(const state::DepreciationRecord& asset,
                          const engine::DepreciationYear& year);

}  // namespace finance
