// The worksheet's item loop: a state machine over its fifteen items, numbered as
// WorksheetField numbers them. Entering a state stores its number in WorksheetField, so the
// worksheet reopens on the item it was left on. Buttons, toggles and labels are highlighted
// and act on keys; register and frequency fields are edited in place and move on by the key
// that ended the edit.
#include "finance/worksheet.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "finance/tvm_solver.h"
#include "finance/worksheet_fields.h"
#include "finance/worksheet_screen.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;
using State = std::int16_t;

constexpr State kLeave = 0;
constexpr State kFirstState = 1;
constexpr State kLastState = 15;

enum class ItemKind : std::uint8_t { kClear, kToggle, kLabel, kRegisterField, kFrequencyField };

// Number: the toggle of a toggle, the financial register of a label or register field, 0 for
// CF and 1 for PF.
struct Item {
    ItemKind Kind;
    int Column, Row;
    std::string_view Text;
    int Number;
};

constexpr std::array<Item, kLastState + 1> kItems = {{
    {ItemKind::kClear, 0, 0, "", 0},  // no state 0
    {ItemKind::kClear, 3, kToggleRow, "CLEAR", 0},
    {ItemKind::kToggle, kCompoundingColumn, kToggleRow, "", kCompoundingToggle},
    {ItemKind::kToggle, kTimingColumn, kToggleRow, "", kTimingToggle},
    {ItemKind::kLabel, 3, RegisterRow(state::kN), "N", state::kN},
    {ItemKind::kRegisterField, kValueColumn, RegisterRow(state::kN), "", state::kN},
    {ItemKind::kLabel, 3, RegisterRow(state::kI), "I", state::kI},
    {ItemKind::kRegisterField, kValueColumn, RegisterRow(state::kI), "", state::kI},
    {ItemKind::kLabel, 3, RegisterRow(state::kPV), "PV", state::kPV},
    {ItemKind::kRegisterField, kValueColumn, RegisterRow(state::kPV), "", state::kPV},
    {ItemKind::kLabel, 3, RegisterRow(state::kPMT), "PMT", state::kPMT},
    {ItemKind::kRegisterField, kValueColumn, RegisterRow(state::kPMT), "", state::kPMT},
    {ItemKind::kLabel, 3, RegisterRow(state::kFV), "FV", state::kFV},
    {ItemKind::kRegisterField, kValueColumn, RegisterRow(state::kFV), "", state::kFV},
    {ItemKind::kFrequencyField, kCFColumn, kFrequencyRow, "", 0},
    {ItemKind::kFrequencyField, kPFColumn, kFrequencyRow, "", 1},
}};

// Where the keys lead from a highlighted item.
struct ItemMoves {
    State From, TabOrRight, ShiftTab, Left, Up, Down;
};
constexpr std::array<ItemMoves, 8> kItemMoves = {{
    {1, 2, 15, 15, 15, 4},
    {2, 3, 1, 1, 1, 5},
    {3, 4, 2, 2, 2, 5},
    {4, 5, 3, 3, 1, 6},
    {6, 7, 5, 5, 4, 8},
    {8, 9, 7, 7, 6, 10},
    {10, 11, 9, 9, 8, 12},
    {12, 13, 11, 11, 10, 14},
}};

// Where the key that ended a field's edit leads. F3 in a register field leaves the worksheet
// instead; in CF and PF it counts as a function key.
struct FieldMoves {
    State From, Up, Down, Tab, ShiftTab, FunctionKey;
};
constexpr std::array<FieldMoves, 7> kFieldMoves = {{
    {5, 3, 7, 6, 4, 4},
    {7, 5, 9, 8, 6, 6},
    {9, 7, 11, 10, 8, 8},
    {11, 9, 13, 12, 10, 10},
    {13, 11, 14, 14, 12, 12},
    {14, 13, 15, 15, 13, 15},
    {15, 13, 1, 1, 14, 1},
}};

template <typename Moves, std::size_t N>
const Moves& MovesFrom(const std::array<Moves, N>& table, State state) {
    for (const Moves& moves : table) {
        if (moves.From == state) return moves;
    }
    return table[0];
}

std::string_view ItemText(const Item& item) {
    if (item.Kind == ItemKind::kToggle) return ToggleLetter(static_cast<Toggle>(item.Number));
    return item.Text;
}

void Clear() {
    auto& settings = Calc.WorksheetSettings;
    for (int k = state::kN; k <= state::kFV; ++k) {
        Calc.FinancialRegisters[static_cast<std::size_t>(k)] = 0.0;
    }
    settings.CF = 1;
    settings.PF = 1;
    settings.CompoundingMode = 1;
    settings.PaymentTiming = 1;
    ShowRegisters();
    ShowItemNormal(kCompoundingColumn, kToggleRow, ToggleLetter(kCompoundingToggle));
    ShowItemNormal(kTimingColumn, kToggleRow, ToggleLetter(kTimingToggle));
    ShowFrequencies();
}

void Flip(Toggle toggle) {
    auto& settings = Calc.WorksheetSettings;
    std::uint8_t& value =
        toggle == kCompoundingToggle ? settings.CompoundingMode : settings.PaymentTiming;
    value = value == 1 ? 0 : 1;
}

void CarryOut(const Item& item) {
    switch (item.Kind) {
        case ItemKind::kClear:
            Clear();
            break;
        case ItemKind::kToggle:
            Flip(static_cast<Toggle>(item.Number));
            break;
        default:
            // A failed solve has beeped; the registers are shown again all the same.
            SolveTimeValue(static_cast<std::int16_t>(item.Number));
            ShowRegisters();
            break;
    }
}

// The state a move key leads to, or kLeave when the key is no move.
State MoveFor(const ui::KeyEvent& key, const ItemMoves& moves) {
    // Tab and Shift-Tab share their scan code; only the character tells them apart.
    if (key.Ascii == ui::kAsciiTab) return moves.TabOrRight;
    if (!key.Extended) return kLeave;
    switch (key.Scan) {
        case platform::kScanShiftTab:
            return moves.ShiftTab;
        case platform::kScanRight:
            return moves.TabOrRight;
        case platform::kScanLeft:
            return moves.Left;
        case platform::kScanUp:
            return moves.Up;
        case platform::kScanDown:
            return moves.Down;
        default:
            return kLeave;
    }
}

// CLEAR, the toggles and the labels: highlighted until a key moves on or leaves.
State RunHighlightedItem(State state) {
    const Item& item = kItems[static_cast<std::size_t>(state)];
    const ItemMoves& moves = MovesFrom(kItemMoves, state);
    for (;;) {
        ShowItemHighlighted(item.Column, item.Row, ItemText(item));
        for (;;) {
            ui::KeyEvent key = ui::WaitKeyEvent();
            if (key.Ascii == ui::kAsciiEsc) return kLeave;
            if (key.Ascii == ui::kAsciiEnter) break;
            State next = MoveFor(key, moves);
            if (next != kLeave) {
                ShowItemNormal(item.Column, item.Row, ItemText(item));
                return next;
            }
            platform::Beep();
        }
        CarryOut(item);
    }
}

// A register or frequency field: edited until the key that ended the edit moves on.
State RunField(State state) {
    const Item& item = kItems[static_cast<std::size_t>(state)];
    const FieldMoves& moves = MovesFrom(kFieldMoves, state);
    auto& settings = Calc.WorksheetSettings;
    ui::FieldResult& result = ui::LastFieldResult;
    for (;;) {
        if (item.Kind == ItemKind::kRegisterField) {
            auto k = static_cast<std::size_t>(item.Number);
            EditRegisterField(item.Column, item.Row, Calc.FinancialRegisters[k], result);
            if (result == ui::FieldResult::kF3) {
                state::PushValue(item.Number);
                return kLeave;
            }
        } else {
            std::int16_t& value = item.Number == 0 ? settings.CF : settings.PF;
            EditFrequencyField(item.Column, item.Row, value, result);
        }
        switch (result) {
            case ui::FieldResult::kUp:
                return moves.Up;
            case ui::FieldResult::kDown:
                return moves.Down;
            case ui::FieldResult::kTab:
                return moves.Tab;
            case ui::FieldResult::kShiftTab:
                return moves.ShiftTab;
            default:
                // Enter keeps the value and stays; Esc and Ctrl-C start again from it.
                if (ui::IsFunctionKey(result)) return moves.FunctionKey;
                break;
        }
    }
}

void WorksheetLoop() {
    State state = Calc.WorksheetSettings.WorksheetField;
    if (state < kFirstState || state > kLastState) state = kFirstState;
    while (state != kLeave) {
        Calc.WorksheetSettings.WorksheetField = state;
        ItemKind kind = kItems[static_cast<std::size_t>(state)].Kind;
        bool field = kind == ItemKind::kRegisterField || kind == ItemKind::kFrequencyField;
        state = field ? RunField(state) : RunHighlightedItem(state);
    }
}

}  // namespace

void RunWorksheet() {
    ui::PopupWindow(8, 6, 38, 23, kWindowBackground, kWindowForeground, 1);
    ui::HideCursor();
    platform::ClearWindow();
    DrawWorksheet();
    WorksheetLoop();
}

}  // namespace finance
