// The pick list. Its box is `longest text + 7` columns wide: the border, the left mark, a
// blank, the text padded to the longest, two blanks, the right mark, the border. Rows show
// items first .. first + rows - 1; the highlighted one is drawn in the highlight colours
// with the marks, the others in the item colours with blanks in place of the marks. The
// box is drawn straight into screen memory and the cells beneath are put back at the end.
#include <algorithm>

#include "platform/platform.h"
#include "platform/screen_region.h"
#include "toolkit/toolkit.h"
#include "ui/box.h"
#include "ui/keyboard.h"
#include "ui/text_fit.h"

namespace toolkit {

namespace {

constexpr int kDefaultTopRow = 7;
constexpr int kDefaultRows = 10;
constexpr int kLastBoxRow = 24;  // as the pop-up windows, off the 25th row
constexpr int kExtraColumns = 7;
constexpr int kMaxText = platform::kScreenColumns - kExtraColumns;

struct ListView {
    std::vector<std::string> Texts;
    int Longest = 0;
    int Left = 1, Top = 1, Right = 1, Bottom = 1;
    int Rows = 1;
    int First = 0;    // 0-based index of the item on the first row
    int Current = 0;  // 0-based index of the highlighted item
};

// Keeps first..last on 1..limit by shifting it.
void ShiftInto(int& first, int& last, int limit) {
    if (last > limit) {
        first -= last - limit;
        last = limit;
    }
    first = std::max(first, 1);
}

ListView Layout(const std::vector<std::string>& items, std::uint8_t itemSize, int count) {
    const PickListSettingsRecord& s = PickListSettings;
    ListView v;
    for (int i = 0; i < count; ++i) {
        std::size_t size = std::min<std::size_t>(itemSize, kMaxText);
        v.Texts.push_back(items[static_cast<std::size_t>(i)].substr(0, size));
        v.Longest = std::max(v.Longest, static_cast<int>(v.Texts.back().size()));
    }
    int width = v.Longest + kExtraColumns;
    v.Rows = std::min(s.VisibleRows != 0 ? s.VisibleRows : kDefaultRows, count);
    v.Rows = std::min(v.Rows, kLastBoxRow - 2);
    v.Left = s.LeftColumn != 0 ? s.LeftColumn : (platform::kScreenColumns - width) / 2 + 1;
    v.Top = s.TopRow != 0 ? s.TopRow : kDefaultTopRow;
    v.Right = v.Left + width - 1;
    v.Bottom = v.Top + v.Rows + 1;
    ShiftInto(v.Left, v.Right, platform::kScreenColumns);
    ShiftInto(v.Top, v.Bottom, kLastBoxRow);
    return v;
}

void DrawItems(const ListView& v) {
    const PickListSettingsRecord& s = PickListSettings;
    for (int r = 0; r < v.Rows; ++r) {
        int item = v.First + r;
        bool lit = item == v.Current;
        std::string line;
        line += lit ? s.LeftMark : ' ';
        line += ' ';
        line += ui::PadOrCut(v.Texts[static_cast<std::size_t>(item)],
                             static_cast<std::uint8_t>(v.Longest + 2));
        line += lit ? s.RightMark : ' ';
        std::uint8_t attribute =
            lit ? platform::MakeAttribute(s.HighlightForeground, s.HighlightBackground)
                : platform::MakeAttribute(s.ItemForeground, s.ItemBackground);
        platform::PutText(v.Left + 1, v.Top + 1 + r, line, attribute);
    }
}

bool HookOn() {
    return PickListSettings.Hook != nullptr && PickListSettings.HookOnEveryHighlight;
}

void Highlight(ListView& v, char key) {
    v.First = std::min(v.First, v.Current);
    v.First = std::max(v.First, v.Current - v.Rows + 1);
    DrawItems(v);
    if (HookOn()) PickListSettings.Hook(key, static_cast<std::uint8_t>(v.Current + 1));
}

// Moves the highlight to `target`, or beeps when it cannot move that way.
void MoveTo(ListView& v, int target, bool beepWhenStill) {
    int last = static_cast<int>(v.Texts.size()) - 1;
    target = std::clamp(target, 0, last);
    if (target == v.Current && beepWhenStill) platform::Beep();
    v.Current = target;
}

// Acts on one key; false when the key ends the list.
bool ActOnKey(ListView& v, const ui::KeyEvent& key) {
    if (!key.Extended) {
        if (key.Ascii == 13 || key.Ascii == 27) return false;
        platform::Beep();
        return true;
    }
    int last = static_cast<int>(v.Texts.size()) - 1;
    switch (key.Scan) {
        case platform::kScanUp:
            MoveTo(v, v.Current - 1, true);
            break;
        case platform::kScanDown:
            MoveTo(v, v.Current + 1, true);
            break;
        case platform::kScanPgUp:
            MoveTo(v, v.Current - v.Rows, true);
            break;
        case platform::kScanPgDn:
            MoveTo(v, v.Current + v.Rows, true);
            break;
        case platform::kScanHome:
            MoveTo(v, 0, false);
            break;
        case platform::kScanEnd:
            MoveTo(v, last, false);
            break;
        default:
            platform::Beep();
            break;
    }
    return true;
}

}  // namespace

int PickList(const std::vector<std::string>& items, std::uint8_t itemSize, std::uint8_t count) {
    int n = std::min<int>(count, static_cast<int>(items.size()));
    if (n == 0) return 0;
    ListView v = Layout(items, itemSize, n);
    platform::ScreenRegion beneath = platform::SaveRegion(v.Left, v.Top, v.Right, v.Bottom);
    const PickListSettingsRecord& s = PickListSettings;
    ui::DrawBox(v.Left, v.Top, v.Right, v.Bottom,
                platform::MakeAttribute(s.BorderForeground, s.BorderBackground), 1);
    char key = 0;
    for (;;) {
        Highlight(v, key);
        ui::KeyEvent event = ui::WaitKeyEvent();
        if (HookOn()) RemoveMessageBox();
        if (!ActOnKey(v, event)) break;
        key = static_cast<char>(event.Ascii);
    }
    platform::RestoreRegion(beneath);
    return v.Current + 1;
}

}  // namespace toolkit
