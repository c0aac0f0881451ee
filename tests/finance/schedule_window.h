// The schedule windows (F5's and F8's) seen through the screen: their interior is screen
// columns 10..70 and rows 5..22, and places are relative to it.
#pragma once

#include <cstddef>
#include <string>

#include "display/number_format.h"
#include "engine/interpreter.h"
#include "worksheet_fixture.h"

namespace worksheet_test {

constexpr WindowPlaces kScheduleWindow{10, 5, 61};

// Window row `row` without its trailing blanks.
inline std::string Trimmed(int row) {
    std::string text = kScheduleWindow.Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
// Value k (0..2) of a table or totals line, in its 16 columns.
inline std::string ValueAt(int row, int k) {
    int first = 11 + 17 * k;
    return kScheduleWindow.Span(row, first, first + 15);
}
// x as a table shows it.
inline std::string Money(double x) {
    return display::FormatFixed(x, 16, 2);
}
// What `line` leaves on the stack, `below` places under the top.
inline double Top(const std::string& line, int below = 0) {
    Calc.ValueStack.Depth = 0;
    engine::InterpretLine(line);
    return Calc.ValueStack.Slots[static_cast<std::size_t>(Calc.ValueStack.Depth - below)];
}
// How often `glyph` stands in `text`.
inline int CountOf(const std::string& text, const std::string& glyph) {
    int n = 0;
    for (std::size_t at = text.find(glyph); at != std::string::npos;
         at = text.find(glyph, at + 1)) {
        ++n;
    }
    return n;
}

}  // namespace worksheet_test
