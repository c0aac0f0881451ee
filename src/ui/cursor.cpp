// Cursor shapes as first and last scan line; a first line of 48 switches the cursor off.
#include "ui/cursor.h"

#include "platform/platform.h"

namespace ui {

bool InsertMode = false;

void SetCursorShape(std::uint8_t first, std::uint8_t last) {
    platform::SetCursorShape(first, last);
}
void HideCursor() {
    SetCursorShape(48, 7);
}
void NormalCursor() {
    SetCursorShape(6, 7);
}

void ToggleInsertMode() {
    InsertMode = !InsertMode;
    if (InsertMode) {
        SetCursorShape(4, 7);
    } else {
        NormalCursor();
    }
}

}  // namespace ui
