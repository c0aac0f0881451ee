// The window's frame is 5,4-75,23; its interior is 69 columns by 18 rows: rows 1..17 the
// entries, row 18 the footer with the keys, or the text typed and the count of the entries
// that hold it. Rows are written up to column 68, since a character in the last cell of the
// last row would scroll the window. Entries are whole on screen or not at all: the list is
// laid out upwards from the entry shown lowest.
#include "app/tape_screen.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/tape.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/move_keys.h"
#include "ui/popup_window.h"

namespace app {

namespace {

constexpr std::int16_t kLeft = 5, kTop = 4, kRight = 75, kBottom = 23;
constexpr std::uint8_t kBlue = 1, kLightGrey = 7, kBlack = 0, kWhite = 15, kYellow = 14;
constexpr ui::BorderStyle kSingleLine = 1;
constexpr int kListRows = 17;
constexpr int kFooterRow = 18;
constexpr std::size_t kWidth = 68;
constexpr std::size_t kRowIndent = 4;
constexpr std::size_t kMaxFind = 40;
constexpr std::uint8_t kAsciiBackspace = 8;
constexpr std::string_view kKeys = " Type to find   Enter recall   Tab copy   Esc close";

struct TapeView {
    const std::vector<TapeEntry>* Entries;
    std::vector<std::string> Folded;  // each entry's line and rows, lower case, for finding
    std::vector<int> Shown;           // the entries that hold Find, oldest first
    std::string Find;                 // lower case
    int Current = -1;                 // the highlighted place in Shown
    int Lowest = -1;                  // the place shown on the list's last row
    bool Copied = false;              // the footer says so until the next key
};

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldedEntry(const TapeEntry& entry) {
    std::string text = entry.Line;
    for (const std::string& row : entry.Rows) text.append("\n").append(row);
    std::transform(text.begin(), text.end(), text.begin(), Folded);
    return text;
}

const TapeEntry& EntryAt(const TapeView& view, int place) {
    return (*view.Entries)[static_cast<std::size_t>(view.Shown[static_cast<std::size_t>(place)])];
}

int Height(const TapeView& view, int place) {
    return 1 + static_cast<int>(EntryAt(view, place).Rows.size());
}

// The highest place wholly on the list when `lowest` is on its last row.
int HighestShown(const TapeView& view, int lowest) {
    int rows = 0, place = lowest;
    while (place >= 0 && rows + Height(view, place) <= kListRows) rows += Height(view, place--);
    return place + 1;
}

void ShowCurrent(TapeView& view) {
    if (view.Current > view.Lowest) view.Lowest = view.Current;
    if (view.Current >= HighestShown(view, view.Lowest)) return;
    // The current entry becomes the highest: the lowest is as far down as still lets it show.
    int rows = 0, place = view.Current;
    int count = static_cast<int>(view.Shown.size());
    while (place < count && rows + Height(view, place) <= kListRows) rows += Height(view, place++);
    view.Lowest = place - 1;
}

// Keeps the entries of Shown (or of all, when `all`) that hold Find; the newest is current.
void Narrow(TapeView& view, bool all) {
    std::vector<int> from;
    if (all) {
        from.resize(view.Entries->size());
        for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<int>(i);
    } else {
        from.swap(view.Shown);
    }
    view.Shown.clear();
    for (int i : from) {
        if (view.Folded[static_cast<std::size_t>(i)].find(view.Find) != std::string::npos) {
            view.Shown.push_back(i);
        }
    }
    view.Current = view.Lowest = static_cast<int>(view.Shown.size()) - 1;
}

void WriteRow(int row, std::string text, bool highlighted) {
    text.resize(kWidth, ' ');
    platform::SetBackground(highlighted ? kLightGrey : kBlue);
    platform::SetForeground(highlighted ? kBlack : kWhite);
    platform::GotoXY(1, row);
    platform::WriteText(text);
}

// "HH:MM", with the date before it when the entry above has another date (or none).
std::string TimeText(const TapeView& view, int place) {
    const std::string& when = EntryAt(view, place).When;
    std::string_view date = std::string_view(when).substr(0, 10);
    bool newDate =
        place == 0 || std::string_view(EntryAt(view, place - 1).When).substr(0, 10) != date;
    return (newDate ? std::string(date) + " " : std::string()) + when.substr(11, 5);
}

void DrawEntry(const TapeView& view, int place, int firstRow) {
    const TapeEntry& entry = EntryAt(view, place);
    bool highlighted = place == view.Current;
    std::string time = TimeText(view, place);
    std::string head = " " + entry.Line.substr(0, kWidth - time.size() - 3);
    head.resize(kWidth - time.size() - 1, ' ');
    WriteRow(firstRow, head + time + " ", highlighted);
    int row = firstRow + 1;
    for (const std::string& shown : entry.Rows) {
        WriteRow(row++, std::string(kRowIndent, ' ') + shown.substr(0, kWidth - kRowIndent),
                 highlighted);
    }
}

void DrawFooter(const TapeView& view) {
    std::string left(kKeys), right;
    if (!view.Find.empty()) {
        left = " Find: " + view.Find;
        right = std::to_string(view.Shown.size()) + " of " + std::to_string(view.Entries->size());
    }
    if (view.Copied) right = "copied";
    left.resize(kWidth - right.size() - 1, ' ');
    platform::SetBackground(kBlue);
    platform::SetForeground(kYellow);
    platform::GotoXY(1, kFooterRow);
    platform::WriteText(left + right + " ");
}

void Draw(const TapeView& view) {
    int row = kListRows;
    if (view.Shown.empty()) {
        WriteRow(row--,
                 view.Entries->empty() ? " Nothing is on the tape yet."
                                       : " No entry holds the text typed.",
                 false);
    }
    for (int place = view.Lowest; place >= 0 && row >= Height(view, place); --place) {
        row -= Height(view, place);
        DrawEntry(view, place, row + 1);
    }
    while (row >= 1) WriteRow(row--, "", false);
    DrawFooter(view);
}

// The place a move key leads to; false when the key is no move key. The shown entries are
// counted from 0 here, the move keys' rows from 1.
bool MoveFor(const TapeView& view, const ui::KeyEvent& key, int& to) {
    int count = static_cast<int>(view.Shown.size());
    int page = std::max(1, view.Lowest - HighestShown(view, view.Lowest) + 1);
    std::int32_t row = ui::MoveTarget(key, view.Current + 1, count, page);
    if (row == 0) return false;
    to = row - 1;
    return true;
}

// Acts on a key other than Enter and Esc; false when it is refused.
bool TakeKey(TapeView& view, const ui::KeyEvent& key) {
    if (key.Extended) {
        int to = 0;
        if (!MoveFor(view, key, to) || view.Shown.empty() || to == view.Current) return false;
        view.Current = to;
        ShowCurrent(view);
        return true;
    }
    if (key.Ascii == ui::kAsciiTab) {
        if (view.Shown.empty()) return false;
        const TapeEntry& entry = EntryAt(view, view.Current);
        if (entry.Failed || entry.Rows.empty()) return false;
        platform::CopyToClipboard(entry.Rows.back());
        view.Copied = true;
        return true;
    }
    if (key.Ascii == kAsciiBackspace) {
        if (view.Find.empty()) return false;
        view.Find.pop_back();
        Narrow(view, true);
        return true;
    }
    if (key.Ascii >= ' ' && key.Ascii <= '~' && view.Find.size() < kMaxFind) {
        view.Find.push_back(Folded(static_cast<char>(key.Ascii)));
        Narrow(view, false);
        return true;
    }
    return false;
}

}  // namespace

bool ShowTapeScreen(std::string& line) {
    TapeView view;
    view.Entries = &TapeEntries();
    view.Folded.reserve(view.Entries->size());
    for (const TapeEntry& entry : *view.Entries) view.Folded.push_back(FoldedEntry(entry));
    Narrow(view, true);

    ui::PopupWindow(kLeft, kTop, kRight, kBottom, kBlue, kWhite, kSingleLine);
    ui::HideCursor();
    platform::ClearWindow();
    bool chosen = false;
    for (;;) {
        Draw(view);
        ui::KeyEvent key = ui::WaitKeyEvent();
        view.Copied = false;
        if (key.Ascii == ui::kAsciiEsc) break;
        if (key.Ascii == ui::kAsciiEnter) {
            if (view.Shown.empty()) {
                platform::Beep();
                continue;
            }
            line = EntryAt(view, view.Current).Line;
            chosen = true;
            break;
        }
        if (!TakeKey(view, key)) platform::Beep();
    }
    ui::CloseWindow();
    ui::NormalCursor();
    return chosen;
}

}  // namespace app
