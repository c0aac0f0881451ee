// The three cursor shapes and insert mode.
#pragma once

#include <cstdint>

namespace ui {

// True: typed characters are inserted; false: they overwrite. False whenever EditLine
// returns.
extern bool InsertMode;

void SetCursorShape(std::uint8_t first, std::uint8_t last);
void HideCursor();    // (48, 7)
void NormalCursor();  // (6, 7), the underline
// Flips InsertMode and shows the insert shape (4, 7) or the underline.
void ToggleInsertMode();

}  // namespace ui
