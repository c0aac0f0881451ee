// Drawing straight into screen memory, for the toolkit's boxes: they leave the text window,
// the cursor and the text colours alone. Rectangles are in screen coordinates, inclusive,
// and are clipped to the screen.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace toolkit {

struct ScreenArea {
    int Left = 1, Top = 1, Right = 0, Bottom = 0;
    std::vector<std::uint8_t> Cells;  // character and attribute bytes, row by row
};

ScreenArea SaveArea(int left, int top, int right, int bottom);
void RestoreArea(const ScreenArea& area);

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background);
// A box with the border of `style` (1 single, 2 double line; other styles a ring of blanks)
// and a blank interior, all in `attribute`.
void DrawBox(int left, int top, int right, int bottom, std::uint8_t attribute, std::uint8_t style);
// `text` from (column, row) on, in `attribute`, cut at the screen's edge.
void PutText(int column, int row, std::string_view text, std::uint8_t attribute);

// Drops every message box without restoring what lies beneath, for a fresh start.
void ForgetMessageBoxes();

}  // namespace toolkit
