// A small program on the terminal backend for the end-to-end tests and the terminal probe:
// a known picture with colours and box characters, a prompt that echoes typed characters,
// and a status row that shows the code of every key.
//
// Keys with a job: Ctrl-X exits (status 0), Ctrl-P opens and closes a pop-up window, Ctrl-T
// stops and restarts showing the keys (so that the probe sees only the echo), Ins
// switches between the underline and the block cursor, Ctrl-O hides and shows the cursor,
// Ctrl-G beeps, Ctrl-K crashes (SIGSEGV), Enter starts a new prompt line, Backspace
// removes the last character. Every other printable character is echoed at the prompt.
#include <csignal>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/cp437.h"
#include "platform/platform.h"

namespace {

using platform::RawKey;

// The main window's interior: screen columns 6..74, rows 4..11.
constexpr platform::TextWindow kMain{6, 4, 74, 11};
constexpr std::uint8_t kMainColours = 0x1E;  // yellow on blue

int keyCount = 0;
std::deque<std::string> history;
bool blockCursor = false;
bool cursorHidden = false;
bool showKeys = true;

struct SavedScreen {
    platform::ScreenBuffer Cells;
    platform::TextWindow Window;
    int Column, Row;
    std::uint8_t Attribute;
};
bool popupOpen = false;
SavedScreen underPopup;

// Writes `text` (code page 437) straight into the screen at screen column `column`, row
// `row` in `attribute`; the text output's window, cursor and colours stay as they are.
void WriteAtScreen(int column, int row, std::uint8_t attribute, const std::string& text) {
    for (std::size_t i = 0; i < text.size() && column + static_cast<int>(i) <= 80; ++i) {
        std::size_t offset = platform::CellOffset(column + static_cast<int>(i), row);
        platform::ScreenMemory[offset] = static_cast<std::uint8_t>(text[i]);
        platform::ScreenMemory[offset + 1] = attribute;
    }
}

void DrawBox(int left, int top, int right, int bottom, std::uint8_t attribute, bool doubled) {
    std::string line = platform::Utf8ToCp437(doubled ? "═" : "─");
    std::string side = platform::Utf8ToCp437(doubled ? "║" : "│");
    std::string corners = platform::Utf8ToCp437(doubled ? "╔╗╚╝" : "┌┐└┘");
    std::string middle(static_cast<std::size_t>(right - left - 1), line[0]);
    WriteAtScreen(left, top, attribute, corners.substr(0, 1) + middle + corners.substr(1, 1));
    WriteAtScreen(left, bottom, attribute, corners.substr(2, 1) + middle + corners.substr(3, 1));
    std::string blanks(static_cast<std::size_t>(right - left - 1), ' ');
    for (int row = top + 1; row < bottom; ++row) {
        WriteAtScreen(left, row, attribute, side + blanks + side);
    }
}

void ShowCursorState() {
    const char* shape = cursorHidden ? "hidden   " : blockCursor ? "block    " : "underline";
    WriteAtScreen(3, 21, 0x07, std::string("Cursor: ") + shape);
}

void ApplyCursor() {
    if (cursorHidden) {
        platform::SetCursorShape(48, 7);
    } else if (blockCursor) {
        platform::SetCursorShape(4, 7);
    } else {
        platform::SetCursorShape(6, 7);
    }
    ShowCursorState();
}

void ShowKey(RawKey key) {
    if (!showKeys) return;
    ++keyCount;
    std::string code = std::to_string(key.Ascii) + "/" + std::to_string(key.Scan);
    history.push_back(code);
    if (history.size() > 8) history.pop_front();
    std::string status = "Keys: " + std::to_string(keyCount) + "  Last: Ascii " +
                         std::to_string(key.Ascii) + " Scan " + std::to_string(key.Scan);
    status.resize(60, ' ');
    WriteAtScreen(3, 20, 0x07, status);
    std::string line = "History:";
    for (const auto& entry : history) line += " " + entry;
    line.resize(76, ' ');
    WriteAtScreen(3, 22, 0x07, line);
}

void Prompt() {
    platform::WriteText("0>");
}

void DrawPicture() {
    platform::ResetTextOutput();
    WriteAtScreen(1, 1, 0x07, "Tavelox terminal demo");
    DrawBox(5, 3, 75, 12, kMainColours, false);
    DrawBox(5, 14, 40, 16, 0x4F, true);
    WriteAtScreen(7, 15, 0x4F, platform::Utf8ToCp437("π √ Σ \x10 \x11 ░▒▓█ é ü ½"));
    std::string digits = "0123456789ABCDEF";
    for (int colour = 0; colour < 16; ++colour) {
        WriteAtScreen(3 + colour, 18, static_cast<std::uint8_t>(colour),
                      digits.substr(static_cast<std::size_t>(colour), 1));
        WriteAtScreen(22 + colour, 18, static_cast<std::uint8_t>(((colour % 8) << 4) | 0x0F), "#");
    }
    WriteAtScreen(1, 25, 0x70, "Row 25 marker");
    ShowCursorState();
    platform::SetTextWindow(kMain.Left, kMain.Top, kMain.Right, kMain.Bottom);
    platform::SetTextAttribute(kMainColours);
    Prompt();
}

void TogglePopup() {
    if (popupOpen) {
        platform::ScreenMemory = underPopup.Cells;
        platform::SetTextWindow(underPopup.Window.Left, underPopup.Window.Top,
                                underPopup.Window.Right, underPopup.Window.Bottom);
        platform::GotoXY(underPopup.Column, underPopup.Row);
        platform::SetTextAttribute(underPopup.Attribute);
        popupOpen = false;
        return;
    }
    underPopup = SavedScreen{platform::ScreenMemory, platform::CurrentTextWindow(),
                             platform::WhereX(), platform::WhereY(), platform::TextAttribute()};
    DrawBox(20, 6, 60, 10, 0x3F, true);
    WriteAtScreen(30, 8, 0x3F, "Pop-up window");
    popupOpen = true;
}

void Act(RawKey key) {
    switch (key.Ascii) {
        case 24:
            platform::ExitProgram(0);
        case 16:
            TogglePopup();
            return;
        case 20:
            showKeys = !showKeys;
            return;
        case 15:
            cursorHidden = !cursorHidden;
            ApplyCursor();
            return;
        case 7:
            platform::Beep();
            return;
        case 11:
            std::raise(SIGSEGV);
            return;
        case 13:
            platform::WriteLineEnd();
            Prompt();
            return;
        case 8:
            if (platform::WhereX() > 3) {
                platform::GotoXY(platform::WhereX() - 1, platform::WhereY());
                platform::WriteChar(' ');
                platform::GotoXY(platform::WhereX() - 1, platform::WhereY());
            }
            return;
        default:
            break;
    }
    if (key.Ascii == 0 && key.Scan == platform::kScanIns) {
        blockCursor = !blockCursor;
        ApplyCursor();
    } else if (key.Ascii >= 32 && key.Ascii != 127) {
        platform::WriteChar(key.Ascii);
    }
}

}  // namespace

int main() {
    std::string error;
    if (!platform::StartPlatform(error)) {
        std::fprintf(stderr, "terminal_demo: %s\n", error.c_str());
        return 1;
    }
    DrawPicture();
    ApplyCursor();
    for (;;) {
        while (!platform::KeyWaiting()) {
        }
        RawKey key = platform::TakeKey();
        ShowKey(key);
        Act(key);
    }
}
