// Keys from the platform as KeyEvents, and the character-at-a-time read of the prompts.
#include "ui/keyboard.h"

#include "platform/platform.h"

namespace ui {

FieldResult LastFieldResult = FieldResult::kEnter;
KeyEvent LastKey;

// FunctionKeyResult casts a scan code straight to FieldResult, which holds only while both ends of
// the two ranges agree.
static_assert(static_cast<int>(FieldResult::kF1) == platform::kScanF1 &&
                  static_cast<int>(FieldResult::kF10) == platform::kScanF10,
              "a function key ends an edit with its scan code");

FieldResult FunctionKeyResult(std::uint8_t scan) {
    if (scan < platform::kScanF1 || scan > platform::kScanF10) return FieldResult::kInvalid;
    return static_cast<FieldResult>(scan);
}

namespace {
// The scan code of an extended key whose 0 ReadChar has already handed out.
bool scanPending = false;
std::uint8_t pendingScan = 0;
}  // namespace

CharSet MakeCharSet(std::string_view members) {
    CharSet set;
    // Without the unsigned cast, a character above 127 could turn negative where char is signed,
    // and bitset::set would throw on the huge index.
    for (char ch : members) set.set(static_cast<std::uint8_t>(ch));
    return set;
}

// With no key waiting, Extended and Scan are cleared and Shift is refreshed, but event.Ascii and
// LastKey keep their old values; only the return value tells whether a key arrived.
bool ReadKeyEvent(KeyEvent& event) {
    event.Extended = false;
    event.Scan = 0;
    bool taken = platform::KeyWaiting();
    if (taken) {
        platform::RawKey key = platform::TakeKey();
        event.Ascii = key.Ascii;
        event.Scan = key.Scan;
        event.Extended = key.Ascii == 0;
    }
    event.Shift = platform::ShiftState();
    if (taken) LastKey = event;
    return taken;
}

KeyEvent WaitKeyEvent() {
    KeyEvent event = LastKey;
    while (!ReadKeyEvent(event)) {
    }
    return event;
}

std::uint8_t ReadChar() {
    // The second half of an extended key is handed out before any waiting. F1 arrives as 0, then
    // 59, so a caller that gets 0 must read once more or take the scan code for a character.
    if (scanPending) {
        scanPending = false;
        return pendingScan;
    }
    while (!platform::KeyWaiting()) {
    }
    platform::RawKey key = platform::TakeKey();
    if (key.Ascii == 0) {
        scanPending = true;
        pendingScan = key.Scan;
    }
    return key.Ascii;
}

}  // namespace ui
