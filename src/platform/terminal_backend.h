// Shared state of the terminal backend (the terminal_*.cpp files, the only ones that see
// curses).
//
// curses starts and ends the terminal session (newterm reports an unknown terminal instead
// of exiting, and endwin gives the modes back), and its terminfo layer supplies every
// control string. The picture itself is drawn here: the in-memory screen is compared with
// a copy of what the terminal shows and only changed cells are sent, and the terminal is
// left in whatever colours it last drew. (curses' own refresh puts the terminal back to
// plain colours after every update, which costs some 30 bytes for each character typed
// into a coloured window.)
//
// Terminal rows and columns are 0-based here; screen rows and columns 1-based as everywhere.
#pragma once

#include <termios.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cell_style.h"
#include "platform/cursor_look.h"
#include "platform/platform.h"

namespace platform {

// The smallest terminal that shows the system's screens: nothing is drawn on row 25 in
// ordinary use, so 24 rows are enough.
constexpr int kNeededColumns = kScreenColumns;
constexpr int kNeededRows = kScreenRows - 1;

// The terminal's control strings (nullptr where it has none).
struct TerminalStrings {
    const char* MoveCursor;  // cup
    const char* Clear;
    const char* PlainVideo;    // sgr0
    const char* PlainColours;  // op
    const char* SetForeground;
    const char* SetBackground;
    const char* Bold;
    const char* Blink;
    const char* Reverse;
    const char* LineDrawingOn;     // smacs
    const char* LineDrawingOff;    // rmacs
    const char* LineDrawingChars;  // acsc: the line-drawing letters it has, each with its char
    const char* CursorHidden;
    const char* CursorNormal;
    const char* CursorVeryVisible;
    const char* CursorStyle;  // Ss, with the style as parameter
    const char* Bell;
    const char* EnterFullScreen;  // smcup
    const char* LeaveFullScreen;  // rmcup
    const char* KeypadOff;        // rmkx
    bool AutoMargin;
    bool WrapGlitch;  // xenl: the last column can be written without scrolling
};

// What the terminal shows and in which state it was left, as far as known.
constexpr int kUnknown = -1;
constexpr int kDefaultColours = 256;  // the terminal's own colours (outside the picture)

struct TerminalState {
    void* Screen = nullptr;  // the curses SCREEN
    bool Active = false;
    bool Utf8 = true;
    ColourDepth Depth = ColourDepth::None;
    TerminalStrings Strings{};
    termios Original{};      // the terminal's modes as found
    termios ProgramModes{};  // the modes the program reads keys in
    int Rows = 0;
    int Columns = 0;
    ScreenBuffer Shown{};      // what the terminal shows, when ShownValid
    bool ShownValid = false;   // false: clear the terminal and draw every cell
    bool RepaintDue = false;   // the terminal may show anything: find out its size, forget
                               // its colours and cursor, and draw every cell
    bool NoticeShown = false;  // the one-line notice of a terminal too small, or in its place
    bool ExitAsked = false;    // the exit question (Esc at the notice)
    CursorShape Shape{6, 7};
    bool LookApplied = false;  // false: the cursor look is sent again
    CursorLook AppliedLook = CursorLook::Underline;
    bool StyleChanged = false;  // the cursor style was set and is to be reset at the end
    std::string Out;            // control strings and text not yet written
    int Row = kUnknown;         // the terminal cursor
    int Column = kUnknown;
    int Attribute = kUnknown;    // the attribute byte the terminal draws in, or kDefaultColours
    int LineDrawing = kUnknown;  // 0 or 1: the line-drawing set is selected
};
extern TerminalState Terminal;

// terminal_output.cpp: control strings and text into Terminal.Out, and out to the terminal.
bool LoadTerminalStrings(std::string& error);
// Appends a control string (its padding removed) to `out`, or to Terminal.Out.
void EmitTo(std::string& out, const char* controlString);
void Emit(const char* controlString);
void EmitText(std::string_view text);
void MoveTo(int row, int column);
// Writes Terminal.Out to the terminal; false when the terminal is gone.
bool FlushOutput();

// terminal_colours.cpp: the colour depth, and switching the terminal to an attribute.
ColourDepth DepthOfTerminal();
void UseAttribute(int attribute);

// terminal_screen.cpp: the terminal's size, and re-reading it after a resize.
void ReadTerminalSize();
// Whether the terminal is too small for the picture, so that the notice stands in its place;
// a resize not yet taken up is taken up first.
bool PictureHidden();
// Shows the exit question in the notice's place (`asked`), or the notice again.
void ShowExitQuestion(bool asked);

// terminal_cursor.cpp: the look of Terminal.Shape, sent when it changed; the bytes that put
// the terminal's own cursor back (visible, default style).
void ApplyCursorLook(bool hidden);
void ResetCursorStyle();
std::string CursorRestoreBytes();

// terminal_signals.cpp: the handlers that give the terminal back on every way out, and the
// wake-up of the key wait on a stop, a continue or a resize.
bool InstallSignalHandlers(std::string& error);
// Prepares the bytes that undo the session (again after a resize) and arms the handlers.
void ArmEmergencyRestore();
// Sends the prepared bytes and puts the modes found at the start back, once for each
// ArmEmergencyRestore; safe inside a signal handler.
void GiveTerminalBack();
void RemoveSignalHandlers();
// False when whoever started the program ignored SIGTSTP: it is not to be stopped then.
bool JobStopsAllowed();
int WakeUpFd();
// What the handlers noted since the last call: a stop asked for, a continue, a resize.
struct SignalNews {
    bool Stop;
    bool Continued;
    bool Resized;
};
SignalNews TakeSignalNews();

// terminal_job_control.cpp: the stop of Ctrl-Z and of SIGTSTP.
enum class StopCause {
    SuspendKey,  // Ctrl-Z: the whole process group stops, as the terminal's character does
    Signal,      // a SIGTSTP sent to the program
};
// Stops the job: the terminal given back, the stop as SIGTSTP's own, and after the continue
// the terminal taken again with a repaint due.
void StopJob(StopCause cause);
// Acts on the news of the signal handlers; Present calls it before it draws.
void TakeUpSignalNews();

// terminal_keyboard.cpp: the key decoder with the terminal's key strings.
void SetUpKeyboard();
// The terminal is gone: give back what can be given back and end as a hang-up does.
[[noreturn]] void HangUp();

}  // namespace platform
