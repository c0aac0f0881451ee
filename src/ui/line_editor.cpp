// The single-line editor. The prompt and the text form one row of characters that starts
// at the cursor's column x0; the editor writes them in columns x0 .. W - 1, W being the
// window's last column, which it never writes (a character there would move the cursor to
// the next row, and on the last row scroll the window). When the row holds all of it, the
// row never moves and only the cells that change are written. When it does not, the row
// scrolls sideways by half its width whenever the cursor would leave it.
#include "ui/line_editor.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "ui/cursor.h"

namespace ui {

namespace {

constexpr int kMaxLine = 255;
constexpr int kUnknown = -1;  // a cell whose content the editor has not written

struct EditView {
    int X0 = 1, Y = 1;
    int Span = 0;    // writable columns: X0 .. X0 + Span - 1
    int Offset = 0;  // index of the character shown in column X0
    std::vector<int> Cells;
};

EditView StartView() {
    EditView view;
    view.X0 = platform::WhereX();
    view.Y = platform::WhereY();
    platform::TextWindow w = platform::CurrentTextWindow();
    view.Span = std::max(0, (w.Right - w.Left + 1) - view.X0);
    view.Cells.assign(static_cast<std::size_t>(view.Span), kUnknown);
    return view;
}

// Keeps the cursor (an index into the row of `length` characters) on screen; it may stand
// in the column after the last writable one only when it is past the end of the text.
void ScrollTo(EditView& view, int cursor, int length) {
    if (length <= view.Span) {
        view.Offset = 0;
        return;
    }
    int column = cursor - view.Offset;
    bool visible = column >= 0 && (column < view.Span || (cursor == length && column == view.Span));
    if (!visible) view.Offset = std::max(0, cursor - view.Span / 2);
}

// Writes the cells whose content differs from what the row should show. Columns past the
// end of the text are blanked where the editor wrote before, and all of them while the row
// scrolls (the text then owns the whole row).
void Render(EditView& view, const std::string& row) {
    bool scrolling = static_cast<int>(row.size()) > view.Span;
    for (int i = 0; i < view.Span; ++i) {
        std::size_t at = static_cast<std::size_t>(view.Offset + i);
        int& cell = view.Cells[static_cast<std::size_t>(i)];
        int want = ' ';
        if (at < row.size()) {
            want = static_cast<std::uint8_t>(row[at]);
        } else if (!scrolling && cell == kUnknown) {
            continue;
        }
        if (cell == want) continue;
        platform::GotoXY(view.X0 + i, view.Y);
        platform::WriteChar(static_cast<std::uint8_t>(want));
        cell = want;
    }
}

void Show(EditView& view, const std::string& row, int cursor) {
    ScrollTo(view, cursor, static_cast<int>(row.size()));
    Render(view, row);
    platform::GotoXY(view.X0 + cursor - view.Offset, view.Y);
}

struct EditState {
    std::string Text;
    int Pos;    // 1-based index at which the next character lands
    int Limit;  // maxLen
    FieldResult Result = FieldResult::kEnter;
    bool Ended = false;
    int Length() const { return static_cast<int>(Text.size()); }
    void End(FieldResult code) {
        Result = code;
        Ended = true;
    }
};

void DeleteAtPos(EditState& s) {
    s.Text.erase(static_cast<std::size_t>(s.Pos - 1), 1);
}

void ExtendedKey(EditState& s, std::uint8_t scan) {
    if (FieldResult functionKey = FunctionKeyResult(scan); IsFunctionKey(functionKey)) {
        s.End(functionKey);
        return;
    }
    switch (scan) {
        case platform::kScanHome:
            s.Pos = 1;
            break;
        case platform::kScanLeft:
            if (s.Pos > 1) {
                --s.Pos;
            } else {
                platform::Beep();
            }
            break;
        case platform::kScanRight:
            if (s.Pos <= s.Length() && s.Pos < s.Limit) {
                ++s.Pos;
            } else {
                platform::Beep();
            }
            break;
        case platform::kScanUp:
            s.End(FieldResult::kUp);
            break;
        case platform::kScanDown:
            s.End(FieldResult::kDown);
            break;
        case platform::kScanShiftTab:
            s.End(FieldResult::kShiftTab);
            break;
        case platform::kScanEnd:
            s.Pos = std::max(1, s.Length());
            break;
        case platform::kScanIns:
            ToggleInsertMode();
            break;
        case platform::kScanDel:
            if (s.Pos <= s.Length()) DeleteAtPos(s);
            break;
        default:
            platform::Beep();
            break;
    }
}

void TypeChar(EditState& s, char c) {
    bool overwrites = !InsertMode && s.Pos <= s.Length();
    if (s.Length() >= s.Limit && !overwrites) {
        platform::Beep();
        return;
    }
    std::size_t at = static_cast<std::size_t>(s.Pos - 1);
    if (overwrites) {
        s.Text[at] = c;
    } else {
        s.Text.insert(at, 1, c);
    }
    ++s.Pos;
}

void OrdinaryKey(EditState& s, std::uint8_t ch, const CharSet& allowed) {
    switch (ch) {
        case 27:
            s.End(FieldResult::kEsc);
            return;
        case 3:
            s.End(FieldResult::kCtrlC);
            return;
        case 9:
            s.End(FieldResult::kTab);
            return;
        case 8:
            if (s.Pos > 1) {
                --s.Pos;
                DeleteAtPos(s);
            } else {
                platform::Beep();
            }
            return;
        case 13:
            s.End(FieldResult::kEnter);
            return;
        default:
            break;
    }
    if (!allowed[ch]) {
        platform::Beep();
        return;
    }
    TypeChar(s, static_cast<char>(ch));
}

}  // namespace

void EditLine(std::string& line, const std::string& prompt, std::int16_t maxLen,
              const CharSet& allowed, FieldResult& result) {
    EditState s{line, 0, std::clamp<int>(maxLen, 1, kMaxLine)};
    s.Pos = s.Length() < s.Limit ? s.Length() + 1 : s.Limit;
    EditView view = StartView();
    const int promptLength = static_cast<int>(prompt.size());
    while (!s.Ended) {
        Show(view, prompt + s.Text, promptLength + s.Pos - 1);
        KeyEvent key = WaitKeyEvent();
        if (key.Extended) {
            ExtendedKey(s, key.Scan);
        } else {
            OrdinaryKey(s, key.Ascii, allowed);
        }
    }
    result = s.Result;
    if (!Discarded(result)) line = s.Text;
    if (InsertMode) ToggleInsertMode();
}

}  // namespace ui
