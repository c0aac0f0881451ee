// What the cash-flow worksheet window shows. The window has the time-value worksheet's width
// and colours: its interior is 29 columns by 20 rows, and every place here is 1-based in it.
// Rows 2..9 show eight flow rows of the list (row 0 is CF0, row j group j), from the one in
// CashFlowScreen.TopRow on: the row's label in a box, its value in columns 9..21 and the
// group's count in columns 24..27; marks in column 29 tell that more rows lie above or below.
// Under them the rate (percent per period) and the three labels NPV, NFV and IRR with their
// results, and a line that names the keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace finance {

constexpr int kFlowRowsShown = 8;
constexpr int kFirstFlowWindowRow = 2;
constexpr int kFlowLabelColumn = 3;
constexpr int kFlowValueColumn = 9;
constexpr int kFlowValueLastColumn = 21;
constexpr int kFlowCountColumn = 24;
constexpr std::uint8_t kFlowCountWidth = 4;
constexpr int kScrollMarkColumn = 29;
constexpr int kGroupTotalRow = 10;
constexpr int kRateRow = 12;
constexpr int kResultLabelColumn = 3;

// The items, numbered as CashFlowScreen.Item numbers them: three a flow row (its label, its
// value, its count; CF0 has no count), then the rate and the three result labels.
constexpr int kItemsPerFlowRow = 3;
enum FlowColumn : int { kRowLabel = 0, kRowValue = 1, kRowCount = 2 };
constexpr int FlowItem(int row, FlowColumn column) {
    return row * kItemsPerFlowRow + column;
}
constexpr int kRateItem = FlowItem(50, kRowCount) + 1;
enum CashFlowResult : int { kNpvResult = 0, kNfvResult = 1, kIrrResult = 2 };
constexpr int kResultCount = 3;
constexpr int ResultItem(CashFlowResult result) {
    return kRateItem + 1 + result;
}
// The window row of a result label.
constexpr int ResultRow(CashFlowResult result) {
    return kRateRow + 2 * (result + 1);
}

// The results solved during this visit; none while the flows or the rate have changed since.
using CashFlowResults = std::array<std::optional<double>, kResultCount>;

// The label of a result ("NPV", "NFV", "IRR").
const char* ResultLabel(CashFlowResult result);
// The label of flow row `row` as it is highlighted: "CF0", or the group number in 3 columns.
std::string FlowRowLabel(int row);
// The window row on which flow row `row` stands while the rows from CashFlowScreen.TopRow on
// are shown, or 0 when it is not on view.
int FlowWindowRow(int row);

// The frame texts, the flow rows on view, the rate, the results and the key line.
void DrawCashFlowWorksheet(const CashFlowResults& results);
// The eight flow rows from CashFlowScreen.TopRow on, their scroll marks and the group total.
void ShowFlowRows();
// The rate, white on blue, in the display format.
void ShowRate();
// The result of `result`, white on blue, or blanks when there is none.
void ShowResult(CashFlowResult result, const std::optional<double>& value);

}  // namespace finance
