// The picture: the in-memory screen's rows 1..25 at the terminal's top-left, as many as
// the terminal has (24 show everything the system draws), or a one-line notice while the
// terminal is smaller than that. Only the cells that differ from what the terminal shows
// are sent.
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/narrow_glyph.h"
#include "platform/size_notice.h"
#include "platform/terminal_backend.h"

namespace platform {

namespace {

bool TerminalFits() {
    return Terminal.Rows >= kNeededRows && Terminal.Columns >= kNeededColumns;
}

void ClearTerminal() {
    UseAttribute(kDefaultColours);
    Emit(Terminal.Strings.Clear);
    Terminal.Row = 0;
    Terminal.Column = 0;
}

// The notice of a terminal too small, or the exit question in its place, on its first row.
void ShowSizeNotice() {
    ClearTerminal();
    // Short, so that it fits all but the smallest terminals.
    std::string notice = Terminal.ExitAsked
                             ? std::string(kExitQuestion) + " (Y/N)? "
                             : "Tavelox needs " + std::to_string(kNeededColumns) + " x " +
                                   std::to_string(kNeededRows) + "; this terminal is " +
                                   std::to_string(Terminal.Columns) + " x " +
                                   std::to_string(Terminal.Rows) + ".";
    // One column short of the edge, so that no terminal wraps or scrolls.
    notice.resize(
        std::min(notice.size(), static_cast<std::size_t>(std::max(Terminal.Columns - 1, 0))));
    EmitText(notice);
    Terminal.Column = kUnknown;
    ApplyCursorLook(true);
    Terminal.NoticeShown = true;
}

// What the terminal's line-drawing set has: only the letters its terminfo entry lists. curses'
// own table fills the letters it does not list with guesses, which on some terminals draw a
// different symbol (the board of squares as a newline sign).
std::string_view LineDrawingChars() {
    const TerminalStrings& strings = Terminal.Strings;
    if (strings.LineDrawingOn == nullptr || strings.LineDrawingChars == nullptr) return {};
    return strings.LineDrawingChars;
}

void SelectLineDrawing(int on) {
    if (Terminal.LineDrawing == on) return;
    Emit(on != 0 ? Terminal.Strings.LineDrawingOn : Terminal.Strings.LineDrawingOff);
    Terminal.LineDrawing = on;
}

void EmitGlyph(std::uint8_t code) {
    if (Terminal.Utf8) {
        EmitText(Cp437ToUtf8(std::string_view(reinterpret_cast<const char*>(&code), 1)));
        return;
    }
    NarrowCell cell = NarrowCellOf(code, LineDrawingChars());
    if (cell.LineDrawing) {
        SelectLineDrawing(1);
    } else if (Terminal.Strings.LineDrawingOff != nullptr) {
        SelectLineDrawing(0);
    }
    EmitText(std::string_view(&cell.Char, 1));
}

void DrawCell(int column, int row) {
    int terminalRow = row - 1;
    int terminalColumn = column - 1;
    bool lastCell = terminalRow == Terminal.Rows - 1 && terminalColumn == Terminal.Columns - 1;
    // Writing the bottom-right cell would scroll a terminal that wraps at once.
    if (lastCell && Terminal.Strings.AutoMargin && !Terminal.Strings.WrapGlitch) return;
    std::uint8_t code = CellChar(column, row);
    std::uint8_t attribute = CellAttr(column, row);
    MoveTo(terminalRow, terminalColumn);
    UseAttribute(attribute);
    if (StyleOfAttribute(attribute, Terminal.Depth).Blank) code = ' ';
    EmitGlyph(code);
    // After the last column the cursor waits to wrap; and some terminals show the symbols
    // of codes 1..31 two cells wide. Either way the next cell is reached by an explicit move.
    bool uncertainWidth = Terminal.Utf8 && (code < 32 || code == 127) && code != 0;
    if (terminalColumn + 1 >= Terminal.Columns || uncertainWidth) {
        Terminal.Row = kUnknown;
        Terminal.Column = kUnknown;
    } else {
        Terminal.Column = terminalColumn + 1;
    }
}

void DrawChangedCells() {
    if (!Terminal.ShownValid) ClearTerminal();
    int rows = std::min(kScreenRows, Terminal.Rows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            std::size_t offset = CellOffset(column, row);
            if (Terminal.ShownValid && Terminal.Shown[offset] == ScreenMemory[offset] &&
                Terminal.Shown[offset + 1] == ScreenMemory[offset + 1]) {
                continue;
            }
            DrawCell(column, row);
            Terminal.Shown[offset] = ScreenMemory[offset];
            Terminal.Shown[offset + 1] = ScreenMemory[offset + 1];
        }
    }
    Terminal.ShownValid = true;
    Terminal.NoticeShown = false;
    Terminal.ExitAsked = false;  // the picture is back: nothing is asked on it
    MoveTo(std::min(ScreenCursorRow(), rows) - 1, ScreenCursorColumn() - 1);
    ApplyCursorLook(false);
}

}  // namespace

void ReadTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        Terminal.Rows = size.ws_row;
        Terminal.Columns = size.ws_col;
    } else {
        Terminal.Rows = LINES;
        Terminal.Columns = COLS;
    }
    // curses only needs the size to leave the cursor on the last row at the end; if it
    // cannot follow, the terminal is still given back whole.
    (void)resize_term(Terminal.Rows, Terminal.Columns);
    Terminal.ShownValid = false;
    Terminal.NoticeShown = false;
}

void Present() {
    if (!Terminal.Active) return;
    TakeUpSignalNews();
    if (Terminal.RepaintDue) {
        // A resize, a continue, or Ctrl-L after something else wrote on the terminal: its
        // contents, colours and cursor are not what was sent.
        Terminal.RepaintDue = false;
        ReadTerminalSize();
        Terminal.Attribute = kUnknown;
        Terminal.LineDrawing = kUnknown;
        Terminal.LookApplied = false;
        ArmEmergencyRestore();
    }
    if (TerminalFits()) {
        DrawChangedCells();
    } else if (!Terminal.NoticeShown) {
        ShowSizeNotice();
    }
    if (!FlushOutput()) HangUp();
}

bool PictureHidden() {
    if (TerminalFits() && !Terminal.RepaintDue) return false;
    Present();
    return !TerminalFits();
}

void ShowExitQuestion(bool asked) {
    Terminal.ExitAsked = asked;
    Terminal.NoticeShown = false;
    Present();
}

}  // namespace platform
