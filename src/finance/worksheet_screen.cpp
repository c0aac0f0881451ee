// Drawing the worksheet window. The frame texts are kept in UTF-8 here for legibility and
// turned into code page 437 as they are written.
#include "finance/worksheet_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "display/number_format.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

// Entry i lands on window row i + 1, so N at index 4 is on row 5, which is what RegisterRow(1)
// gives. The second entry stops at column 12 on purpose: DrawWorksheet adds the toggle letters at
// columns 13 and 15.
constexpr std::array<const char*, 15> kFrameRows = {
    "┌───────┐  ┌─┬─┐", "│ CLEAR │  │", "└───────┘  └─┴─┘", "┌─────┐", "│ N   │",
    "├─────┤",          "│ I   │",      "├─────┤",          "│ PV  │", "├─────┤",
    "│ PMT │",          "├─────┤",      "│ FV  │",          "└─────┘", "        CF      PF"};

// Letters for the values 0 and 1 of each toggle.
constexpr std::array<std::array<const char*, 2>, 2> kToggleLetters = {{{"C", "D"}, {"B", "E"}}};

double Register(int k) {
    return Calc.FinancialRegisters[static_cast<std::size_t>(k)];
}

// A width above the columns left would run past the area's right edge. Decimals below 0 are
// the display's.
std::string FixedText(double x, int columns, int decimals = -1) {
    auto width = static_cast<std::uint8_t>(std::min<int>(Calc.DisplayFormat.Width, columns));
    // Capping at 255 before narrowing keeps a larger count from wrapping round; 256 would
    // otherwise become 0 decimals.
    auto shown = decimals < 0 ? Calc.DisplayFormat.Decimals
                              : static_cast<std::uint8_t>(std::min(decimals, 255));
    return display::FormatFixed(x, width, shown);
}

// The scientific form is written as wide as the area (21 columns, 13 digits, for a register)
// instead of the echo's 23.
std::string DisplayText(double x, int columns) {
    if (Calc.DisplayFormat.FixedMode) return FixedText(x, columns);
    return display::RealToText(x, static_cast<std::int16_t>(columns), -1);
}

// `text` in the current colours at (column, row), and nothing after it up to `lastColumn`.
void WriteValueText(int column, int row, const std::string& text, int lastColumn) {
    platform::GotoXY(column, row);
    platform::WriteText(text);
    // One byte is one column here. A 21-character text at column 9 puts the start at column 30,
    // past column 29, and nothing is blanked.
    EraseValueArea(column + static_cast<int>(text.size()), row, lastColumn);
}

void ShowItem(int column, int row, std::string_view text, std::uint8_t background,
              std::uint8_t foreground) {
    platform::GotoXY(column, row);
    ui::SwitchColours(background, foreground);
    platform::WriteText(text);
    ui::RestoreColours();
}

}  // namespace

std::string_view ToggleLetter(Toggle toggle) {
    const auto& settings = Calc.WorksheetSettings;
    std::uint8_t value =
        toggle == kCompoundingToggle ? settings.CompoundingMode : settings.PaymentTiming;
    // Any stored value other than 1 picks the first letter, so the index stays within the pair.
    // The view points at a string literal and remains valid after the setting changes.
    return kToggleLetters[static_cast<std::size_t>(toggle)][value == 1 ? 1 : 0];
}

void ShowItemHighlighted(int column, int row, std::string_view text) {
    ShowItem(column, row, text, kValueBackground, kValueForeground);
}

void ShowItemNormal(int column, int row, std::string_view text) {
    ShowItem(column, row, text, kWindowBackground, kWindowForeground);
}

void ShowRegisters() {
    ui::SwitchColours(kValueBackground, kValueForeground);
    // The blanking inside ShowValue puts the text attribute back, so one colour switch serves all
    // five values.
    for (int k = state::kN; k <= state::kFV; ++k)
        ShowValue(kValueColumn, RegisterRow(k), Register(k));
    ui::RestoreColours();
}

void ShowValue(int column, int row, double x, int lastColumn) {
    WriteValueText(column, row, DisplayText(x, lastColumn - column + 1), lastColumn);
}

void ShowFixedValue(int column, int row, double x, int lastColumn, int decimals) {
    WriteValueText(column, row, FixedText(x, lastColumn - column + 1, decimals), lastColumn);
}

void EraseValueArea(int column, int row, int lastColumn) {
    // Beyond lastColumn + 1 the count below would be negative and turn into a huge string length.
    if (column > lastColumn) return;
    // Callers may be in the middle of writing in the edit colours, so the whole attribute is saved
    // here and put back after the blanks.
    std::uint8_t attribute = platform::TextAttribute();
    platform::SetBackground(kWindowBackground);
    platform::SetForeground(kWindowForeground);
    platform::GotoXY(column, row);
    platform::WriteText(std::string(static_cast<std::size_t>(lastColumn - column + 1), ' '));
    platform::SetTextAttribute(attribute);
}

void ShowFrequencies() {
    const auto& settings = Calc.WorksheetSettings;
    platform::GotoXY(kCFColumn, kFrequencyRow);
    ui::SwitchColours(kValueBackground, kValueForeground);
    // The padding to three columns overwrites the previous number, so no blanking is needed: 1
    // after 12 is written as two spaces and a 1.
    platform::WriteText(display::IntToText(settings.CF, kFrequencyWidth));
    platform::GotoXY(kPFColumn, kFrequencyRow);
    platform::WriteText(display::IntToText(settings.PF, kFrequencyWidth));
    ui::RestoreColours();
}

void DrawWorksheet() {
    platform::GotoXY(1, 1);
    for (std::size_t i = 0; i < kFrameRows.size(); ++i) {
        std::string text = platform::Utf8ToCp437(kFrameRows[i]);
        // The index is 0-based and the row 1-based, so this is i = 1. The letters are ASCII and
        // need no conversion, unlike the bars.
        if (i + 1 == kToggleRow) {
            text += ToggleLetter(kCompoundingToggle);
            text += platform::Utf8ToCp437("│");
            text += ToggleLetter(kTimingToggle);
            text += platform::Utf8ToCp437("│");
        }
        platform::WriteText(text);
        platform::WriteLineEnd();
    }
    // The values must follow the frame: the last frame row has spaces across columns 12 to 14,
    // which would wipe out CF if written later.
    ShowRegisters();
    ShowFrequencies();
}

}  // namespace finance
