// The statistics screen: the list of points with the results they define beside it, and on
// Tab a picture of them. The window's interior is 74 columns by 20 rows, every place here
// 1-based in it. Rows 3..16 show fourteen points from StatScreen.TopRow on: the number in
// columns 1..4, x in 7..24 and, for pairs, y in 27..44; marks in column 46 tell that more
// points lie above or below. The results stand in columns 49..74 of rows 3..12.
#pragma once

#include <string>

namespace finance {

constexpr int kStatWindowColumns = 74;
constexpr int kStatRowsShown = 14;
constexpr int kFirstStatRow = 3;
constexpr int kStatXColumn = 7;
constexpr int kStatXLastColumn = 24;
constexpr int kStatYColumn = 27;
constexpr int kStatYLastColumn = 44;
constexpr int kStatMarkColumn = 46;
constexpr int kStatCountRow = 18;
constexpr int kStatKeysRow = 20;
constexpr int kResultsColumn = 49;
constexpr int kResultsValueLastColumn = 74;

// Opens the statistics window and runs it until Esc: the list, edited in place, or the
// picture. Returns with the window still open; the caller closes it.
void RunStatWorksheet();

// A result as the panel shows it: the display format's fixed form when that shows two
// significant digits or more, more decimals (five significant digits) when it would not, and
// the scientific form when neither fits `width`.
std::string ReadableResult(double x, int width);

// The window row on which point `index` (0-based) stands, or 0 when it is not on view.
int StatWindowRow(int index);

// The frame, the rows on view, the count, the results and the key line.
void DrawStatList();
// The points from StatScreen.TopRow on, their marks and the count.
void ShowStatRows();
// The results the list defines; the others are left blank.
void ShowStatResults();

// The picture in place of the list: a scatter plot with the fitted line for pairs, a
// histogram for values. Dots are Braille patterns where the screen shows them.
void DrawStatPlot();

}  // namespace finance
