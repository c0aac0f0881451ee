// Item numbers are those of cash_flow_screen.h: three a flow row, then the rate and the
// result labels. Items of rows beyond the last group do not exist and are skipped.
#include "finance/cash_flow_items.h"

#include "state/calc_state.h"
#include "state/rounding.h"

namespace finance {

namespace {

constexpr int kLastItem = ResultItem(kIrrResult);
// Counts start above any row number, so a value and a count never share a number: group 7's value
// is 7, its count 107.
constexpr double kCountNumbers = 100.0;
constexpr double kRateNumber = 200.0;

int GroupCount() {
    return state::Calc.CashFlows.GroupCount;
}

}  // namespace

bool ItemExists(int item) {
    // The range test comes first because FlowRowOf would divide a negative item into row 0.
    if (item < 0 || item > kLastItem) return false;
    // Row -1 marks the rate and the results, whose remainder by three is no column, so the row is
    // tested before the column.
    int row = FlowRowOf(item);
    if (row < 0) return true;
    return row <= GroupCount() && !(row == 0 && FlowColumnOf(item) == kRowCount);
}

int FlowRowOf(int item) {
    return item < kRateItem ? item / kItemsPerFlowRow : -1;
}

FlowColumn FlowColumnOf(int item) {
    return static_cast<FlowColumn>(item % kItemsPerFlowRow);
}

// Item 0 (CF0's label) always exists, so both walks end.
int NextItem(int item) {
    do {
        // From CF0's value (1) the walk passes 2, the count CF0 lacks, and stops at 3, or at the
        // rate when there are no groups.
        item = item >= kLastItem ? 0 : item + 1;
    } while (!ItemExists(item));
    return item;
}

int PreviousItem(int item) {
    do {
        item = item <= 0 ? kLastItem : item - 1;
    } while (!ItemExists(item));
    return item;
}

int ItemAbove(int item) {
    int row = FlowRowOf(item);
    if (row == 0) return kLastItem;
    if (row > 0) {
        int above = FlowItem(row - 1, FlowColumnOf(item));
        return ItemExists(above) ? above : FlowItem(row - 1, kRowValue);
    }
    if (item == kRateItem) return FlowItem(GroupCount(), kRowValue);
    return item - 1;
}

int ItemBelow(int item) {
    int row = FlowRowOf(item);
    // The row below is at least 1 and so has a count, which is why no existence test is needed
    // here as in ItemAbove.
    if (row >= 0) return row < GroupCount() ? FlowItem(row + 1, FlowColumnOf(item)) : kRateItem;
    return item == kLastItem ? FlowItem(0, kRowLabel) : item + 1;
}

double FieldNumber(int item) {
    if (item == kRateItem) return kRateNumber;
    double row = FlowRowOf(item);
    return FlowColumnOf(item) == kRowCount ? kCountNumbers + row : row;
}

int FieldForNumber(double number) {
    // Written as a negated range so that a NaN is refused too, before the number is truncated.
    if (!(number >= 0.0 && number <= kRateNumber) || state::Frac(number) != 0.0) return -1;
    if (number == kRateNumber) return kRateItem;
    bool count = number >= kCountNumbers;
    int row = state::Trunc(count ? number - kCountNumbers : number);
    // Without this limit row 51 would give item 154, the NPV label, which ItemExists accepts.
    if (row > state::kMaxCashFlowGroups) return -1;
    int item = FlowItem(row, count ? kRowCount : kRowValue);
    return ItemExists(item) ? item : -1;
}

}  // namespace finance
