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

// How an edit ended: 0 Enter, 1 Esc, 2 Ctrl-C, 3 Up, 4 Down, 5 Tab, 6 Shift-Tab, 59..68
// F1..F10; -1 while a typed field's text is invalid. One process-wide variable receives the
// end of every edit of the command line and of the worksheet's fields.
using FieldResultCode = std::int16_t;
extern FieldResultCode FieldResult;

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
