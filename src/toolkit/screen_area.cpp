/*
 * Works on ScreenMemory directly, two bytes a cell: the character, then its attribute. SaveArea
 * clips a rectangle and copies its cells; RestoreArea walks the stored bounds in the same order to
 * put them back. Every write goes through PutCell, which drops cells off the screen.
 */
#include "toolkit/screen_area.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/border_chars.h"

namespace toolkit {

namespace {

bool OnScreen(int column, int row) {
    return column >= 1 && column <= platform::kScreenColumns && row >= 1 &&
           row <= platform::kScreenRows;
}

void PutCell(int column, int row, std::uint8_t ch, std::uint8_t attribute) {
    if (!OnScreen(column, row)) return;
    std::size_t at = platform::CellOffset(column, row);
    platform::ScreenMemory[at] = ch;
    platform::ScreenMemory[at + 1] = attribute;
}

}  // namespace

ScreenArea SaveArea(int left, int top, int right, int bottom) {
    ScreenArea area;
    // The clipped bounds are stored, so they match the number of cells saved: left -2 and right 3
    // become columns 1 to 3. A rectangle wholly outside leaves the loops nothing to do, and Cells
    // stays empty.
    area.Left = std::max(left, 1);
    area.Top = std::max(top, 1);
    area.Right = std::min(right, platform::kScreenColumns);
    area.Bottom = std::min(bottom, platform::kScreenRows);
    for (int row = area.Top; row <= area.Bottom; ++row) {
        for (int column = area.Left; column <= area.Right; ++column) {
            std::size_t at = platform::CellOffset(column, row);
            area.Cells.push_back(platform::ScreenMemory[at]);
            area.Cells.push_back(platform::ScreenMemory[at + 1]);
        }
    }
    return area;
}

void RestoreArea(const ScreenArea& area) {
    std::size_t next = 0;
    for (int row = area.Top; row <= area.Bottom; ++row) {
        for (int column = area.Left; column <= area.Right; ++column) {
            // Cells is read without a bounds check, so the bounds and Cells must stay as SaveArea
            // filled them.
            PutCell(column, row, area.Cells[next], area.Cells[next + 1]);
            next += 2;
        }
    }
}

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background) {
    // Foreground 15 on background 4 gives 0x4F. The background keeps three bits, so 12 also
    // becomes 4 and the top bit stays clear.
    return static_cast<std::uint8_t>(((background & 0x07) << 4) | (foreground & 0x0F));
}

void DrawBox(int left, int top, int right, int bottom, std::uint8_t attribute, std::uint8_t style) {
    // HasBorder must come first, as kBorderChars has entries only for indexes 0 to 2.
    ui::BorderCharSet b = ui::HasBorder(style) ? ui::kBorderChars[style]
                                               : ui::BorderCharSet{' ', ' ', ' ', ' ', ' ', ' '};
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            bool edgeRow = row == top || row == bottom;
            bool edgeColumn = column == left || column == right;
            std::uint8_t ch = ' ';
            if (edgeRow && edgeColumn) {
                // In a box one row high the top corners win.
                ch = row == top ? (column == left ? b.TopLeft : b.TopRight)
                                : (column == left ? b.BottomLeft : b.BottomRight);
            } else if (edgeRow) {
                ch = b.Horizontal;
            } else if (edgeColumn) {
                ch = b.Vertical;
            }
            PutCell(column, row, ch, attribute);
        }
    }
}

void PutText(int column, int row, std::string_view text, std::uint8_t attribute) {
    // Columns keep counting past the right edge, so long text is cut and never wraps to the next
    // row.
    for (char ch : text) PutCell(column++, row, static_cast<std::uint8_t>(ch), attribute);
}

}  // namespace toolkit
