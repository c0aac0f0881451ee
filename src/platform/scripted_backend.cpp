// The device half of the platform for tests: keys come from a script, the bell is counted,
// cursor shapes are recorded. The screen and the bell count are the common half's.
#include "platform/scripted_backend.h"

#include <deque>

#include "platform/key_decoder.h"

namespace platform {

namespace {
std::deque<RawKey> keys;
int beepsBeforeReset = 0;
int suspends = 0;
int repaints = 0;
CursorShape shape{6, 7};
std::vector<CursorShape> history;
bool showsBraille = false;
std::string terminalBytes;

void KeepTerminalBytes(std::string_view bytes) {
    terminalBytes.append(bytes);
}
}  // namespace

namespace scripted {

void Reset() {
    keys.clear();
    beepsBeforeReset = BeepsSounded();
    suspends = 0;
    repaints = 0;
    shape = CursorShape{6, 7};
    history.clear();
    showsBraille = false;
    terminalBytes.clear();
    SetTerminalSender(KeepTerminalBytes);
    ResetTextOutput();
}

void SetShowsBraille(bool shows) {
    showsBraille = shows;
}

void AddKey(RawKey key) {
    keys.push_back(key);
}
void AddKeys(const std::vector<RawKey>& list) {
    keys.insert(keys.end(), list.begin(), list.end());
}
void TypeText(std::string_view text) {
    for (char ch : text) keys.push_back(RawKey{static_cast<std::uint8_t>(ch), 0});
}
std::size_t KeysLeft() {
    return keys.size();
}
int BeepCount() {
    return BeepsSounded() - beepsBeforeReset;
}
int SuspendCount() {
    return suspends;
}
int RepaintCount() {
    return repaints;
}
const std::vector<CursorShape>& CursorHistory() {
    return history;
}
const std::string& TerminalBytes() {
    return terminalBytes;
}

}  // namespace scripted

namespace {
// The backend's own keys at the front of the script, counted and dropped.
void SkipBackendKeys() {
    while (!keys.empty()) {
        BackendKey key = BackendKeyOf(keys.front());
        if (key == BackendKey::None) return;
        ++(key == BackendKey::Suspend ? suspends : repaints);
        keys.pop_front();
    }
}
}  // namespace

bool KeyWaiting() {
    SkipBackendKeys();
    if (keys.empty()) throw scripted::ScriptExhausted{};
    return true;
}

RawKey TakeKey() {
    SkipBackendKeys();
    if (keys.empty()) throw scripted::ScriptExhausted{};
    RawKey key = keys.front();
    keys.pop_front();
    return key;
}

std::uint8_t ShiftState() {
    return 0;
}

void SetCursorShape(std::uint8_t first, std::uint8_t last) {
    shape = CursorShape{first, last};
    history.push_back(shape);
}

CursorShape CurrentCursorShape() {
    return shape;
}

bool ShowsBraille() {
    return showsBraille;
}

bool StartPlatform(std::string&) {
    return true;
}
void StopPlatform() {}
void Present() {}
[[noreturn]] void ExitProgram(int code) {
    throw scripted::ProgramExited{code};
}

}  // namespace platform
