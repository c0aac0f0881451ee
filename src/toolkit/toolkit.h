// The text-window toolkit: start-up, window-relative cursor positioning, screen slots,
// cursor off and on, the pick list with its hook, and the message box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

void ToolkitInit();

void ToolkitGotoXY(std::uint8_t column, std::uint8_t row);
std::uint8_t ToolkitWhereX();
std::uint8_t ToolkitWhereY();

// Slots 1..10: the visible screen with the cursor's position and shape.
void SaveScreenSlot(int n);
void RestoreScreenSlot(int n);

void ToolkitCursorOff();
void ToolkitCursorOn();  // scan lines 6 to 7

// Called with the highlighted item's number (1 = first) whenever the list draws an item
// highlighted.
using PickListHook = void (*)(char& key, std::uint8_t index);

struct PickListSettingsRecord {
    std::uint8_t LeftColumn = 0;   // 0 = centred
    std::uint8_t TopRow = 0;       // 0 = row 7
    std::uint8_t VisibleRows = 0;  // 0 = 10
    std::uint8_t BorderForeground = 14, BorderBackground = 1;
    std::uint8_t ItemForeground = 7, ItemBackground = 1;
    std::uint8_t HighlightForeground = 15, HighlightBackground = 4;
    char LeftMark = '\x10', RightMark = '\x11';  // ► and ◄
    bool Tagging = true;
    PickListHook Hook = nullptr;
    bool HookOnEveryHighlight = false;
};
extern PickListSettingsRecord PickListSettings;

// Shows `items` in a scrolling box; Up, Down, PgUp, PgDn, Home and End move the highlight,
// Enter or Esc ends the list. Returns the number of the highlighted item.
int PickList(const std::vector<std::string>& items, std::uint8_t itemSize, std::uint8_t count);

// Saves the area beneath, draws a box from (column, row) to (column + length + 1, row + 2)
// and writes `text` at (column + 1, row + 1).
void MessageBox(std::uint8_t column, std::uint8_t row, std::uint8_t foreground,
                std::uint8_t background, std::uint8_t style, const std::string& text);
// Removes the newest message box, restoring the area beneath; nothing when there is none.
void RemoveMessageBox();
// Drops every message box without restoring what lies beneath, for a fresh start.
void ForgetMessageBoxes();

}  // namespace toolkit
