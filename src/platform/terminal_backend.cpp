// Placeholder until the terminal backend lands.
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {
bool KeyWaiting() { return false; }
RawKey TakeKey() { return RawKey{27, 1}; }
std::uint8_t ShiftState() { return 0; }
void SetCursorShape(std::uint8_t, std::uint8_t) {}
CursorShape CurrentCursorShape() { return CursorShape{6, 7}; }
void Beep() {}
bool StartPlatform(std::string& error) {
    error = "no terminal backend yet";
    return false;
}
void StopPlatform() {}
void Present() {}
[[noreturn]] void ExitProgram(int code) { std::exit(code); }
}  // namespace platform
