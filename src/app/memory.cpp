// The memory file's life in a run. Memory is active once the file was read, found missing
// or set aside; it stays off for the run when the file cannot be read, comes from a newer
// version or cannot be set aside, so that a file Tavelox cannot understand is never
// overwritten. Notices are written straight into screen row 3, outside every window, and
// the row's cells are put back when the notice goes.
#include "app/memory.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/screen_region.h"
#include "platform/state_file.h"
#include "state/calc_state.h"
#include "state/state_text.h"
#include "state/undo_history.h"

namespace app {

namespace {

constexpr int kNoticeRow = 3;
constexpr std::uint8_t kNoticeAttribute = 0x0E;  // yellow on black: it should be seen

struct MemoryRecord {
    bool Disabled = false;  // --no-memory
    bool Active = false;    // this run reads and writes the file
    bool NoticeShown = false;
    platform::ScreenRegion RowUnderNotice;  // row 3 as it was before the notice
    platform::StatePath Path;
    std::string LastTried;  // the text last written or tried
    // What LastTried was made from: the undoable part and the line are everything the text
    // keeps, so that a pass that changed neither is told at once, without writing the text.
    state::UndoableState LastPart;
    std::string LastPrevious;
    state::StatSectionCache StatSection;  // an unchanged list is not encoded again
};

MemoryRecord Memory;

// A reason may quote the bad file; what is not plain printable text is shown as "?".
std::uint8_t Shown(char c) {
    return c >= ' ' && c <= '~' ? static_cast<std::uint8_t>(c) : '?';
}

// One line: a longer notice is cut at the screen's edge.
void ShowNotice(const std::string& text) {
    if (!Memory.NoticeShown) {
        Memory.RowUnderNotice =
            platform::SaveRegion(1, kNoticeRow, platform::kScreenColumns, kNoticeRow);
    }
    std::string shown(platform::kScreenColumns, ' ');
    for (std::size_t cell = 0; cell < shown.size() && cell < text.size(); ++cell) {
        shown[cell] = static_cast<char>(Shown(text[cell]));
    }
    platform::PutText(1, kNoticeRow, shown, kNoticeAttribute);
    Memory.NoticeShown = true;
}

void TurnOff(const std::string& why) {
    Memory.Active = false;
    ShowNotice("Memory off for this run: " + why);
}

void SetAside(const std::string& why) {
    std::string kept, reason;
    if (!platform::SetStateFileAside(Memory.Path, kept, reason)) {
        TurnOff("bad memory file (" + why + ") " + reason);
        return;
    }
    ShowNotice("Bad memory file, kept as " + platform::FileNameOf(kept) + ": " + why);
}

void ReadSavedState() {
    std::string text, reason;
    switch (platform::ReadStateFile(Memory.Path.File, state::kMaxStateTextBytes, text, reason)) {
        case platform::StateFileRead::kMissing:
            return;
        case platform::StateFileRead::kFailed:
            TurnOff(reason);
            return;
        case platform::StateFileRead::kTooLarge:
            SetAside("larger than " + std::string(state::kMaxStateTextName));
            return;
        case platform::StateFileRead::kRead:
            break;
    }
    state::StateTextResult result = state::ReadStateText(text, state::Calc);
    switch (result.Outcome) {
        case state::StateTextOutcome::kRead:
            Memory.LastTried = text;
            return;
        case state::StateTextOutcome::kNewerVersion:
            Memory.Active = false;
            ShowNotice(
                "Memory file of a newer version: memory off for this run, file not "
                "overwritten");
            return;
        case state::StateTextOutcome::kRefused:
            SetAside(result.Reason);
            return;
    }
}

// The state LastTried is (or, before a save, is about to be) the text of.
void NoteTried() {
    Memory.LastPart = state::UndoablePart(state::Calc);
    Memory.LastPrevious = state::Calc.PreviousLine;
}

bool KeptStateChanged() {
    return state::UndoableDiffers(Memory.LastPart, state::Calc) ||
           Memory.LastPrevious != state::Calc.PreviousLine;
}

}  // namespace

void DisableMemory() {
    Memory.Disabled = true;
}

void EnableMemory() {
    Memory.Disabled = false;
}

bool MemoryDisabled() {
    return Memory.Disabled;
}

void ShowMemoryNotice(const std::string& text) {
    ShowNotice(text);
}

void LoadMemory() {
    Memory.Active = false;
    Memory.NoticeShown = false;
    if (Memory.Disabled) return;
    std::string reason;
    if (!platform::ResolveStatePath(Memory.Path, reason)) {
        TurnOff(reason);
        return;
    }
    Memory.Active = true;
    // With no file (or one set aside) the start values count as written: nothing is saved
    // until something changes.
    Memory.StatSection = {};
    Memory.LastTried = state::WriteStateText(state::Calc, Memory.StatSection);
    ReadSavedState();
    NoteTried();
    if (Memory.Active) platform::RemoveStaleNewFiles(Memory.Path);
}

void SaveMemory() {
    if (!Memory.Active || !KeptStateChanged()) return;
    NoteTried();
    std::string text = state::WriteStateText(state::Calc, Memory.StatSection);
    if (text == Memory.LastTried) return;
    Memory.LastTried = text;
    // A state the reader would refuse is not written, so the file never needs setting aside.
    state::CalcState check;
    state::StateTextResult readBack = state::ReadStateText(text, check);
    std::string reason;
    if (readBack.Outcome != state::StateTextOutcome::kRead) {
        ShowNotice("Memory could not be saved: " + readBack.Reason);
    } else if (!platform::SaveStateFile(Memory.Path, text, reason)) {
        ShowNotice("Memory could not be saved: " + reason);
    }
}

void ClearMemoryNotice() {
    if (!Memory.NoticeShown) return;
    platform::RestoreRegion(Memory.RowUnderNotice);
    Memory.NoticeShown = false;
}

}  // namespace app
