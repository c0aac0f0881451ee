// Ten snapshots of the screen with everything the text output needs to carry on as before:
// the window, the cursor's place within it, the cursor's shape and the text colours.
#include <array>

#include "platform/platform.h"
#include "platform/screen_region.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr int kSlots = 10;

struct ScreenSlot {
    bool Used = false;
    platform::ScreenRegion Screen;
    platform::TextWindow Window{};
    int CursorX = 1, CursorY = 1;
    platform::CursorShape Shape{};
    std::uint8_t Attribute = 0;
};

std::array<ScreenSlot, kSlots> slots;

ScreenSlot* SlotAt(int n) {
    return n >= 1 && n <= kSlots ? &slots[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace

void SaveScreenSlot(int n) {
    ScreenSlot* slot = SlotAt(n);
    if (slot == nullptr) return;
    slot->Used = true;
    slot->Screen = platform::SaveWholeScreen();
    slot->Window = platform::CurrentTextWindow();
    slot->CursorX = platform::WhereX();
    slot->CursorY = platform::WhereY();
    slot->Shape = platform::CurrentCursorShape();
    slot->Attribute = platform::TextAttribute();
}

void RestoreScreenSlot(int n) {
    const ScreenSlot* slot = SlotAt(n);
    if (slot == nullptr || !slot->Used) return;
    platform::RestoreRegion(slot->Screen);
    platform::SetTextWindow(slot->Window.Left, slot->Window.Top, slot->Window.Right,
                            slot->Window.Bottom);
    platform::GotoXY(slot->CursorX, slot->CursorY);
    platform::SetCursorShape(slot->Shape.First, slot->Shape.Last);
    platform::SetTextAttribute(slot->Attribute);
}

}  // namespace toolkit
