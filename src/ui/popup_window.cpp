// Pop-up windows. Each open window owns one level of `levels`: the whole screen as it was,
// the text window in force (screen coordinates) and the cursor within that window. The
// levels live in fixed storage, so opening a window never allocates and the ninth is
// refused before anything is touched.
#include "ui/popup_window.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "platform/screen_region.h"
#include "ui/border_chars.h"
#include "ui/box.h"

namespace ui {

namespace {

// Frames end on row 24 at the lowest: row 25 is not on a terminal of 24 rows.
constexpr int kLastFrameRow = 24;

struct SavedScreen {
    platform::ScreenRegion Screen;
    platform::TextWindow Outer;
    int CursorX, CursorY;  // relative to Outer
};

std::array<SavedScreen, kMaxWindowDepth> levels;
int depth = 0;
std::uint8_t rememberedAttribute = 0x07;

struct Frame {
    int Left, Top, Right, Bottom;
};

// Moves first..last onto 1..limit without changing its size, cutting it only where it is
// longer than the screen.
void ShiftInto(int& first, int& last, int limit) {
    if (last > limit) {
        first -= last - limit;
        last = limit;
    }
    if (first < 1) {
        last = std::min(limit, last + 1 - first);
        first = 1;
    }
}

Frame FitFrame(int left, int top, int right, int bottom) {
    // A frame needs three cells each way to have an interior to write in.
    right = std::max(right, left + 2);
    bottom = std::max(bottom, top + 2);
    ShiftInto(left, right, platform::kScreenColumns);
    ShiftInto(top, bottom, kLastFrameRow);
    return Frame{left, top, right, bottom};
}

void SetColours(std::uint8_t background, std::uint8_t foreground) {
    platform::SetForeground(foreground);
    platform::SetBackground(background);
}

void ApplyAttribute(std::uint8_t attribute) {
    platform::SetForeground(attribute % 16);
    platform::SetBackground(attribute / 16);  // the text output drops the blink bit
}

std::uint8_t AttributeUnderCursor() {
    return platform::CellAttr(platform::ScreenCursorColumn(), platform::ScreenCursorRow());
}

void DrawWindowFrame(const Frame& f, std::uint8_t background, std::uint8_t foreground,
                     BorderStyle style) {
    SetColours(background, foreground);
    if (HasBorder(style)) {
        DrawBox(f.Left, f.Top, f.Right, f.Bottom, platform::TextAttribute(), style);
    }
    platform::SetTextWindow(f.Left + 1, f.Top + 1, f.Right - 1, f.Bottom - 1);
    platform::ClearWindow();
}

}  // namespace

void PopupWindow(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                 std::uint8_t background, std::uint8_t foreground, BorderStyle style) {
    if (depth >= kMaxWindowDepth) {
        platform::WriteChar(7);
        platform::WriteText(" Windows nested too deep ");
        platform::WriteLineEnd();
        platform::ExitProgram(0);
    }
    SavedScreen& level = levels[static_cast<std::size_t>(depth)];
    level.Screen = platform::SaveWholeScreen();
    level.Outer = platform::CurrentTextWindow();
    level.CursorX = platform::WhereX();
    level.CursorY = platform::WhereY();
    ++depth;
    DrawWindowFrame(FitFrame(left, top, right, bottom), background, foreground, style);
}

void CloseWindow() {
    if (depth == 0) return;
    const SavedScreen& level = levels[static_cast<std::size_t>(depth - 1)];
    platform::RestoreRegion(level.Screen);
    platform::SetTextWindow(level.Outer.Left, level.Outer.Top, level.Outer.Right,
                            level.Outer.Bottom);
    platform::GotoXY(level.CursorX, level.CursorY);
    --depth;
    ApplyAttribute(AttributeUnderCursor());
}

int WindowDepth() {
    return depth;
}

void ResetWindows() {
    depth = 0;
}

void SwitchColours(std::uint8_t background, std::uint8_t foreground) {
    rememberedAttribute = AttributeUnderCursor();
    SetColours(background, foreground);
}

void RestoreColours() {
    ApplyAttribute(rememberedAttribute);
}

}  // namespace ui
