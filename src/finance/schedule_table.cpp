/*
 * Builds schedule rows as strings of kScheduleColumns bytes, one byte to a column, and writes them
 * in a single pass. PutRight places text inside such a row, and ValueLine relies on it for its
 * columns. PageTop picks the first row of a page.
 */
#include "finance/schedule_table.h"

#include <algorithm>

#include "display/number_format.h"
#include "finance/worksheet_screen.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace finance {

// The text ends at the 1-based `lastColumn`: "Year" with 6 fills columns 3 to 6. Text too long for
// the space starts at column 1 and loses its end.
void PutRight(std::string& row, int lastColumn, std::string_view text) {
    auto end = static_cast<std::size_t>(lastColumn);
    std::size_t start = end >= text.size() ? end - text.size() : 0;
    row.replace(start, std::min(text.size(), end - start), text.substr(0, end - start));
}

std::string ValueLine(std::string_view number, std::initializer_list<double> values) {
    std::string line(kScheduleColumns, ' ');
    PutRight(line, kNumberLastColumn, number);
    std::size_t k = 0;
    // Values take the columns in order, so there must be no more of them than
    // kScheduleValueColumns has.
    for (double x : values) {
        std::string text =
            display::FormatFixed(x, kScheduleValueWidth, state::Calc.DisplayFormat.Decimals);
        PutRight(line, kScheduleValueColumns[k++] + kScheduleValueWidth - 1, text);
    }
    return line;
}

std::string Padded(std::string text) {
    text.resize(kScheduleColumns, ' ');
    return text;
}

std::string RuleLine() {
    std::string rule = platform::Utf8ToCp437("─");
    std::string line;
    for (int i = 0; i < kScheduleColumns; ++i) line += rule;
    return line;
}

std::string BarLine(int dark, int light) {
    std::string line(kScheduleColumns, ' ');
    auto at = static_cast<std::size_t>(kBarColumn - 1);
    auto room = static_cast<int>(line.size() - at);
    // Dark cells claim the room first and light ones get what is left, so the row keeps its
    // length.
    dark = std::clamp(dark, 0, room);
    light = std::clamp(light, 0, room - dark);
    line.replace(at, static_cast<std::size_t>(dark), static_cast<std::size_t>(dark),
                 static_cast<char>(kDarkShade));
    line.replace(at + static_cast<std::size_t>(dark), static_cast<std::size_t>(light),
                 static_cast<std::size_t>(light), static_cast<char>(kLightShade));
    return line;
}

void WriteLine(int row, const std::string& text, bool highlighted) {
    std::uint8_t attribute = platform::TextAttribute();
    platform::SetBackground(highlighted ? kValueBackground : kWindowBackground);
    platform::SetForeground(highlighted ? kValueForeground : kWindowForeground);
    platform::GotoXY(1, row);
    platform::WriteText(text);
    platform::SetTextAttribute(attribute);
}

std::int32_t PageTop(std::int32_t top, std::int32_t current, std::int32_t count, int rows) {
    // The first clamp brings `current` into view, the second keeps the page within the list: top
    // 1, current 10, count 10 and 8 rows give 3. A list shorter than the page starts at 1.
    top = std::clamp(top, current - rows + 1, current);
    return std::clamp(top, 1, std::max(1, count - rows + 1));
}

}  // namespace finance
