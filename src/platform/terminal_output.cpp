// Control strings and text on their way to the terminal. Everything for one picture is
// gathered in Terminal.Out and written at once, so that the terminal never shows half a
// change and the bytes can be counted per picture.
#include <curses.h>
#include <errno.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include "platform/terminal_backend.h"

namespace platform {

namespace {

// tputs hands its callback nothing but the byte, so the buffer that AppendByte fills has to be
// named here; EmitTo changes it for the length of one call.
std::string* target = &Terminal.Out;

int AppendByte(int byte) {
    *target += static_cast<char>(byte);
    return byte;
}

const char* StringCapability(const char* name) {
    char* value = tigetstr(name);
    // tigetstr answers null for a string the terminal lacks and -1 for a name that is no string
    // capability; both become null, so callers have one case to test.
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
    return value;
}

}  // namespace

// Needs the terminfo entry loaded already. Only cursor movement and clearing are required; another
// missing string stays null, and EmitTo sends nothing for it.
bool LoadTerminalStrings(std::string& error) {
    TerminalStrings& strings = Terminal.Strings;
    strings.MoveCursor = StringCapability("cup");
    strings.Clear = StringCapability("clear");
    strings.PlainVideo = StringCapability("sgr0");
    strings.PlainColours = StringCapability("op");
    strings.SetForeground = StringCapability("setaf");
    strings.SetBackground = StringCapability("setab");
    strings.Bold = StringCapability("bold");
    strings.Blink = StringCapability("blink");
    strings.Reverse = StringCapability("rev");
    strings.LineDrawingOn = StringCapability("smacs");
    strings.LineDrawingOff = StringCapability("rmacs");
    strings.LineDrawingChars = StringCapability("acsc");
    strings.CursorHidden = StringCapability("civis");
    strings.CursorNormal = StringCapability("cnorm");
    strings.CursorVeryVisible = StringCapability("cvvis");
    strings.CursorStyle = StringCapability("Ss");
    strings.Bell = StringCapability("bel");
    strings.EnterFullScreen = StringCapability("smcup");
    strings.LeaveFullScreen = StringCapability("rmcup");
    strings.KeypadOff = StringCapability("rmkx");
    strings.AutoMargin = tigetflag("am") > 0;
    strings.WrapGlitch = tigetflag("xenl") > 0;
    if (strings.MoveCursor == nullptr || strings.Clear == nullptr) {
        error = "the terminal cannot place its cursor or clear its screen";
        return false;
    }
    return true;
}

void EmitTo(std::string& out, const char* controlString) {
    if (controlString == nullptr) return;
    target = &out;
    (void)tputs(controlString, 1, AppendByte);
    target = &Terminal.Out;
}

void Emit(const char* controlString) {
    EmitTo(Terminal.Out, controlString);
}

// Leaves Terminal.Row and Terminal.Column as they were, so the caller must record where the text
// left the cursor.
void EmitText(std::string_view text) {
    Terminal.Out.append(text);
}

namespace {

// Whether the cells from the terminal cursor up to `column` of its row can be written again
// as they are shown (plain characters in the colours in force), which is cheaper than a
// move of `moveLength` bytes.
bool CanRewriteUpTo(int column, std::size_t moveLength) {
    if (Terminal.Row == kUnknown || Terminal.Column == kUnknown || !Terminal.ShownValid)
        return false;
    int gap = column - Terminal.Column;
    // From column 10 to 13 the gap is 3, less than the 7 bytes of a move such as ESC[5;14H, so
    // rewriting wins. A move to the left gives a negative gap, refused before the cast could turn
    // it into a huge number.
    if (gap <= 0 || static_cast<std::size_t>(gap) >= moveLength || Terminal.Row >= kScreenRows) {
        return false;
    }
    for (int at = Terminal.Column; at < column; ++at) {
        std::size_t offset = CellOffset(at + 1, Terminal.Row + 1);
        std::uint8_t code = Terminal.Shown[offset];
        // Shown holds a character and its attribute for each cell. Codes outside printable ASCII
        // are not sent as their own byte, and a blank cell was drawn as a space, so sending its
        // stored code would reveal it.
        if (code < 0x20 || code > 0x7E || Terminal.Shown[offset + 1] != Terminal.Attribute ||
            StyleOfAttribute(Terminal.Shown[offset + 1], Terminal.Depth).Blank) {
            return false;
        }
    }
    return true;
}

}  // namespace

void MoveTo(int row, int column) {
    if (row == Terminal.Row && column == Terminal.Column) return;
    std::string move;
    // Built apart from the output, because its length decides whether rewriting is cheaper.
    EmitTo(move, tiparm(Terminal.Strings.MoveCursor, row, column));
    if (row == Terminal.Row && CanRewriteUpTo(column, move.size())) {
        for (int at = Terminal.Column; at < column; ++at) {
            Terminal.Out += static_cast<char>(Terminal.Shown[CellOffset(at + 1, row + 1)]);
        }
    } else {
        Terminal.Out += move;
    }
    Terminal.Row = row;
    Terminal.Column = column;
}

// False means that the terminal takes no more output, on which Present hangs up. The buffer is
// emptied even then.
bool FlushOutput() {
    std::string_view rest = Terminal.Out;
    bool written = true;
    while (!rest.empty()) {
        ssize_t count = write(STDOUT_FILENO, rest.data(), rest.size());
        if (count > 0) {
            // A write may take only part of the picture; the view moves on while Terminal.Out
            // stays unchanged beneath it until the loop ends.
            rest.remove_prefix(static_cast<std::size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            // A non-blocking terminal with a full queue is waited for here, without spinning.
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            (void)poll(&output, 1, -1);
        } else {
            written = false;
            break;
        }
    }
    Terminal.Out.clear();
    return written;
}

}  // namespace platform
