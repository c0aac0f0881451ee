// Any sequence of keys through the whole program on the scripted backend.
//
// The input is cut at line feeds into actions of at most 256 bytes; each byte becomes one
// key (see KeyForByte), and every action is followed by a fixed sequence that brings the
// program back to its prompt from any of its screens (kBackToPrompt). For each n, the
// program runs from a fresh start through the first n actions until the script runs out,
// which happens at the prompt; there the calculator keeps its invariants, exactly one pop-up
// window (the main window) is open, the cursor stands after a prompt written at column 1,
// and every cell outside the main window is as it was at the first prompt. The exit question
// never gets a Y, so the program must not end. Memory is off.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "app/memory.h"
#include "calc_invariants.h"
#include "fuzz_check.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "screen_checks.h"
#include "state/calc_state.h"
#include "ui/cursor.h"
#include "ui/popup_window.h"

namespace {

namespace sc = platform::scripted;
using platform::RawKey;

constexpr std::size_t kMaxActionKeys = 256;
constexpr std::size_t kMaxActions = 6;

// Keys that have no byte of their own, for the bytes 0x80..0x9F.
constexpr std::array<RawKey, 32> kSpecialKeys{{
    sc::FunctionKey(1),
    sc::FunctionKey(2),
    sc::FunctionKey(3),
    sc::FunctionKey(4),
    sc::FunctionKey(5),
    sc::FunctionKey(6),
    sc::FunctionKey(7),
    sc::FunctionKey(8),
    sc::FunctionKey(9),
    sc::FunctionKey(10),
    sc::kUp,
    sc::kDown,
    sc::kLeft,
    sc::kRight,
    sc::kHome,
    sc::kEnd,
    sc::kPgUp,
    sc::kPgDn,
    sc::kIns,
    sc::kDel,
    sc::kShiftTab,
    sc::kTab,
    sc::kEnter,
    sc::kEsc,
    sc::kBackspace,
    sc::kCtrlC,
    RawKey{0, 45},    // Alt-X
    RawKey{0, 0},     // a key the terminal could not name
    RawKey{0, 133},   // F11
    RawKey{'8', 72},  // the keypad's 8 with Num Lock on
    sc::FunctionKey(3),
    sc::kTab,
}};

// Control bytes as the keys a terminal sends for them, 0x80..0x9F from the table, every
// other byte the character itself, except that Y and y (which could confirm the exit
// question) become X and x. Ctrl-L and Ctrl-Z (12, 26) stay in the script: the backend
// keeps them to itself, as the terminal backend does, and the program never sees them.
RawKey KeyForByte(std::uint8_t b) {
    switch (b) {
        case 3:
            return sc::kCtrlC;
        case 8:
            return sc::kBackspace;
        case 9:
            return sc::kTab;
        case 13:
            return sc::kEnter;
        case 27:
            return sc::kEsc;
        case 'Y':
            return RawKey{'X', 0};
        case 'y':
            return RawKey{'x', 0};
        default:
            break;
    }
    if (b >= 0x80 && b < 0xA0) return kSpecialKeys[b - 0x80];
    return RawKey{b, 0};
}

// From every screen back to the prompt: Esc leaves the help list, the stack window, the
// schedule, the worksheets' items and a command-line edit, and in a worksheet field it
// restores the register's text, which Tab then carries to the next item (at most three fields
// in a row: FV, CF, PF; in the cash-flow worksheet a value and its count). Esc and Tab at the
// prompt open the exit question and beep; N answers it, and Enter ends the line that N starts when
// the question was not open.
const std::vector<RawKey> kBackToPrompt{sc::kEsc, sc::kTab, sc::kEsc,       sc::kTab,  sc::kEsc,
                                        sc::kTab, sc::kEsc, RawKey{'N', 0}, sc::kEnter};

std::vector<std::vector<RawKey>> Actions(const std::uint8_t* data, std::size_t size) {
    std::vector<std::vector<RawKey>> actions(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            if (actions.size() == kMaxActions) break;
            actions.emplace_back();
        } else if (actions.back().size() < kMaxActionKeys) {
            actions.back().push_back(KeyForByte(data[i]));
        }
    }
    return actions;
}

// Runs the program on the keys queued so far until they run out.
void RunUntilKeysRunOut() {
    try {
        app::StartProgram();
    } catch (const sc::ScriptExhausted&) {
        return;
    } catch (const sc::ProgramExited& exit) {
        FUZZ_CHECK(false, "the program ended with code %d without a Y", exit.Code);
    }
}

void CloseAllWindows() {
    while (ui::WindowDepth() > 0) ui::CloseWindow();
}

// Memory off: every run starts from the same state, and the fuzzer never touches the
// memory file of whoever runs it (its reader has a target of its own).
void StartFresh() {
    CloseAllWindows();
    sc::Reset();
    state::InitCalcState();
    app::DisableMemory();
}

// The screen at the first prompt of a run without keys.
const platform::ScreenBuffer& FirstPromptScreen() {
    static const platform::ScreenBuffer screen = [] {
        StartFresh();
        RunUntilKeysRunOut();
        platform::ScreenBuffer first = platform::ScreenMemory;
        CloseAllWindows();
        return first;
    }();
    return screen;
}

void CheckAtPrompt(const platform::ScreenBuffer& first) {
    FUZZ_CHECK(ui::WindowDepth() == 1, "%d pop-up windows open at the prompt", ui::WindowDepth());
    CheckCalcInvariants();
    const state::WorksheetSettingsRecord& ws = state::Calc.WorksheetSettings;
    FUZZ_CHECK(ws.WorksheetField >= 1 && ws.WorksheetField <= 15, "WorksheetField %d",
               ws.WorksheetField);
    const state::CashFlowListRecord& flows = state::Calc.CashFlows;
    FUZZ_CHECK(flows.GroupCount >= 0 && flows.GroupCount <= state::kMaxCashFlowGroups,
               "%d cash-flow groups", flows.GroupCount);
    for (int j = 1; j <= flows.GroupCount; ++j) {
        const state::CashFlowGroup& group = flows.Groups[static_cast<std::size_t>(j)];
        FUZZ_CHECK(group.Count >= 1 && group.Count <= state::kMaxCashFlowCount &&
                       std::isfinite(group.Value),
                   "cash-flow group %d: %g times %d", j, group.Value, group.Count);
    }
    FUZZ_CHECK(std::isfinite(flows.CF0) && std::isfinite(flows.Rate), "CF0 %g, rate %g", flows.CF0,
               flows.Rate);
    FUZZ_CHECK(!ui::InsertMode, "insert mode left on at the prompt");
    const platform::CursorShape shape = platform::CurrentCursorShape();
    FUZZ_CHECK(shape.First == 6 && shape.Last == 7, "cursor shape %d,%d at the prompt", shape.First,
               shape.Last);

    CheckTextWindowIsMainInterior();
    const std::string prompt = std::to_string(state::Calc.ValueStack.Depth) + ">";
    const std::string row = platform::ScreenRowBytes(platform::ScreenCursorRow());
    FUZZ_CHECK(row.compare(kMainInterior.Left - 1, prompt.size(), prompt) == 0 &&
                   platform::WhereX() == static_cast<int>(prompt.size()) + 1,
               "prompt \"%s\" not at column 1 before the cursor (column %d): \"%s\"",
               prompt.c_str(), platform::WhereX(), row.c_str());

    // The first banner row ends in a yellow "DEG" while angles are in degrees; everything
    // else outside the main window is as at the first prompt.
    platform::ScreenBuffer expected = first;
    if (state::Calc.AngleMode == state::AngleUnit::kDegrees) {
        constexpr std::string_view kMark = "DEG";
        for (std::size_t i = 0; i < kMark.size(); ++i) {
            const std::size_t at = platform::CellOffset(78 + static_cast<int>(i), 1);
            expected[at] = static_cast<std::uint8_t>(kMark[i]);
            expected[at + 1] = 0x0E;
        }
    }
    CheckOutsideMainInterior(expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::ScreenBuffer& first = FirstPromptScreen();
    const std::vector<std::vector<RawKey>> actions = Actions(data, size);
    for (std::size_t n = 1; n <= actions.size(); ++n) {
        StartFresh();
        for (std::size_t i = 0; i < n; ++i) {
            sc::AddKeys(actions[i]);
            sc::AddKeys(kBackToPrompt);
        }
        RunUntilKeysRunOut();
        CheckAtPrompt(first);
    }
    CloseAllWindows();
    return 0;
}
