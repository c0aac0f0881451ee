/*
 * Visits the rectangle row by row and writes each cell once through platform::PutCell, choosing a
 * corner, line or blank character from its position.
 */
#include "ui/box.h"

#include "platform/screen_region.h"
#include "ui/border_chars.h"

namespace ui {

void DrawBox(int left, int top, int right, int bottom, std::uint8_t attribute, std::uint8_t style) {
    // HasBorder is asked before kBorderChars is indexed, so a style it refuses never becomes a
    // table index.
    BorderCharSet b =
        HasBorder(style) ? kBorderChars[style] : BorderCharSet{' ', ' ', ' ', ' ', ' ', ' '};
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            bool edgeRow = row == top || row == bottom;
            bool edgeColumn = column == left || column == right;
            std::uint8_t ch = ' ';
            // Corners are tested first because a corner cell also satisfies both of the later
            // tests.
            if (edgeRow && edgeColumn) {
                ch = row == top ? (column == left ? b.TopLeft : b.TopRight)
                                : (column == left ? b.BottomLeft : b.BottomRight);
            } else if (edgeRow) {
                ch = b.Horizontal;
            } else if (edgeColumn) {
                ch = b.Vertical;
            }
            platform::PutCell(column, row, ch, attribute);
        }
    }
}

}  // namespace ui
