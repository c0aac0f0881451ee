/*
 * Turns an asset into the table and bars that the screen draws. BuildDepreciationTable asks the
 * engine for one year after another and keeps all of them or none. BarOfYear scales a single year
 * against cost less salvage.
 */
#include "finance/depreciation_view.h"

#include <algorithm>
#include <cmath>

#include "finance/schedule_table.h"
#include "state/rounding.h"

namespace finance {

namespace {

int Cells(long double part, long double whole) {
    // Written as negations so that a NaN also gives no cells, as does a cost equal to the salvage.
    if (!(whole > 0) || !(part > 0)) return 0;
    return static_cast<int>(std::clamp<long double>(std::nearbyint(kChartBarColumns * part / whole),
                                                    0, kChartBarColumns));
}

}  // namespace

void BuildDepreciationTable(const state::DepreciationRecord& asset, DepreciationTable& table) {
    table.Years.clear();
    table.Total = 0.0;
    table.SwitchYear = 0;
    engine::DepreciationSchedule schedule;
    if (!engine::PrepareDepreciation(asset, schedule, table.Why)) return;
    table.Years.reserve(static_cast<std::size_t>(schedule.Years));
    long double total = 0;
    for (std::int32_t year = 1; year <= schedule.Years; ++year) {
        engine::DepreciationYear next;
        if (!engine::DepreciationYearAt(schedule, year, next)) {
            table.Years.clear();
            table.Why = "a year's value has no finite form";
            return;
        }
        // Tested after the year is worked out and stored only once, so it keeps the first flagged
        // year.
        if (schedule.Switched && table.SwitchYear == 0) table.SwitchYear = year;
        table.Years.push_back(next);
        total += next.Amount;
    }
    if (!state::KeepAsDouble(total, table.Total)) {
        table.Years.clear();
        table.Why = "the total has no finite form";
    }
}

DepreciationBar BarOfYear(const state::DepreciationRecord& asset,
                          const engine::DepreciationYear& year) {
    long double whole = static_cast<long double>(asset.Cost) - asset.Salvage;
    long double before = static_cast<long double>(year.Amount) + year.Remaining;
    DepreciationBar bar;
    // The whole bar is rounded first and the light part takes the rest: parts of 2.4 and 2.4 cells
    // make 5, split 2 and 3, where rounding each alone would give 4.
    int cells = Cells(before, whole);
    bar.AmountCells = std::min(cells, Cells(year.Amount, whole));
    bar.RemainingCells = cells - bar.AmountCells;
    return bar;
}

}  // namespace finance
