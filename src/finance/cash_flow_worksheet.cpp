// The cash-flow worksheet's item loop. Labels (of the flow rows and of the three results) are
// highlighted and act on keys; values, counts and the rate are edited in place and move on by
// the key that ended the edit. The current item and the first row on view are kept in
// CashFlowScreen, so the worksheet reopens where it was left. Groups are added and removed
// with F7 and F8: function keys end a field's edit instead of editing it, so they work in a
// row's fields as on its label and never take Ins or Del from the editor.
#include "finance/cash_flow_worksheet.h"

#include <algorithm>
#include <cstdint>

#include "display/number_format.h"
#include "finance/cash_flow_items.h"
#include "finance/cash_flow_screen.h"
#include "finance/worksheet_fields.h"
#include "finance/worksheet_screen.h"
#include "numeric/cash_flow.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr int kLeave = -1;
constexpr ui::FieldResult kCopyKey = ui::FieldResult::kF4;
constexpr ui::FieldResult kAddKey = ui::FieldResult::kF7;
constexpr ui::FieldResult kRemoveKey = ui::FieldResult::kF8;

state::CashFlowListRecord& List() {
    return Calc.CashFlows;
}

state::CashFlowGroup& Group(int row) {
    return List().Groups[static_cast<std::size_t>(row)];
}

// Keeps flow row `row` on view, moving the rows shown as little as possible, and never shows
// blank rows below the last group while there are rows above.
void ScrollTo(int row) {
    std::int16_t& top = Calc.CashFlowScreen.TopRow;
    int last = std::max(0, List().GroupCount + 1 - kFlowRowsShown);
    int wanted = top;
    if (row >= 0) wanted = std::clamp(wanted, row - kFlowRowsShown + 1, row);
    top = static_cast<std::int16_t>(std::clamp(wanted, 0, last));
}

void ForgetResults(CashFlowResults& results) {
    for (int k = 0; k < kResultCount; ++k) {
        results[static_cast<std::size_t>(k)].reset();
        ShowResult(static_cast<CashFlowResult>(k), std::nullopt);
    }
}

// A new group of value 0 and count 1 after flow row `row`; its value is the next item.
int AddGroupAfter(int row, CashFlowResults& results) {
    state::CashFlowListRecord& list = List();
    if (row < 0 || list.GroupCount >= state::kMaxCashFlowGroups) {
        platform::Beep();
        return kLeave;
    }
    for (int j = list.GroupCount; j > row; --j) Group(j + 1) = Group(j);
    Group(row + 1) = state::CashFlowGroup{};
    ++list.GroupCount;
    ForgetResults(results);
    return FlowItem(row + 1, kRowValue);
}

// Removes group `row`; the label of the row that takes its place (or of the one before, when
// it was the last) is the next item.
int RemoveGroup(int row, CashFlowResults& results) {
    state::CashFlowListRecord& list = List();
    if (row < 1) {
        platform::Beep();
        return kLeave;
    }
    for (int j = row; j < list.GroupCount; ++j) Group(j) = Group(j + 1);
    Group(list.GroupCount) = state::CashFlowGroup{};
    --list.GroupCount;
    ForgetResults(results);
    return FlowItem(std::min<int>(row, list.GroupCount), kRowLabel);
}

void Solve(CashFlowResult which, CashFlowResults& results) {
    double value = 0.0;
    bool solved = false;
    switch (which) {
        case kNpvResult:
            solved = numeric::NetPresentValue(List(), List().Rate, value);
            break;
        case kNfvResult:
            solved = numeric::NetFutureValue(List(), List().Rate, value);
            break;
        case kIrrResult:
            solved = numeric::InternalRateOfReturn(List(), value);
            break;
    }
    if (!solved) {
        platform::Beep();
        return;
    }
    if (which == kIrrResult) {
        List().Rate = value;
        ShowRate();
        ForgetResults(results);
    }
    results[static_cast<std::size_t>(which)] = value;
    ShowResult(which, value);
}

// The move a key makes from a highlighted item, or kLeave when it is no move.
int MoveFor(const ui::KeyEvent& key, int item) {
    // Tab and Shift-Tab share their scan code; only the character tells them apart.
    if (key.Ascii == ui::kAsciiTab) return NextItem(item);
    if (!key.Extended) return kLeave;
    switch (key.Scan) {
        case platform::kScanRight:
            return NextItem(item);
        case platform::kScanShiftTab:
        case platform::kScanLeft:
            return PreviousItem(item);
        case platform::kScanUp:
            return ItemAbove(item);
        case platform::kScanDown:
            return ItemBelow(item);
        default:
            return kLeave;
    }
}

struct Place {
    int Column, Row;
};

Place LabelPlace(int item, std::string& text) {
    int row = FlowRowOf(item);
    if (row >= 0) {
        text = FlowRowLabel(row);
        return {kFlowLabelColumn, FlowWindowRow(row)};
    }
    auto result = static_cast<CashFlowResult>(item - ResultItem(kNpvResult));
    text = ResultLabel(result);
    return {kResultLabelColumn, ResultRow(result)};
}

// A flow row's label or a result label: highlighted until a key moves on or leaves.
int RunLabel(int item, CashFlowResults& results) {
    std::string text;
    Place place = LabelPlace(item, text);
    int row = FlowRowOf(item);
    for (;;) {
        ShowItemHighlighted(place.Column, place.Row, text);
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) return kLeave;
        int next = kLeave;
        if (key.Ascii == ui::kAsciiEnter) {
            if (row < 0) {
                Solve(static_cast<CashFlowResult>(item - ResultItem(kNpvResult)), results);
                continue;
            }
            next = FlowItem(row, kRowValue);
        } else if (key.Extended && ui::FunctionKeyResult(key.Scan) == kAddKey && row >= 0) {
            next = AddGroupAfter(row, results);
        } else if (key.Extended && ui::FunctionKeyResult(key.Scan) == kRemoveKey && row >= 0) {
            next = RemoveGroup(row, results);
        } else {
            next = MoveFor(key, item);
            if (next == kLeave) platform::Beep();
        }
        if (next != kLeave) {
            ShowItemNormal(place.Column, place.Row, text);
            return next;
        }
    }
}

// One edit of a count: a whole number from 1 to the largest count, or the edit is refused
// with a beep and starts again from the count as it was.
void EditCount(int row, int windowRow, ui::FieldResult& result) {
    std::int16_t& count = Group(row).Count;
    for (;;) {
        std::int16_t edited = count;
        EditWholeNumber(kFlowCountColumn, windowRow, kFlowCountWidth, edited, result);
        if (ui::Discarded(result) || (edited >= 1 && edited <= state::kMaxCashFlowCount)) {
            count = edited;
            return;
        }
        platform::Beep();
        ui::SwitchColours(kValueBackground, kValueForeground);
        platform::GotoXY(kFlowCountColumn, windowRow);
        platform::WriteText(display::IntToText(count, kFlowCountWidth));
        ui::RestoreColours();
    }
}

// One edit of the field `item`; returns whether its value changed.
bool EditField(int item, ui::FieldResult& result) {
    int row = FlowRowOf(item);
    if (row >= 0 && FlowColumnOf(item) == kRowCount) {
        std::int16_t before = Group(row).Count;
        EditCount(row, FlowWindowRow(row), result);
        return Group(row).Count != before;
    }
    double& value = row < 0 ? List().Rate : row == 0 ? List().CF0 : Group(row).Value;
    double before = value;
    int windowRow = row < 0 ? kRateRow : FlowWindowRow(row);
    EditRealValue(kFlowValueColumn, windowRow, row < 0 ? kWindowColumns : kFlowValueLastColumn,
                  value, result);
    return value != before;
}

// A value, count or the rate: edited until the key that ended the edit moves on or leaves.
int RunField(int item, CashFlowResults& results) {
    int row = FlowRowOf(item);
    ui::FieldResult& result = ui::LastFieldResult;
    for (;;) {
        if (EditField(item, result)) ForgetResults(results);
        switch (result) {
            case ui::FieldResult::kUp:
                return ItemAbove(item);
            case ui::FieldResult::kDown:
                return ItemBelow(item);
            case ui::FieldResult::kTab:
                return NextItem(item);
            case ui::FieldResult::kShiftTab:
                return PreviousItem(item);
            case kCopyKey:
                state::PushValue(FieldNumber(item));
                Calc.CashFlowScreen.PendingCopy = true;
                return kLeave;
            case kAddKey:
            case kRemoveKey: {
                int next =
                    result == kAddKey ? AddGroupAfter(row, results) : RemoveGroup(row, results);
                if (next != kLeave) return next;
                break;
            }
            default:
                // Enter keeps the value and stays; Esc and Ctrl-C start again from it; the
                // other function keys step back as Shift-Tab does.
                if (ui::IsFunctionKey(result)) return PreviousItem(item);
                break;
        }
    }
}

bool IsField(int item) {
    return FlowRowOf(item) < 0 ? item == kRateItem : FlowColumnOf(item) != kRowLabel;
}

void CashFlowLoop(CashFlowResults& results) {
    int item = Calc.CashFlowScreen.Item;
    if (!ItemExists(item)) item = FlowItem(0, kRowLabel);
    while (item != kLeave) {
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(item);
        ScrollTo(FlowRowOf(item));
        ShowFlowRows();
        item = IsField(item) ? RunField(item, results) : RunLabel(item, results);
    }
}

}  // namespace

void RunCashFlowWorksheet() {
    ui::PopupWindow(8, 3, 38, 24, kWindowBackground, kWindowForeground, 1);
    ui::HideCursor();
    platform::ClearWindow();
    CashFlowResults results{};
    ScrollTo(FlowRowOf(Calc.CashFlowScreen.Item));
    DrawCashFlowWorksheet(results);
    CashFlowLoop(results);
}

}  // namespace finance
