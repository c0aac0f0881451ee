// The pieces that the schedule windows share: a line of a number and values in columns, the
// rule under the heads, a bar of two shades, and the page that keeps a highlighted row on
// view. A schedule's interior is 61 columns wide; places are 1-based in it. The number stands
// right-justified in columns 1..9, then up to three values 16 wide from columns 11, 28 and
// 45, or a bar from column 11; column 61 stays blank.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace finance {

constexpr int kScheduleColumns = 61;
constexpr int kNumberLastColumn = 9;
constexpr int kBarColumn = 11;
constexpr std::array<int, 3> kScheduleValueColumns = {11, 28, 45};
constexpr int kScheduleValueWidth = 16;
constexpr int kChartBarColumns = 50;
constexpr std::uint8_t kDarkShade = 178;   // ▓
constexpr std::uint8_t kLightShade = 176;  // ░

// `text` right-justified so that it ends at `lastColumn` of `row` (a 61-column line).
void PutRight(std::string& row, int lastColumn, std::string_view text);
// A line of the number and up to three values in their columns, each in the fixed form of
// 16 columns with the display's decimals.
std::string ValueLine(std::string_view number, std::initializer_list<double> values);
// `text` padded with blanks to the full 61 columns.
std::string Padded(std::string text);
// The horizontal rule across the interior, in code page 437.
std::string RuleLine();
// A line with a bar from column 11: `dark` cells of ▓, then `light` cells of ░.
std::string BarLine(int dark, int light);
// Writes `text` at column 1 of `row`, white on blue when highlighted, else in the window's
// colours; the colours in force before are restored.
void WriteLine(int row, const std::string& text, bool highlighted);

// The first row of a page of `rows` that shows row `current` of 1..count, moved from `top`
// as little as possible and never leaving blank rows below the last while rows lie above.
std::int32_t PageTop(std::int32_t top, std::int32_t current, std::int32_t count, int rows);

}  // namespace finance
