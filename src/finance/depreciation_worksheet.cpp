// The depreciation worksheet's item loop. The value fields are edited in place and move on by
// the key that ended the edit; the method is highlighted and Enter steps it on; the schedule
// highlights a year that the move keys move, and Enter shows it as bars or as the table. Every
// change of the asset works the schedule out again at once. Esc leaves from every item, a
// field's edit left as it was.
#include "finance/depreciation_worksheet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "finance/depreciation_screen.h"
#include "finance/detour_copy.h"
#include "finance/schedule_table.h"
#include "finance/worksheet_fields.h"
#include "finance/worksheet_screen.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/move_keys.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr int kLeave = -1;
constexpr ui::FieldResult kCopyKey = ui::FieldResult::kF8;

// The number F8 pushes for a value field, in the order of the words' operands.
constexpr DepreciationItem kNumbered[] = {kCostItem, kSalvageItem, kLifeItem, kFactorItem,
                                          kMonthsItem};

int FieldNumber(DepreciationItem item) {
    for (std::size_t k = 0; k < std::size(kNumbered); ++k) {
        if (kNumbered[k] == item) return static_cast<int>(k) + 1;
    }
    return 0;
}

bool MonthsAllowed(double months) {
    return months > 0 && months <= 12;
}

int NextItem(int item) {
    return (item + 1) % kDepreciationItems;
}

int PreviousItem(int item) {
    return (item + kDepreciationItems - 1) % kDepreciationItems;
}

bool IsShiftTab(const ui::KeyEvent& key) {
    return key.Extended && key.Scan == platform::kScanShiftTab && key.Ascii != ui::kAsciiTab;
}

// The asset has changed: its schedule again, from its first year.
void Rework(DepreciationTable& table) {
    BuildDepreciationTable(Calc.Depreciation, table);
    ShowDepreciationSchedule(table, static_cast<DepreciationItem>(Calc.DepreciationScreen.Item),
                             false);
}

// A value field: edited until the key that ended the edit moves on or leaves.
int RunValueField(DepreciationItem item, DepreciationTable& table) {
    ItemPlace place = DepreciationItemPlace(item);
    ui::FieldResult& result = ui::LastFieldResult;
    for (;;) {
        double& value = DepreciationValue(item);
        double edited = value;
        EditRealValue(place.Column, place.Row, place.LastColumn, edited, result);
        if (!ui::Discarded(result) && item == kMonthsItem && !MonthsAllowed(edited)) {
            // The months stay within a year: the edit starts again from them.
            platform::Beep();
            ui::SwitchColours(kValueBackground, kValueForeground);
            ShowFixedValue(place.Column, place.Row, value, place.LastColumn);
            ui::RestoreColours();
            continue;
        }
        if (!ui::Discarded(result) &&
            std::bit_cast<std::uint64_t>(edited) != std::bit_cast<std::uint64_t>(value)) {
            value = edited;
            Rework(table);
        }
        switch (result) {
            case ui::FieldResult::kEsc:
                return kLeave;
            case ui::FieldResult::kUp:
            case ui::FieldResult::kShiftTab:
                return PreviousItem(item);
            case ui::FieldResult::kDown:
            case ui::FieldResult::kTab:
                return NextItem(item);
            case kCopyKey:
                state::PushValue(FieldNumber(item));
                Calc.DepreciationScreen.PendingCopy = true;
                return kLeave;
            default:
                // Enter keeps the value and stays; Ctrl-C and the other function keys start
                // again from it.
                break;
        }
    }
}

// The method: highlighted until a key moves on or leaves; Enter takes the next one.
int RunMethod(DepreciationTable& table) {
    for (;;) {
        ShowMethod(true);
        ui::KeyEvent key = ui::WaitKeyEvent();
        int next = kLeave - 1;
        if (key.Ascii == ui::kAsciiEsc) {
            next = kLeave;
        } else if (key.Ascii == ui::kAsciiEnter) {
            auto& method = Calc.Depreciation.Method;
            method = static_cast<std::uint8_t>((method + 1) % state::kDepreciationMethods);
            Rework(table);
            continue;
        } else if (key.Ascii == ui::kAsciiTab) {
            next = NextItem(kMethodItem);
        } else if (IsShiftTab(key)) {
            next = PreviousItem(kMethodItem);
        } else if (key.Extended &&
                   (key.Scan == platform::kScanDown || key.Scan == platform::kScanRight)) {
            next = NextItem(kMethodItem);
        } else if (key.Extended &&
                   (key.Scan == platform::kScanUp || key.Scan == platform::kScanLeft)) {
            next = PreviousItem(kMethodItem);
        }
        if (next >= kLeave) {
            ShowMethod(false);
            return next;
        }
        platform::Beep();
    }
}

// The schedule: a highlighted year, moved by the move keys; Enter turns table and bars.
int RunSchedule(DepreciationTable& table) {
    auto& screen = Calc.DepreciationScreen;
    for (;;) {
        ShowDepreciationSchedule(table, kScheduleItem, true);
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) return kLeave;
        if (key.Ascii == ui::kAsciiTab) return NextItem(kScheduleItem);
        if (IsShiftTab(key)) return PreviousItem(kScheduleItem);
        if (key.Ascii == ui::kAsciiEnter) {
            screen.Chart = !screen.Chart;
            continue;
        }
        auto years = static_cast<std::int32_t>(table.Years.size());
        std::int32_t to = ui::MoveTarget(key, screen.Year, years, kDepreciationPageRows);
        if (to == 0 || to == screen.Year || years == 0) {
            platform::Beep();
            continue;
        }
        screen.Year = to;
    }
}

void DepreciationLoop(DepreciationTable& table) {
    int item = Calc.DepreciationScreen.Item;
    if (item < 0 || item >= kDepreciationItems) item = kCostItem;
    while (item != kLeave) {
        Calc.DepreciationScreen.Item = static_cast<std::int16_t>(item);
        auto current = static_cast<DepreciationItem>(item);
        ShowDepreciationSchedule(table, current, current == kScheduleItem);
        if (current == kMethodItem) {
            item = RunMethod(table);
        } else if (current == kScheduleItem) {
            item = RunSchedule(table);
        } else {
            item = RunValueField(current, table);
        }
    }
}

}  // namespace

void RunDepreciationWorksheet() {
    ui::PopupWindow(9, 4, 71, 23, kWindowBackground, kWindowForeground, 1);
    ui::HideCursor();
    platform::ClearWindow();
    DepreciationTable table;
    BuildDepreciationTable(Calc.Depreciation, table);
    int item = std::clamp<int>(Calc.DepreciationScreen.Item, 0, kDepreciationItems - 1);
    DrawDepreciationWorksheet(table, static_cast<DepreciationItem>(item));
    DepreciationLoop(table);
}

void StoreDepreciationCopy() {
    CarryDetourCopy([](double number, double value) {
        if (!state::IsWholeIn(number, 1, static_cast<double>(std::size(kNumbered)))) return false;
        DepreciationItem item = kNumbered[static_cast<std::size_t>(state::Trunc(number) - 1)];
        if (item == kMonthsItem && !MonthsAllowed(value)) return false;
        DepreciationValue(item) = value;
        Calc.DepreciationScreen.Item = static_cast<std::int16_t>(item);
        return true;
    });
}

}  // namespace finance
