// Screen memory and the windowed text output on it. The cursor is kept in screen
// coordinates; the window-relative reads subtract the window's origin. A transcript, when
// set, takes the output in place of the screen.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace platform {

// Starts as zero bytes, not blanks: until ResetTextOutput or other output fills it, a cell holds
// character 0 in attribute 0.
ScreenBuffer ScreenMemory{};

namespace {

// 0 for a cell that shows its character, 0x100 + the dots for a pattern.
std::array<std::uint16_t, kScreenCells> brailleCells{};
// False guarantees that every entry of brailleCells is 0, so writes can skip the array. True
// promises nothing: overwriting the last pattern does not lower it, only ClearBrailleCells does.
bool anyBraille = false;

std::size_t CellIndex(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1));
}

// The cursor always lies inside this window: each function that changes either one keeps it so.
// WriteChar relies on that and indexes screen memory without a bounds check.
TextWindow window{1, 1, kScreenColumns, kScreenRows};
int cursorColumn = 1;
int cursorRow = 1;
std::uint8_t attribute = 0x07;
Transcript* transcript = nullptr;
bool mirrored = false;  // the screen is written as well as the transcript
int beepsSounded = 0;
void (*deviceBell)() = nullptr;
void (*terminalSender)(std::string_view) = nullptr;

// Rows are copied from the top down, so each is read before the next step overwrites it. Only the
// window's columns move. A window one row high skips the copying and just blanks its row, in the
// current colours rather than those of the text that left.
void ScrollWindowUp() {
    for (int row = window.Top; row < window.Bottom; ++row) {
        std::memmove(&ScreenMemory[CellOffset(window.Left, row)],
                     &ScreenMemory[CellOffset(window.Left, row + 1)],
                     static_cast<std::size_t>(window.Right - window.Left + 1) * 2);
    }
    for (int column = window.Left; column <= window.Right; ++column) {
        ScreenMemory[CellOffset(column, window.Bottom)] = ' ';
        ScreenMemory[CellOffset(column, window.Bottom) + 1] = attribute;
    }
}

// One row down, scrolling the window at its bottom; the column stays.
void LineFeed() {
    if (cursorRow < window.Bottom) {
        ++cursorRow;
    } else {
        ScrollWindowUp();
    }
}

void NextRow() {
    cursorColumn = window.Left;
    LineFeed();
}

}  // namespace

void SetBrailleCell(int column, int row, std::uint8_t dots) {
    if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
    // Bit 8 tells a pattern without dots from no pattern at all: dots 0 is stored as 0x100 and
    // reads back as 0, while a stored 0 reads back as -1.
    brailleCells[CellIndex(column, row)] = static_cast<std::uint16_t>(0x100 | dots);
    anyBraille = true;
}

int BrailleCellDots(int column, int row) {
    if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return -1;
    std::uint16_t cell = brailleCells[CellIndex(column, row)];
    return cell == 0 ? -1 : cell & 0xFF;
}

void ClearBrailleCells() {
    if (anyBraille) brailleCells.fill(0);
    anyBraille = false;
}

std::uint8_t CellChar(int column, int row) {
    // No range check here or in CellAttr: the caller must keep to columns 1..80 and rows 1..25.
    return ScreenMemory[CellOffset(column, row)];
}
std::uint8_t CellAttr(int column, int row) {
    return ScreenMemory[CellOffset(column, row) + 1];
}

std::string ScreenRowBytes(int row) {
    std::string text(kScreenColumns, ' ');
    for (int column = 1; column <= kScreenColumns; ++column) {
        text[static_cast<std::size_t>(column - 1)] = static_cast<char>(CellChar(column, row));
    }
    return text;
}

void SetTextWindow(int left, int top, int right, int bottom) {
    if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
        top > bottom) {
        return;
    }
    // Reached only with valid bounds; a refused window leaves the old window and the cursor as
    // they were.
    window = TextWindow{left, top, right, bottom};
    cursorColumn = left;
    cursorRow = top;
}

TextWindow CurrentTextWindow() {
    return window;
}

void GotoXY(int x, int y) {
    int column = window.Left + x - 1;
    int row = window.Top + y - 1;
    // The lower bounds are tested on x and y, the upper ones on screen coordinates. In a window
    // with Left 11 and Right 20, x = 10 gives column 20 and is taken, x = 11 gives 21 and is
    // ignored.
    if (x < 1 || y < 1 || column > window.Right || row > window.Bottom) return;
    cursorColumn = column;
    cursorRow = row;
}

int WhereX() {
    return cursorColumn - window.Left + 1;
}
int WhereY() {
    return cursorRow - window.Top + 1;
}
int ScreenCursorColumn() {
    return cursorColumn;
}
int ScreenCursorRow() {
    return cursorRow;
}

void ClearWindow() {
    for (int row = window.Top; row <= window.Bottom; ++row) {
        for (int column = window.Left; column <= window.Right; ++column) {
            ScreenMemory[CellOffset(column, row)] = ' ';
            ScreenMemory[CellOffset(column, row) + 1] = attribute;
            if (anyBraille) brailleCells[CellIndex(column, row)] = 0;
        }
    }
    cursorColumn = window.Left;
    cursorRow = window.Top;
}

void WriteChar(std::uint8_t ch) {
    if (transcript != nullptr) {
        switch (ch) {
            case 7:
                // Returning here even when the screen is mirrored keeps the second switch from
                // ringing the same bell again.
                Beep();
                return;
            case 10:
                transcript->Text.push_back('\n');
                break;
            case 13:
                break;
            default:
                transcript->Text.push_back(static_cast<char>(ch));
                break;
        }
        // When mirrored, the character goes on to the screen, where a carriage return, which left
        // nothing in the text, still moves the cursor.
        if (!mirrored) return;
    }
    switch (ch) {
        case 7:
            Beep();
            return;
        case 10:
            LineFeed();
            return;
        case 13:
            cursorColumn = window.Left;
            return;
        default:
            break;
    }
    ScreenMemory[CellOffset(cursorColumn, cursorRow)] = ch;
    ScreenMemory[CellOffset(cursorColumn, cursorRow) + 1] = attribute;
    if (anyBraille) brailleCells[CellIndex(cursorColumn, cursorRow)] = 0;
    // The wrap comes with the write into the last column, not with the character after it, so
    // filling the window's bottom right cell scrolls at once.
    if (cursorColumn < window.Right) {
        ++cursorColumn;
    } else {
        NextRow();
    }
}

void WriteText(std::string_view text) {
    // The bell and the carriage return are the characters a transcript does not take as
    // they are.
    if (transcript != nullptr && !mirrored &&
        std::none_of(text.begin(), text.end(), [](char ch) { return ch == '\a' || ch == '\r'; })) {
        // A line feed may be appended as it is, since WriteChar would also record it as '\n'. Text
        // with a bell or carriage return, and all mirrored text, takes the loop below so that each
        // character gets its own handling.
        transcript->Text.append(text);
        return;
    }
    for (char ch : text) WriteChar(static_cast<std::uint8_t>(ch));
}

void WriteLineEnd() {
    if (transcript != nullptr) {
        transcript->Text.push_back('\n');
        if (!mirrored) return;
    }
    NextRow();
}

void SetTranscript(Transcript* sink) {
    transcript = sink;
    mirrored = false;
}

void SetOutputCopy(Transcript* sink) {
    transcript = sink;
    mirrored = sink != nullptr;
}

void MarkReport() {
    // The offset is the text's length at this moment: after "ab\n" it is 3, just past the line
    // end.
    if (transcript != nullptr) transcript->Reports.push_back(transcript->Text.size());
}

void Beep() {
    // The count never goes back to zero; scripted::Reset takes a baseline from it instead.
    ++beepsSounded;
    if (deviceBell != nullptr) deviceBell();
}

int BeepsSounded() {
    return beepsSounded;
}

void SetDeviceBell(void (*soundBell)()) {
    deviceBell = soundBell;
}

void SendToTerminal(std::string_view bytes) {
    if (terminalSender != nullptr) terminalSender(bytes);
}

void SetTerminalSender(void (*send)(std::string_view bytes)) {
    terminalSender = send;
}

void SetForeground(int colour) {
    // The mask 0xF0 keeps background and blink. A colour above 15 loses its high bits: 20 becomes
    // 4.
    attribute = static_cast<std::uint8_t>((attribute & 0xF0) | (colour & 0x0F));
}

void SetBackground(int colour) {
    // The mask 0x8F keeps blink and foreground. With attribute 0x07, colour 9 is cut to 1 and
    // gives 0x17.
    attribute = static_cast<std::uint8_t>((attribute & 0x8F) | ((colour & 0x07) << 4));
}

std::uint8_t TextAttribute() {
    return attribute;
}
void SetTextAttribute(std::uint8_t value) {
    attribute = value;
}

void ResetTextOutput() {
    // Attribute and window must be set before ClearWindow, which fills with the one, covers the
    // other and puts the cursor at its top left. The transcript, the bell count and the device's
    // hooks are left alone.
    attribute = 0x07;
    window = TextWindow{1, 1, kScreenColumns, kScreenRows};
    ClearWindow();
    ClearBrailleCells();
}

}  // namespace platform
