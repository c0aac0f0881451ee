// What the depreciation worksheet window shows. Its interior is the loan schedule's, 61
// columns by 18 rows, and every place here is 1-based in it. Rows 1..3 hold the asset: cost
// and salvage, life and factor, method and the months of the first year, each label followed
// by its value (16 columns from column 11 or 45). Under a rule, row 5 holds the column heads
// (or the chart's legend), rows 6..13 eight years of the schedule in the schedule table's
// columns (year, depreciation, remaining depreciable value, book value) or their bars, and
// under a second rule row 15 the totals, row 16 where the page stands, row 18 the keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "finance/depreciation_view.h"

namespace finance {

constexpr int kDepreciationPageRows = 8;

// The items in their Tab order, as DepreciationScreen.Item numbers them.
enum DepreciationItem : int {
    kCostItem = 0,
    kSalvageItem = 1,
    kLifeItem = 2,
    kFactorItem = 3,
    kMethodItem = 4,
    kMonthsItem = 5,
    kScheduleItem = 6,
};
constexpr int kDepreciationItems = 7;

// Where an item's value stands: from `Column` to `LastColumn` of `Row`.
struct ItemPlace {
    int Column, Row, LastColumn;
};
ItemPlace DepreciationItemPlace(DepreciationItem item);
// The asset's value that a value item edits (not the method or the schedule).
double& DepreciationValue(DepreciationItem item);

// The frame, the asset and the schedule; `current` is highlighted.
void DrawDepreciationWorksheet(const DepreciationTable& table, DepreciationItem current);
// The method's name, highlighted or not.
void ShowMethod(bool highlighted);
// The eight years from DepreciationScreen.TopYear on (their table rows or bars), with the
// year DepreciationScreen.Year highlighted when `highlight` is set, the totals, where the page
// stands and the keys for `current`. TopYear is first moved to keep Year on view.
void ShowDepreciationSchedule(const DepreciationTable& table, DepreciationItem current,
                              bool highlight);

}  // namespace finance
