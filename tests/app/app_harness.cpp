/*
 * Runs the whole program inside a test on the scripted backend: state is reset, keys are queued,
 * the program runs on them, and the screen is read back. StartProgram is left by an exception, and
 * the two run functions take opposite ones as the expected end and record the other as a failure.
 * Everything they act on is global, so a test resets before it queues keys, as the reset drops the
 * script, and reads the screen before the next reset clears it.
 */
#include "app_harness.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_loop.h"
#include "app/memory.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace app_test {

namespace {

// One temporary folder per test program, removed when it ends; each reset gets a fresh
// folder below it.
// The path is never destroyed: the exit handler that removes the folder runs after the
// destructors of function statics constructed later, and must not read a destroyed object.
const std::filesystem::path& TemporaryRoot() {
    static const std::filesystem::path* const root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tvx-app-XXXXXX").string();
        // mkdtemp writes the generated name over the X's, so the pattern is a writable string and
        // afterwards holds the real path.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        auto* path = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            // The error_code form does not throw; an exception leaving an exit handler would end
            // the process through std::terminate.
            std::filesystem::remove_all(*root, ignored);
        });
        return path;
    }();
    return *root;
}

}  // namespace

std::filesystem::path FreshHome() {
    static int runs = 0;
    std::filesystem::path home = TemporaryRoot() / std::to_string(++runs);
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    return home;
}

void ResetProgram() {
    sc::Reset();
    state::InitCalcState();
    ui::ResetWindows();
    app::EnableMemory();
}

void ResetAll() {
    ResetProgram();
    FreshHome();
}

void Line(std::string_view line) {
    sc::TypeText(line);
    sc::AddKey(sc::kEnter);
}

void RunUntilKeysRunOut() {
    try {
        app::StartProgram();
    } catch (const sc::ScriptExhausted&) {
        return;
    } catch (const sc::ProgramExited& exit) {
        ADD_FAILURE() << "the program ended with code " << exit.Code;
    }
}

int RunToExit() {
    try {
        app::StartProgram();
    } catch (const sc::ProgramExited& exit) {
        return exit.Code;
    } catch (const sc::ScriptExhausted&) {
        ADD_FAILURE() << "the program ran out of keys\n" << testing_support::Dump();
    }
    return -1;
}

std::string MainRow(int row) {
    std::string text = testing_support::RowSpan(5 + row, 6, 74);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void ExpectMainRows(int first, std::initializer_list<const char*> rows) {
    int row = first;
    for (const char* text : rows) {
        EXPECT_EQ(MainRow(row), text) << "main window row " << row << "\n"
                                      << testing_support::Dump();
        ++row;
    }
}

ScreenState CaptureScreen() {
    return ScreenState{platform::ScreenMemory, platform::ScreenCursorColumn(),
                       platform::ScreenCursorRow(), platform::CurrentTextWindow()};
}

void ExpectSameScreen(const ScreenState& before, const ScreenState& after) {
    // The dump shows the screen of this moment, so it explains a mismatch only when `after` is the
    // latest capture.
    EXPECT_TRUE(before.Cells == after.Cells) << "screen now:\n" << testing_support::Dump();
    EXPECT_EQ(before.CursorColumn, after.CursorColumn);
    EXPECT_EQ(before.CursorRow, after.CursorRow);
    EXPECT_EQ(before.Window.Left, after.Window.Left);
    EXPECT_EQ(before.Window.Top, after.Window.Top);
    EXPECT_EQ(before.Window.Right, after.Window.Right);
    EXPECT_EQ(before.Window.Bottom, after.Window.Bottom);
}

}  // namespace app_test
