// Reading the in-memory screen in tests: rows as UTF-8 text, so that expectations can be
// written with the box-drawing characters as they look.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// Screen row `row` (1..25), all 80 columns, as UTF-8.
std::string Row(int row);
// Columns `first`..`last` of screen row `row`, as UTF-8.
std::string RowSpan(int row, int first, int last);
// Screen row `row` as UTF-8 without the blanks at its end.
std::string RowTrimmed(int row);
// The attribute byte of the cell at screen column `column`, row `row`.
std::uint8_t Attr(int column, int row);
// The whole screen, rows joined with line ends and trailing blanks dropped, for failure
// messages.
std::string Dump();

}  // namespace testing_support
