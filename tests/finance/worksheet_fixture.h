// A fresh scripted machine for every worksheet test, and the worksheet window seen through
// the screen. The window's interior is screen columns 9..37 and rows 7..22; every place below
// is relative to it, as the worksheet's own places are.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "finance/worksheet.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace worksheet_test {

namespace sc = platform::scripted;
using state::Calc;

constexpr int kLeft = 9, kTop = 7;
constexpr std::uint8_t kNormal = 0x71;     // blue on light grey
constexpr std::uint8_t kHighlight = 0x1F;  // white on blue
constexpr std::uint8_t kHiddenCursor = 48;
constexpr std::uint8_t kUnderline = 6;

// Columns first..last of window row `row`, as UTF-8.
inline std::string Span(int row, int first, int last) {
    return testing_support::RowSpan(kTop + row - 1, kLeft + first - 1, kLeft + last - 1);
}
// The whole of window row `row`.
inline std::string WindowRow(int row) {
    return Span(row, 1, 29);
}
inline std::uint8_t AttrAt(int column, int row) {
    return testing_support::Attr(kLeft + column - 1, kTop + row - 1);
}
// Whether every cell of columns first..last of window row `row` has `attribute`.
inline bool AllAttr(int row, int first, int last, std::uint8_t attribute) {
    for (int column = first; column <= last; ++column) {
        if (AttrAt(column, row) != attribute) return false;
    }
    return true;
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

class Worksheet : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        state::InitCalcState();
        ui::ResetWindows();
        ui::InsertMode = false;
        ui::FieldResult = 0;
    }

    // The worksheet on the script so far; it must leave (Esc on an item or F3 in a register).
    static void Run() {
        finance::RunWorksheet();
        EXPECT_EQ(sc::KeysLeft(), 0u) << "left before the script ended";
    }

    // The worksheet until it waits for a key the script does not have, so that the test sees
    // the screen and state in which it waits.
    static void RunUntilKeysRunOut() {
        try {
            finance::RunWorksheet();
            ADD_FAILURE() << "left the worksheet before the keys ran out";
        } catch (const sc::ScriptExhausted&) {
        }
    }
};

}  // namespace worksheet_test
