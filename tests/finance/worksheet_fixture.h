// A fresh scripted machine for every test of a finance screen, and its window seen through
// the screen. The worksheet window's interior is screen columns 9..37 and rows 7..22; places
// are relative to the window's interior, as the screens' own places are.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "finance/worksheet.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/field_result_print.h"
#include "support/screen_text.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace worksheet_test {

namespace sc = platform::scripted;
using state::Calc;

constexpr std::uint8_t kNormal = 0x71;     // blue on light grey
constexpr std::uint8_t kHighlight = 0x1F;  // white on blue
constexpr std::uint8_t kHiddenCursor = 48;
constexpr std::uint8_t kUnderline = 6;

// A pop-up window's interior seen through the screen, in places relative to it.
struct WindowPlaces {
    int Left, Top, Columns;  // its top-left cell on the screen, its width

    // Columns first..last of window row `row`, as UTF-8.
    std::string Span(int row, int first, int last) const {
        return testing_support::RowSpan(Top + row - 1, Left + first - 1, Left + last - 1);
    }
    // The whole of window row `row`.
    std::string Row(int row) const { return Span(row, 1, Columns); }
    std::uint8_t AttrAt(int column, int row) const {
        return testing_support::Attr(Left + column - 1, Top + row - 1);
    }
    // Whether every cell of columns first..last of window row `row` has `attribute`.
    bool AllAttr(int row, int first, int last, std::uint8_t attribute) const {
        for (int column = first; column <= last; ++column) {
            if (AttrAt(column, row) != attribute) return false;
        }
        return true;
    }
};

// The time-value worksheet's interior: screen columns 9..37, rows 7..22.
constexpr WindowPlaces kWorksheetWindow{9, 7, 29};
constexpr int kLeft = kWorksheetWindow.Left, kTop = kWorksheetWindow.Top;

inline std::string Span(int row, int first, int last) {
    return kWorksheetWindow.Span(row, first, last);
}
inline std::string WindowRow(int row) {
    return kWorksheetWindow.Row(row);
}
inline std::uint8_t AttrAt(int column, int row) {
    return kWorksheetWindow.AttrAt(column, row);
}
inline bool AllAttr(int row, int first, int last, std::uint8_t attribute) {
    return kWorksheetWindow.AllAttr(row, first, last, attribute);
}

inline int RegisterRow(int k) {
    return 5 + 2 * (k - 1);
}
inline double& Reg(int k) {
    return Calc.FinancialRegisters[static_cast<std::size_t>(k)];
}

// Home and Del over the whole starting text, so that what is typed next is all the field holds.
inline void ClearField(int length = 12) {
    sc::AddKey(sc::kHome);
    for (int i = 0; i < length; ++i) sc::AddKey(sc::kDel);
}

inline std::uint8_t CursorFirstLine() {
    return platform::CurrentCursorShape().First;
}

// A fresh scripted machine, and a screen of the finance folder run on the script so far.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        state::InitCalcState();
        ui::ResetWindows();
        ui::InsertMode = false;
        ui::LastFieldResult = ui::FieldResult::kEnter;
    }

    // The screen must leave (Esc on an item, or a key that leaves for the calculator).
    static void RunScreen(void (*screen)()) {
        screen();
        EXPECT_EQ(sc::KeysLeft(), 0u) << "left before the script ended";
    }

    // The screen until it waits for a key the script does not have, so that the test sees the
    // screen and state in which it waits.
    static void RunScreenUntilKeysRunOut(void (*screen)()) {
        try {
            screen();
            ADD_FAILURE() << "left the screen before the keys ran out";
        } catch (const sc::ScriptExhausted&) {
        }
    }
};

class Worksheet : public ScreenTest {
protected:
    static void Run() { RunScreen(finance::RunWorksheet); }
    static void RunUntilKeysRunOut() { RunScreenUntilKeysRunOut(finance::RunWorksheet); }
};

}  // namespace worksheet_test
