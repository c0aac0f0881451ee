// Keys as the system sees them, and the codes that tell how an edit ended.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ui {

struct KeyEvent {
    std::uint8_t Ascii = 0;  // 0 for an extended key
    bool Extended = false;   // a key was read and its Ascii is 0
    std::uint8_t Scan = 0;   // identifies extended keys
    std::uint8_t Shift = 0;  // shift-state byte; read by nothing
};

// The characters of the keys that screens act on by their character.
constexpr std::uint8_t kAsciiTab = 9;
constexpr std::uint8_t kAsciiEnter = 13;
constexpr std::uint8_t kAsciiEsc = 27;

// How an edit ended. Enter and the keys that move on keep the edited text; Esc and Ctrl-C
// discard it. A function key ends an edit with its own scan code, so F1..F10 are 59..68.
enum class FieldResult : std::int16_t {
    kInvalid = -1,  // a typed field's text is no valid number; the field reopens the edit
    kEnter = 0,
    kEsc = 1,
    kCtrlC = 2,
    kUp = 3,
    kDown = 4,
    kTab = 5,
    kShiftTab = 6,
    kF1 = 59,
    kF2 = 60,
    kF3 = 61,
    kF4 = 62,
    kF5 = 63,
    kF6 = 64,
    kF7 = 65,
    kF8 = 66,
    kF9 = 67,
    kF10 = 68,
};

// Whether an edit that ended so threw its text away (Esc, Ctrl-C).
constexpr bool Discarded(FieldResult result) {
    return result == FieldResult::kEsc || result == FieldResult::kCtrlC;
}
// Whether an edit ended with one of F1..F10.
constexpr bool IsFunctionKey(FieldResult result) {
    return result >= FieldResult::kF1 && result <= FieldResult::kF10;
}
// The end an edit takes from the extended key `scan`: the function key's own result for
// F1..F10, kInvalid for every other key.
FieldResult FunctionKeyResult(std::uint8_t scan);

// The one process-wide variable that receives the end of every edit of the command line and
// of the worksheets' fields.
extern FieldResult LastFieldResult;

// A set of character codes.
using CharSet = std::bitset<256>;
CharSet MakeCharSet(std::string_view members);

// The key read last by ReadKeyEvent.
extern KeyEvent LastKey;

// Returns at once: true when a key was waiting and has been taken into `event`. Callers
// that wait for a key call it in a loop until it is true.
bool ReadKeyEvent(KeyEvent& event);
// The loop every caller writes: polls ReadKeyEvent until it reports a key.
KeyEvent WaitKeyEvent();
// A blocking read of one character; an extended key arrives as 0 and then its scan code.
std::uint8_t ReadChar();

}  // namespace ui
