// Running the whole program on the scripted backend. A script without the final Esc, Y
// leaves the program waiting for a key it does not have: the run stops there, and the test
// reads the screen exactly as the user would see it at that moment.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/scripted_backend.h"

namespace app_test {

namespace sc = platform::scripted;

// Fresh screen, keys, state and window stack, memory on, and a HOME and XDG_STATE_HOME of
// the test's own (XDG_STATE_HOME is HOME/state), so no run reads another's memory.
void ResetAll();
// ResetAll with the HOME of the run before: a restart on its memory.
void ResetProgram();
// A new empty HOME with XDG_STATE_HOME = HOME/state, in the environment; its path.
std::filesystem::path FreshHome();
// Types `line` and Enter.
void Line(std::string_view line);
// Runs the program until it asks for a key the script lacks. Fails the test if it ends.
void RunUntilKeysRunOut();
// Runs the program to its end and returns the exit code (-1 if it ran out of keys).
int RunToExit();

// Row `row` (1..10) of the main window's interior, trailing blanks dropped.
std::string MainRow(int row);
// Rows `first`, `first` + 1, ... of the main window's interior read `rows`.
void ExpectMainRows(int first, std::initializer_list<const char*> rows);

// Every cell and attribute, the cursor and the text window.
struct ScreenState {
    platform::ScreenBuffer Cells;
    int CursorColumn, CursorRow;
    platform::TextWindow Window;
};
ScreenState CaptureScreen();
// The screen after the script in `keys` has run, from a fresh start.
template <typename Script>
ScreenState ScreenAfter(Script keys) {
    ResetAll();
    keys();
    RunUntilKeysRunOut();
    return CaptureScreen();
}
void ExpectSameScreen(const ScreenState& before, const ScreenState& after);

}  // namespace app_test
