// Saving a rectangle of the in-memory screen and putting it back, and writing cells straight
// into screen memory. Every window, box and notice that covers the screen keeps what lies
// beneath this way. Rectangles are in screen coordinates, inclusive, and are clipped to the
// screen; nothing here touches the text window, the cursor or the text colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// The cells of a rectangle as they were when saved. The storage is fixed (room for the whole
// screen), so saving never allocates.
struct ScreenRegion {
    int Left = 1, Top = 1, Right = 0, Bottom = 0;  // empty until saved
    ScreenBuffer Cells{};  // character and attribute bytes, row by row from the start
};

// The cells of (left, top)..(right, bottom) as they are now.
ScreenRegion SaveRegion(int left, int top, int right, int bottom);
// The whole screen as it is now.
ScreenRegion SaveWholeScreen();
// Puts the saved cells back where they were taken from.
void RestoreRegion(const ScreenRegion& region);

// The attribute byte of a cell in `foreground` on `background` (kept modulo 8, no blink).
std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background);
// One cell; a place off the screen is ignored.
void PutCell(int column, int row, std::uint8_t ch, std::uint8_t attribute);
// `text` from (column, row) on, in `attribute`, cut at the screen's edge.
void PutText(int column, int row, std::string_view text, std::uint8_t attribute);

}  // namespace platform
