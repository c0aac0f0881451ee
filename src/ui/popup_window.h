// Pop-up windows over the saved screen, nested up to eight deep, and the one-level colour
// switch.
#pragma once

#include <cstdint>

namespace ui {

constexpr int kMaxWindowDepth = 8;

// 1 single line, 2 double line; any other value draws no border.
using BorderStyle = std::uint8_t;

// Saves the screen, the text window and the cursor, draws the frame (shifted to end at
// column 80 and row 24 at the most) and makes its interior the cleared text window. A ninth
// window writes the bell and " Windows nested too deep " and ends the program.
void PopupWindow(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                 std::uint8_t background, std::uint8_t foreground, BorderStyle style);
// Puts back the screen, window and cursor of the newest window; the colours become those of
// the cell under the restored cursor.
void CloseWindow();
// Number of open windows.
int WindowDepth();
// Forgets every open window without touching the screen, for start-up and tests.
void ResetWindows();

// Remembers the attribute under the cursor and makes the given colours current.
void SwitchColours(std::uint8_t background, std::uint8_t foreground);
// The remembered attribute's colours become current again.
void RestoreColours();

}  // namespace ui
