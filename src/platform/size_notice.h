// Keys while the terminal is too small to show the screen and a one-line notice stands in
// its place. No key may act unseen there: each one beeps and changes nothing, except the
// backend's own Ctrl-Z and Ctrl-L, and Esc, which asks the exit question on the notice's row.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace platform {

// The question asked before the program ends, without its " (Y/N)? ".
inline constexpr std::string_view kExitQuestion = "Exit from Tavelox";

enum class NoticeKeyAction {
    kRefuse,      // beep; nothing else
    kAskExit,     // show the exit question in place of the notice
    kExit,        // the question was answered yes
    kShowNotice,  // the question was answered no: the notice again
};

// What `key` (not Ctrl-Z or Ctrl-L, which the backend acts on first) does while the notice
// shows, or while the exit question stands in its place (`exitAsked`): there Y and N answer
// it in either case and every other key is refused.
NoticeKeyAction NoticeKeyActionOf(RawKey key, bool exitAsked);

// The application's last word before the backend ends the program on a yes to that question,
// from whatever screen was open: it saves what it keeps. Null (the start) for nothing.
void SetExitHook(void (*hook)());
// Runs the hook, if one is set.
void RunExitHook();

}  // namespace platform
