// The one seam between the calculator and the machine it runs on.
//
// Everything above this header sees a PC-style text screen: 25 rows of 80 cells held in
// memory, a text window with a cursor and colours, a keyboard that delivers keys as
// character code plus scan code, a cursor whose shape is given in scan lines, and a bell.
// Two backends implement the device half of the contract (keyboard, cursor shape, bell,
// start and stop): terminal_backend.cpp shows the screen on a real terminal through
// ncursesw, scripted_backend.cpp feeds keys from a test script. The screen memory and the
// windowed text output (screen.cpp) are common to both.
//
// Coordinates are 1-based. Screen coordinates count from the top-left cell of the screen;
// window coordinates from the top-left cell of the text window in force.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- Screen memory ------------------------------------------------------------------------

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;
constexpr std::size_t kScreenBytes = kScreenColumns * kScreenRows * 2;

// Row by row from the top left, two bytes a cell: the code page 437 character, then the
// attribute (foreground in bits 0..3, background in bits 4..6, blink in bit 7).
using ScreenBuffer = std::array<std::uint8_t, kScreenBytes>;
extern ScreenBuffer ScreenMemory;

// Byte offset of the character byte of the cell at screen column `column`, row `row`.
constexpr std::size_t CellOffset(int column, int row) {
    return static_cast<std::size_t>(((row - 1) * kScreenColumns + (column - 1)) * 2);
}
std::uint8_t CellChar(int column, int row);
std::uint8_t CellAttr(int column, int row);
// The 80 character bytes of screen row `row`, as stored (code page 437).
std::string ScreenRowBytes(int row);

// ---- Dot cells ------------------------------------------------------------------------------

// A cell may show one of the 256 Braille patterns (U+2800 plus its eight dot bits) instead
// of its character, where the terminal shows Unicode: a picture then has 2 x 4 dots a cell.
// The character byte keeps what is shown everywhere else. Writing a character into the cell
// or clearing a window over it ends the pattern; a screen that draws patterns clears them
// all before it goes.
constexpr std::size_t kScreenCells = kScreenColumns * kScreenRows;
// Whether this screen shows Braille patterns (a terminal in a UTF-8 locale).
bool ShowsBraille();
// The cell at screen column `column`, row `row` shows the pattern `dots` (bit 0 dot 1, ...
// bit 7 dot 8, as Unicode numbers them).
void SetBrailleCell(int column, int row, std::uint8_t dots);
// The pattern of the cell, or -1 when it shows its character.
int BrailleCellDots(int column, int row);
void ClearBrailleCells();

// ---- Windowed text output -------------------------------------------------------------------

struct TextWindow {
    int Left, Top, Right, Bottom;  // screen coordinates, inclusive
};

// Makes (left, top)..(right, bottom) the text window and puts the cursor at its top-left.
// A window that does not lie on the screen with at least one cell is ignored.
void SetTextWindow(int left, int top, int right, int bottom);
TextWindow CurrentTextWindow();

// Moves the cursor to column x, row y of the window; a place outside the window is ignored.
void GotoXY(int x, int y);
int WhereX();  // cursor column within the window
int WhereY();  // cursor row within the window
int ScreenCursorColumn();
int ScreenCursorRow();

// Every cell of the window becomes a blank in the current colours; the cursor goes to (1, 1).
void ClearWindow();

// Writes one character at the cursor in the current colours and moves the cursor on. Writing
// in the window's last column moves the cursor to column 1 of the next row, and past the
// window's last row the window scrolls up by one row. The bell (7) sounds Beep instead of
// being shown; carriage return (13) and line feed (10) move the cursor as on a terminal.
void WriteChar(std::uint8_t ch);
void WriteText(std::string_view text);
// The line end: column 1 of the next row, scrolling the window at its bottom.
void WriteLineEnd();

// While a transcript is set (not null), the three writes above append to its text instead of
// the screen, with no wrapping and without moving the cursor: characters as they are, the
// line end and the line feed as '\n'; the bell still rings but leaves nothing in the text.
// The batch run reads the program's output this way, with no screen work per line. Null
// ends it.
struct Transcript {
    std::string Text;
    // Where MarkReport was called, as offsets into Text.
    std::vector<std::size_t> Reports;
};
void SetTranscript(Transcript* transcript);
// Notes, in a transcript, that the row just ended (or, when text follows its line end, the
// row being written) is a failure's report; the batch run sends such rows to standard error.
// Without a transcript it does nothing: the screen shows a report like any other text.
void MarkReport();
// The same record as a transcript, but the screen is written as well: the main loop keeps
// what a line showed this way. Null ends it; either call replaces the other.
void SetOutputCopy(Transcript* copy);

// Colours: 0..15 for the foreground; a background is kept modulo 8.
void SetForeground(int colour);
void SetBackground(int colour);
std::uint8_t TextAttribute();
void SetTextAttribute(std::uint8_t attribute);

// Back to the state of a machine just switched on: every cell a blank, light grey on black,
// the whole screen the window, the cursor at (1, 1).
void ResetTextOutput();

// ---- Cursor shape -------------------------------------------------------------------------

// The text cursor as first and last scan line. A first line with bit 5 set (48 and above)
// hides the cursor; (6, 7) is the underline and (4, 7) the insert-mode block.
struct CursorShape {
    std::uint8_t First, Last;
};
void SetCursorShape(std::uint8_t first, std::uint8_t last);
CursorShape CurrentCursorShape();

// ---- Keyboard -----------------------------------------------------------------------------

// One key as the PC keyboard reports it: the character code (0 for an extended key) and the
// scan code that identifies extended keys.
struct RawKey {
    std::uint8_t Ascii;
    std::uint8_t Scan;
};

// Scan codes of the keys the system acts on.
constexpr std::uint8_t kScanShiftTab = 15;  // also reported with Tab (Ascii 9)
constexpr std::uint8_t kScanF1 = 59;        // F1..F10 are 59..68
constexpr std::uint8_t kScanF10 = 68;
constexpr std::uint8_t kScanHome = 71;
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanPgUp = 73;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanEnd = 79;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanPgDn = 81;
constexpr std::uint8_t kScanIns = 82;
constexpr std::uint8_t kScanDel = 83;

// Whether a key is waiting, without taking it. Every caller asks in a loop until a key is
// there, so a backend with no key at hand first shows the screen and then sleeps until
// input arrives rather than answering false to a spinning loop. Ctrl-Z and Ctrl-L never
// reach the caller: the backend acts on them itself in their turn (key_decoder.h,
// BackendKeyOf), stopping the job or painting the screen again.
bool KeyWaiting();
// Takes the waiting key (waiting for one if there is none).
RawKey TakeKey();
// The keyboard shift-state byte; this platform has none to report and gives 0.
std::uint8_t ShiftState();

// ---- Sound --------------------------------------------------------------------------------

// The one sound of the system: the bell, for every refused key and failed operation. It is
// counted, and then sounded on the device's bell.
void Beep();
// How many times Beep has sounded since the process started.
int BeepsSounded();
// The device's bell, handed over by the terminal half while it holds the terminal (null
// takes it back). The device halves are built on this common half, so it reaches them only
// through what they hand over; until then the bell is only counted.
void SetDeviceBell(void (*soundBell)());

// ---- Bytes for the terminal itself --------------------------------------------------------

// Sends `bytes` to the terminal at once, outside the picture (a control sequence that draws
// nothing, such as the clipboard's), through the device's sender. Without one (no terminal,
// a batch run) they go nowhere.
void SendToTerminal(std::string_view bytes);
// The device's sender, handed over by the terminal half while it holds the terminal and by
// the scripted backend, which keeps the bytes for tests (null takes it back).
void SetTerminalSender(void (*send)(std::string_view bytes));

// ---- Process ------------------------------------------------------------------------------

// Takes over the terminal (or the test script). On failure `error` holds a one-line reason.
bool StartPlatform(std::string& error);
// Gives the terminal back as it was found. Safe to call more than once.
void StopPlatform();
// Shows the screen as it stands now; backends also do this before they wait for a key.
void Present();
// Ends the process with `code` after StopPlatform.
[[noreturn]] void ExitProgram(int code);

}  // namespace platform
