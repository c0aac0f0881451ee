// Start-up, the window-relative cursor and the cursor's visibility.
#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "ui/cursor.h"

namespace toolkit {

PickListSettingsRecord PickListSettings;

void ToolkitInit() {
    // Assigning a fresh record resets everything at once, so a hook set earlier is gone too.
    PickListSettings = PickListSettingsRecord{};
    ForgetMessageBoxes();
}

void ToolkitGotoXY(std::uint8_t column, std::uint8_t row) {
    platform::GotoXY(column, row);
}
std::uint8_t ToolkitWhereX() {
    // The platform's value is narrowed to one byte, matching the type ToolkitGotoXY takes.
    return static_cast<std::uint8_t>(platform::WhereX());
}
std::uint8_t ToolkitWhereY() {
    return static_cast<std::uint8_t>(platform::WhereY());
}

void ToolkitCursorOff() {
    ui::HideCursor();
}
void ToolkitCursorOn() {
    ui::NormalCursor();
}

}  // namespace toolkit
