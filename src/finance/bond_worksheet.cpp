// The bond worksheet's item loop, in the way of the time-value worksheet: CLEAR, two toggles,
// then a label and a field for each of the six values, numbered as Calc.Bond.Field numbers
// them (CLEAR 1, the toggles 2 and 3, value v's label 2v + 2 and its field 2v + 3). Enter on
// the YIELD or PRICE label solves that value; on another label it goes to the field. F7 in a
// field leaves for the calculator with the field's number on the stack, and F7 at the prompt
// brings the value computed there back.
#include "finance/bond_worksheet.h"

#include <cstdint>

#include "finance/bond_screen.h"
#include "finance/detour_copy.h"
#include "finance/worksheet_fields.h"
#include "finance/worksheet_screen.h"
#include "numeric/bond.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr int kLeave = 0;
constexpr int kClearItem = 1;
constexpr int kFirstValueItem = 4;
constexpr int kLastItem = state::kBondItems;
constexpr ui::FieldResult kCopyKey = ui::FieldResult::kF7;

constexpr int LabelItem(int v) {
    return 2 * v + 2;
}
constexpr int FieldItem(int v) {
    return 2 * v + 3;
}
// The value of a label or field item.
constexpr int ValueOfItem(int item) {
    return (item - 2) / 2;
}
constexpr bool IsField(int item) {
    return item >= kFirstValueItem && item % 2 == 1;
}
int Wrapped(int item) {
    if (item < 1) return kLastItem;
    if (item > kLastItem) return kClearItem;
    return item;
}

void Clear() {
    const std::int16_t field = Calc.Bond.Field;
    Calc.Bond = state::BondRecord{};
    Calc.Bond.Field = field;
    for (BondToggle toggle : {kFrequencyToggle, kBasisToggle}) {
        ShowItemNormal(BondToggleColumn(toggle), kBondToggleRow, BondToggleText(toggle));
    }
    ShowBondValues();
}

void Solve(int v) {
    state::BondRecord& bond = Calc.Bond;
    bool solved = false;
    if (v == kPriceValue) {
        double price = 0, accrued = 0;
        solved = numeric::BondPrice(BondTerms(), bond.Yield, price, accrued);
        if (solved) bond.Price = price;
    } else {
        double yield = 0;
        solved = numeric::BondYield(BondTerms(), bond.Price, yield);
        if (solved) bond.Yield = yield;
    }
    if (!solved) platform::Beep();
    ShowBondValues();
}

struct Place {
    int Column, Row;
    std::string_view Text;
};

Place PlaceOf(int item) {
    switch (item) {
        case kClearItem:
            return {3, kBondToggleRow, "CLEAR"};
        case 2:
        case 3: {
            auto toggle = static_cast<BondToggle>(item - 2);
            return {BondToggleColumn(toggle), kBondToggleRow, BondToggleText(toggle)};
        }
        default:
            return {kBondLabelColumn, BondValueRow(ValueOfItem(item)),
                    BondValueLabel(ValueOfItem(item))};
    }
}

// Where a move key leads from a highlighted item, or kLeave when the key is no move. Up and
// Down go from label to label; from the top row they lead to SDT and to the last label.
int MoveFor(const ui::KeyEvent& key, int item) {
    // Tab and Shift-Tab share their scan code; only the character tells them apart.
    if (key.Ascii == ui::kAsciiTab) return Wrapped(item + 1);
    if (!key.Extended) return kLeave;
    const bool topRow = item < kFirstValueItem;
    switch (key.Scan) {
        case platform::kScanRight:
            return Wrapped(item + 1);
        case platform::kScanShiftTab:
        case platform::kScanLeft:
            return Wrapped(item - 1);
        case platform::kScanUp:
            return topRow                 ? LabelItem(kBondValueCount)
                   : item == LabelItem(1) ? kClearItem
                                          : item - 2;
        case platform::kScanDown:
            return topRow                               ? LabelItem(1)
                   : item == LabelItem(kBondValueCount) ? kClearItem
                                                        : item + 2;
        default:
            return kLeave;
    }
}

void CarryOut(int item) {
    if (item == kClearItem) {
        Clear();
    } else if (item == 2) {
        Calc.Bond.Frequency = Calc.Bond.Frequency == 1 ? 2 : 1;
        ShowBondFigures();
    } else if (item == 3) {
        Calc.Bond.Basis360 = !Calc.Bond.Basis360;
        ShowBondFigures();
    }
}

// CLEAR, the toggles and the labels: highlighted until a key moves on or leaves.
int RunHighlightedItem(int item) {
    for (;;) {
        Place place = PlaceOf(item);
        ShowItemHighlighted(place.Column, place.Row, place.Text);
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) return kLeave;
        int next = kLeave;
        if (key.Ascii == ui::kAsciiEnter) {
            if (item < kFirstValueItem) {
                CarryOut(item);
                continue;
            }
            int v = ValueOfItem(item);
            if (v == kPriceValue || v == kYieldValue) {
                Solve(v);
                continue;
            }
            next = FieldItem(v);
        } else {
            next = MoveFor(key, item);
            if (next == kLeave) {
                platform::Beep();
                continue;
            }
        }
        place = PlaceOf(item);
        ShowItemNormal(place.Column, place.Row, place.Text);
        return next;
    }
}

// One edit of value `v`: a value it does not accept is refused with a beep and the edit starts
// again from the value as it was.
void EditBondValue(int v, ui::FieldResult& result) {
    double& value = BondValueOf(v);
    for (;;) {
        double edited = value;
        EditRealValue(kBondValueColumn, BondValueRow(v), kBondValueLastColumn, edited, result,
                      IsBondDate(v) ? kBondDateDecimals : -1);
        if (BondValueAccepts(v, edited)) {
            value = edited;
            break;
        }
        platform::Beep();
    }
    ShowBondValue(v);
    ShowBondFigures();
}

// A field: edited until the key that ended the edit moves on or leaves.
int RunField(int item) {
    const int v = ValueOfItem(item);
    ui::FieldResult& result = ui::LastFieldResult;
    for (;;) {
        EditBondValue(v, result);
        switch (result) {
            case ui::FieldResult::kUp:
                return v == 1 ? 3 : FieldItem(v - 1);
            case ui::FieldResult::kDown:
                return v == kBondValueCount ? kClearItem : FieldItem(v + 1);
            case ui::FieldResult::kTab:
                return Wrapped(item + 1);
            case ui::FieldResult::kShiftTab:
                return item - 1;
            case kCopyKey:
                state::PushValue(v);
                Calc.Bond.PendingCopy = true;
                return kLeave;
            default:
                // Enter keeps the value and stays; Esc and Ctrl-C start again from it; the
                // other function keys step back to the label.
                if (ui::IsFunctionKey(result)) return item - 1;
                break;
        }
    }
}

void BondLoop() {
    int item = Calc.Bond.Field;
    if (item < kClearItem || item > kLastItem) item = kClearItem;
    while (item != kLeave) {
        Calc.Bond.Field = static_cast<std::int16_t>(item);
        item = IsField(item) ? RunField(item) : RunHighlightedItem(item);
    }
}

}  // namespace

void RunBondWorksheet() {
    ui::PopupWindow(6, 4, 55, 22, kWindowBackground, kWindowForeground, 1);
    ui::HideCursor();
    platform::ClearWindow();
    DrawBondWorksheet();
    BondLoop();
}

void StoreBondCopy() {
    CarryDetourCopy([](double number, double value) {
        if (!state::IsWholeIn(number, 1, kBondValueCount)) return false;
        int v = state::Trunc(number);
        if (!BondValueAccepts(v, value)) return false;
        BondValueOf(v) = value;
        Calc.Bond.Field = static_cast<std::int16_t>(FieldItem(v));
        return true;
    });
}

}  // namespace finance
