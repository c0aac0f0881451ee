// Controls of the scripted backend, for tests: the keys the program will read, and what it
// did with the bell and the cursor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::scripted {

// Thrown when the program asks for a key and the script has none left, so that a test
// that runs out of keys fails at once instead of waiting for ever.
struct ScriptExhausted {};
// Thrown by ExitProgram, so that a test can see the exit code.
struct ProgramExited {
    int Code;
};

// Fresh screen and text output, no keys, no beeps, the cursor shape (6, 7).
void Reset();
void AddKey(RawKey key);
void AddKeys(const std::vector<RawKey>& keys);
// Each character of `text` as an ordinary key (scan code 0).
void TypeText(std::string_view text);
std::size_t KeysLeft();
int BeepCount();
// How many Ctrl-Z and Ctrl-L keys the backend kept to itself, as the terminal backend does
// (it stops the job and repaints); the program never sees them.
int SuspendCount();
int RepaintCount();
// Every cursor shape set since Reset, oldest first.
const std::vector<CursorShape>& CursorHistory();
// Every byte sent with SendToTerminal since Reset, in order.
const std::string& TerminalBytes();

// Whether the screen shows Braille patterns, as a terminal in a UTF-8 locale does; Reset
// makes it false.
void SetShowsBraille(bool shows);

// Named keys for scripts.
constexpr RawKey kEnter{13, 28};
constexpr RawKey kEsc{27, 1};
constexpr RawKey kTab{9, kScanShiftTab};
constexpr RawKey kShiftTab{0, kScanShiftTab};
constexpr RawKey kBackspace{8, 14};
constexpr RawKey kCtrlC{3, 46};
constexpr RawKey kCtrlL{12, 38};
constexpr RawKey kCtrlZ{26, 44};
constexpr RawKey kUp{0, kScanUp};
constexpr RawKey kDown{0, kScanDown};
constexpr RawKey kLeft{0, kScanLeft};
constexpr RawKey kRight{0, kScanRight};
constexpr RawKey kHome{0, kScanHome};
constexpr RawKey kEnd{0, kScanEnd};
constexpr RawKey kPgUp{0, kScanPgUp};
constexpr RawKey kPgDn{0, kScanPgDn};
constexpr RawKey kIns{0, kScanIns};
constexpr RawKey kDel{0, kScanDel};
constexpr RawKey FunctionKey(int n) {
    return RawKey{0, static_cast<std::uint8_t>(kScanF1 + n - 1)};
}

}  // namespace platform::scripted
