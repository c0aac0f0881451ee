// The statistics screen's loop. Every point's x and y are fields, edited in place; the key
// that ends an edit moves on, adds or removes a point, or leaves. An edit changes the list
// at once and the results follow. Where the screen was left (the point, its field, the first
// row on view, list or picture) is kept in StatScreen, so that it reopens there.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "finance/stat_screen.h"
#include "finance/worksheet_fields.h"
#include "finance/worksheet_screen.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/stat_list.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr std::uint8_t kKindScan = platform::kScanF1 + 5;  // F6
constexpr std::uint8_t kAddScan = platform::kScanF1 + 6;   // F7

enum class Next { kStay, kLeave, kPlot };

state::StatKind Kind() {
    if (Calc.Stats.Kind != state::StatKind::kNone) return Calc.Stats.Kind;
    return Calc.StatScreen.TwoVariable ? state::StatKind::kTwoVariable
                                       : state::StatKind::kOneVariable;
}

int Count() {
    return state::StatCount(Calc.Stats);
}

// Keeps point `index` on view, moving the rows as little as possible.
void ScrollTo(int index) {
    std::int16_t& top = Calc.StatScreen.TopRow;
    int last = std::max(0, Count() - kStatRowsShown);
    int wanted = std::clamp<int>(top, index - kStatRowsShown + 1, std::max(index, 0));
    top = static_cast<std::int16_t>(std::clamp(wanted, 0, last));
}

void SetItem(int index, int field) {
    Calc.StatScreen.Item = static_cast<std::int16_t>(index * 2 + field);
}

void Changed() {
    ShowStatRows();
    ShowStatResults();
}

void AddAfter(int index) {
    if (!state::InsertStatPoint(Calc.Stats, Kind(), static_cast<std::size_t>(index + 1), {})) {
        platform::Beep();
        return;
    }
    SetItem(index + 1, 0);
    ScrollTo(index + 1);
    Changed();
}

// The last point removed, the list's kind stays the one F7 gives the next first point.
void RemoveAt(int index) {
    Calc.StatScreen.TwoVariable = Calc.Stats.Kind == state::StatKind::kTwoVariable;
    state::EraseStatPoint(Calc.Stats, static_cast<std::size_t>(index));
    SetItem(std::clamp(index, 0, std::max(Count() - 1, 0)), 0);
    Changed();
}

// The empty list: F7 adds the first point, F6 chooses its kind.
Next RunEmpty() {
    for (;;) {
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) return Next::kLeave;
        if (key.Ascii == ui::kAsciiTab) return Next::kPlot;
        if (key.Extended && key.Scan == kAddScan) {
            AddAfter(-1);
            return Next::kStay;
        }
        if (key.Extended && key.Scan == kKindScan) {
            Calc.StatScreen.TwoVariable = !Calc.StatScreen.TwoVariable;
            ShowStatRows();
            continue;
        }
        platform::Beep();
    }
}

// One edit of the current field and what its ending key does.
Next RunField() {
    int count = Count();
    int index = std::clamp(Calc.StatScreen.Item / 2, 0, count - 1);
    bool pairs = Calc.Stats.Kind == state::StatKind::kTwoVariable;
    int field = pairs ? Calc.StatScreen.Item % 2 : 0;
    SetItem(index, field);
    ScrollTo(index);
    ShowStatRows();
    int row = StatWindowRow(index);
    state::StatPoint point = state::StatPoints(Calc.Stats)[static_cast<std::size_t>(index)];
    double& value = field == 0 ? point.X : point.Y;
    double before = value;
    ui::FieldResult& result = ui::LastFieldResult;
    EditRealValue(field == 0 ? kStatXColumn : kStatYColumn, row,
                  field == 0 ? kStatXLastColumn : kStatYLastColumn, value, result);
    if (value != before || std::signbit(value) != std::signbit(before)) {
        state::ReplaceStatPoint(Calc.Stats, static_cast<std::size_t>(index), point);
        ShowStatResults();
    }
    switch (result) {
        case ui::FieldResult::kEsc:
            return Next::kLeave;
        case ui::FieldResult::kTab:
            return Next::kPlot;
        case ui::FieldResult::kUp:
        case ui::FieldResult::kDown: {
            int next = index + (result == ui::FieldResult::kUp ? -1 : 1);
            if (next < 0 || next >= count) {
                platform::Beep();
            } else {
                SetItem(next, field);
            }
            return Next::kStay;
        }
        case ui::FieldResult::kShiftTab:
            if (pairs) {
                SetItem(index, 1 - field);
            } else {
                platform::Beep();
            }
            return Next::kStay;
        case ui::FieldResult::kF7:
            AddAfter(index);
            return Next::kStay;
        case ui::FieldResult::kF8:
            RemoveAt(index);
            return Next::kStay;
        default:
            // Enter keeps the value and stays; Ctrl-C starts again from it.
            if (ui::IsFunctionKey(result)) platform::Beep();
            return Next::kStay;
    }
}

// The picture until Tab goes back to the list (true) or Esc leaves (false).
bool RunPlot() {
    Calc.StatScreen.ShowPlot = true;
    DrawStatPlot();
    for (;;) {
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) break;
        if (key.Ascii == ui::kAsciiTab) {
            Calc.StatScreen.ShowPlot = false;
            break;
        }
        platform::Beep();
    }
    platform::ClearBrailleCells();
    if (Calc.StatScreen.ShowPlot) return false;
    DrawStatList();
    return true;
}

}  // namespace

void RunStatWorksheet() {
    ui::PopupWindow(3, 3, 78, 24, kWindowBackground, kWindowForeground, 1);
    ui::HideCursor();
    platform::ClearWindow();
    if (Calc.StatScreen.ShowPlot && !RunPlot()) return;
    DrawStatList();
    for (;;) {
        Next next = Count() == 0 ? RunEmpty() : RunField();
        if (next == Next::kLeave) return;
        if (next == Next::kPlot && !RunPlot()) return;
    }
}

}  // namespace finance
