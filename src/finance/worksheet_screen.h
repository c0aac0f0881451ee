// What the worksheet window shows: the frame texts, the item highlight, the register values
// and the two frequencies. The window's interior is 29 columns by 16 rows; every place here
// is 1-based in it. Register values start at column 9, so 21 columns are left for them.
#pragma once

#include <cstdint>
#include <string_view>

namespace finance {

// The window is blue on light grey (background 15, of which the text colours keep 7);
// values, frequencies and the current item are white on blue.
constexpr std::uint8_t kWindowBackground = 15;
constexpr std::uint8_t kWindowForeground = 1;
constexpr std::uint8_t kValueBackground = 1;
constexpr std::uint8_t kValueForeground = 15;

constexpr int kWindowColumns = 29;
constexpr int kValueColumn = 9;
constexpr int kValueColumns = kWindowColumns - kValueColumn + 1;
constexpr int kToggleRow = 2;
constexpr int kCompoundingColumn = 13;
constexpr int kTimingColumn = 15;
constexpr int kFrequencyRow = 15;
constexpr int kCFColumn = 12;
constexpr int kPFColumn = 20;
constexpr int kFrequencyWidth = 3;

// The row of financial register k (1..5).
constexpr int RegisterRow(int k) {
    return 5 + 2 * (k - 1);
}

// The two toggles, as their letters name them.
enum Toggle : int { kCompoundingToggle = 0, kTimingToggle = 1 };
// "C"/"D" for the compounding mode, "B"/"E" for the payment timing, as they stand now.
std::string_view ToggleLetter(Toggle toggle);

// text at (column, row), white on blue or blue on light grey; the colours in force before
// are restored afterwards.
void ShowItemHighlighted(int column, int row, std::string_view text);
void ShowItemNormal(int column, int row, std::string_view text);

// The five register values in the display format, white on blue, each kept inside the window.
void ShowRegisters();
// x at (column, row) in the current colours in the display format, as ShowRegisters writes a
// register, with the rest of the row up to `lastColumn` blanked.
void ShowValue(int column, int row, double x, int lastColumn = kWindowColumns);
// CF and PF right-justified in 3 columns, white on blue.
void ShowFrequencies();
// x at (column, row) in the current colours, in the fixed form of the display width and
// decimals whatever the display mode, as a field shows it once its edit has ended. The text
// and the blanks after it end at `lastColumn` (the window's right edge unless given).
// A `decimals` of 0 or more stands for the display's decimals (a date wants 4 whatever they are).
void ShowFixedValue(int column, int row, double x, int lastColumn = kWindowColumns,
                    int decimals = -1);
// Blanks `row` from `column` to `lastColumn` in the window's colours, so that a shorter text
// written there next leaves nothing of a longer one behind.
void EraseValueArea(int column, int row, int lastColumn = kWindowColumns);

// The frame texts, the toggle letters, the register values, CF and PF.
void DrawWorksheet();

}  // namespace finance
