// The stack and register window: a 52 x 11 interior over the command area. The stack takes
// columns 1..24, oldest value on row 2, "DEG" at the end of its heading while angles are in
// degrees; the register column starts at 25 with its divider,
// and register k stands on row k + 2 with its value from column 29.
//
// A value gets at most 23 columns on either side: 24 would already reach the register
// column's divider or the window's right edge (and on the last row, writing the last
// column would scroll the window).
#include "app/stack_window.h"

#include <algorithm>
#include <cstdint>

#include "display/number_format.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "toolkit/toolkit.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"
#include "ui/text_fit.h"

namespace app {

namespace {

constexpr std::int16_t kLeft = 20, kTop = 7, kRight = 73, kBottom = 19;
constexpr std::uint8_t kRed = 4, kYellow = 14;
constexpr ui::BorderStyle kSingleLine = 1;
constexpr std::uint8_t kRegisterColumn = 25;
constexpr std::uint8_t kMaxValueWidth = 23;
constexpr std::string_view kEmptyMarker = "{Empty}";
// The angle mode stands on the heading row, right-aligned with the widest values.
constexpr std::uint8_t kAngleColumn = kMaxValueWidth - 2;

std::uint8_t FittedWidth() {
    return std::min(state::Calc.DisplayFormat.Width, kMaxValueWidth);
}

// The value in the display format, a fixed width cut down to what the window has room for.
void WriteFittedValue(double x) {
    const state::DisplayFormatRecord& format = state::Calc.DisplayFormat;
    if (format.FixedMode && format.Width > kMaxValueWidth) {
        display::WriteFixed(x, kMaxValueWidth, format.Decimals);
    } else {
        display::WriteValue(x);
    }
}

void WriteStackColumn() {
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    toolkit::ToolkitGotoXY(2, 1);
    platform::WriteText("Stack");
    if (state::Calc.AngleMode == state::AngleUnit::kDegrees) {
        toolkit::ToolkitGotoXY(kAngleColumn, 1);
        platform::WriteText("DEG");
    }
    platform::WriteLineEnd();
    if (stack.Depth == 0) {
        int pad = FittedWidth() - static_cast<int>(kEmptyMarker.size());
        platform::WriteText(ui::RepeatChar(' ', static_cast<std::int16_t>(pad)));
        platform::WriteText(kEmptyMarker);
        platform::WriteLineEnd();
        return;
    }
    for (int i = 1; i <= stack.Depth; ++i) {
        toolkit::ToolkitGotoXY(1, static_cast<std::uint8_t>(i + 1));
        WriteFittedValue(stack.Slots[i]);
    }
}

void WriteRegisterColumn() {
    toolkit::ToolkitGotoXY(kRegisterColumn, 1);
    platform::WriteText("\xB3 Registers");
    platform::WriteLineEnd();
    for (int k = 0; k < 10; ++k) {
        toolkit::ToolkitGotoXY(kRegisterColumn, static_cast<std::uint8_t>(k + 2));
        platform::WriteText("\xB3");
        platform::WriteText(display::IntToText(static_cast<std::int16_t>(k), 2));
        platform::WriteText(":");
        WriteFittedValue(state::Calc.RegisterFile[k]);
    }
}

}  // namespace

void ShowStackWindow() {
    ui::PopupWindow(kLeft, kTop, kRight, kBottom, kRed, kYellow, kSingleLine);
    ui::HideCursor();
    platform::ClearWindow();
    WriteStackColumn();
    WriteRegisterColumn();
    ui::WaitKeyEvent();  // any key only closes the window
    ui::CloseWindow();
    ui::NormalCursor();
}

}  // namespace app
