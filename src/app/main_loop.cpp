// The main loop. The banner stands on screen rows 1 and 2; the main window's frame is
// 5,5-75,16 and its interior (columns 6..74, rows 6..15) is the text window at the prompt,
// where each pass writes the stack depth and ">" at the cursor and dispatches one key.
// Every pass leaves the cursor at column 1 of a row: after a processed line because its
// output ends with a line end, otherwise because the cursor is moved back to column 1 so
// that the next prompt overwrites the old one.
#include "app/main_loop.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/command_chars.h"
#include "app/help_list.h"
#include "app/line_commands.h"
#include "app/memory.h"
#include "app/stack_window.h"
#include "app/tape.h"
#include "app/tape_screen.h"
#include "engine/interpreter.h"
#include "engine/undo.h"
#include "finance/amortization_screen.h"
#include "finance/bond_worksheet.h"
#include "finance/cash_flow_worksheet.h"
#include "finance/depreciation_worksheet.h"
#include "finance/stat_screen.h"
#include "finance/worksheet.h"
#include "platform/platform.h"
#include "platform/screen_region.h"
#include "platform/size_notice.h"
#include "state/calc_state.h"
#include "state/undo_history.h"
#include "toolkit/toolkit.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/popup_window.h"
#include "ui/prompts.h"

namespace app {

namespace {

constexpr const char* kBannerTitle = "Tavelox Version " TAVELOX_VERSION;
constexpr const char* kBannerKeys =
    "F1 words F2 stack F3 TVM F4 CF F5 loan F6 stat F7 bond F8 depr F9 tape Esc exit";
// The right end of the first banner line says when angles are in degrees: the trigonometric
// words give other answers then, and the mode outlives the run.
constexpr int kAngleMarkColumn = 78, kAngleMarkRow = 1;
constexpr std::uint8_t kAngleMarkAttribute = 0x0E;  // yellow on black, as the notices

constexpr std::uint8_t kBlue = 1, kYellow = 14, kWhite = 15;
constexpr ui::BorderStyle kSingleLine = 1, kNoBorder = 3;
constexpr std::int16_t kMaxLineLength = 80;

enum class KeyTest { kExtendedScan, kAscii, kCommandChar };
enum class KeyAction {
    kHelpList,
    kStackWindow,
    kWorksheet,
    kCashFlows,
    kSchedule,
    kStatistics,
    kTape,
    kBonds,
    kDepreciation,
    kExitQuestion,
    kEmptyLine,
    kRecallLine,
    kStartLine
};

struct KeyRule {
    KeyTest Test;
    std::uint8_t Code;  // the scan code or the character, as Test says
    KeyAction Action;
};

// Tried in order; the first rule that matches is the only one applied. Extended keys are
// told by their scan code only when Extended is set, so the keypad's 8 (character '8', scan
// code 72) starts a line instead of recalling one.
constexpr std::array<KeyRule, 13> kKeyRules{{
    {KeyTest::kExtendedScan, platform::kScanF1, KeyAction::kHelpList},
    {KeyTest::kExtendedScan, platform::kScanF1 + 1, KeyAction::kStackWindow},
    {KeyTest::kExtendedScan, platform::kScanF1 + 2, KeyAction::kWorksheet},
    {KeyTest::kExtendedScan, platform::kScanF1 + 3, KeyAction::kCashFlows},
    {KeyTest::kExtendedScan, platform::kScanF1 + 4, KeyAction::kSchedule},
    {KeyTest::kExtendedScan, platform::kScanF1 + 5, KeyAction::kStatistics},
    {KeyTest::kExtendedScan, platform::kScanF1 + 6, KeyAction::kBonds},
    {KeyTest::kExtendedScan, platform::kScanF1 + 7, KeyAction::kDepreciation},
    {KeyTest::kExtendedScan, platform::kScanF1 + 8, KeyAction::kTape},
    {KeyTest::kAscii, ui::kAsciiEsc, KeyAction::kExitQuestion},
    {KeyTest::kAscii, ui::kAsciiEnter, KeyAction::kEmptyLine},
    {KeyTest::kExtendedScan, platform::kScanUp, KeyAction::kRecallLine},
    {KeyTest::kCommandChar, 0, KeyAction::kStartLine},
}};

bool Matches(const KeyRule& rule, const ui::KeyEvent& key) {
    switch (rule.Test) {
        case KeyTest::kExtendedScan:
            return key.Extended && key.Scan == rule.Code;
        case KeyTest::kAscii:
            return !key.Extended && key.Ascii == rule.Code;
        case KeyTest::kCommandChar:
            return !key.Extended && CommandChars().test(key.Ascii);
    }
    return false;
}

void BackToColumnOne() {
    toolkit::ToolkitGotoXY(1, toolkit::ToolkitWhereY());
}

// Drawn straight into screen memory, outside every window, after each pass: no window ever
// covers it while the mode changes, so what a window saves and restores there is current.
void ShowAngleMark() {
    const bool degrees = state::Calc.AngleMode == state::AngleUnit::kDegrees;
    platform::PutText(kAngleMarkColumn, kAngleMarkRow, degrees ? "DEG" : "   ",
                      kAngleMarkAttribute);
}

void WritePrompt() {
    platform::WriteText(std::to_string(state::Calc.ValueStack.Depth));
    platform::WriteText(">");
}

// Whatever the edit leaves in CommandLine is processed, whichever key ended it: Esc and
// Ctrl-C leave the first character or the recalled line, a function key the edited text.
// The line goes on the tape, as typed, with what it showed, before the next prompt.
void EditAndProcessLine() {
    ui::EditLine(state::Calc.CommandLine, "", kMaxLineLength, CommandChars(), ui::LastFieldResult);
    const std::string typed = state::Calc.CommandLine;
    platform::Transcript shown;
    platform::SetOutputCopy(&shown);
    state::Calc.LineFailed = false;
    ProcessLine();
    platform::SetOutputCopy(nullptr);
    KeepOnTape(typed, shown, state::Calc.LineFailed);
}

// A worksheet visit from the prompt. A pending copy first stores the value computed meanwhile
// into the field whose number lies under it, then the worksheet reopens on that field. The
// copy and the visit are one undo step.
void RunVisit(bool& pendingCopy, void (*storeCopy)(), void (*runWorksheet)()) {
    state::UndoableState before = state::UndoablePart(state::Calc);
    if (pendingCopy) {
        pendingCopy = false;
        storeCopy();
    }
    runWorksheet();
    ui::CloseWindow();
    ui::NormalCursor();
    BackToColumnOne();
    engine::RecordUndoStep(before);
}

// F3 carries its copy as a line: the register's number lies under the value.
void StoreRegisterCopy() {
    state::Calc.CommandLine = "SWAP F!";
    platform::WriteLineEnd();
    engine::EvaluateLine();
}

// F5: the schedule closes its own window.
void RunScheduleVisit() {
    finance::ShowAmortizationSchedule();
    ui::NormalCursor();
    BackToColumnOne();
}

// F9: Enter there puts the chosen line into the editor at the prompt, as Up does with the
// previous line; nothing runs until the edit ends.
void RunTapeVisit() {
    std::string line;
    if (!ShowTapeScreen(line)) {
        BackToColumnOne();
        return;
    }
    state::Calc.CommandLine = line;
    EditAndProcessLine();
}

// Returns true when the user confirms.
bool AskToExit() {
    ui::PopupWindow(4, 23, 76, 25, kBlue, kWhite, kNoBorder);
    platform::ClearWindow();
    bool yes = ui::AskYesNo(" " + std::string(platform::kExitQuestion));
    ui::CloseWindow();
    BackToColumnOne();
    return yes;
}

// Runs the action of a matched key; returns true when the exit was confirmed.
bool RunKeyAction(KeyAction action, const ui::KeyEvent& key) {
    switch (action) {
        case KeyAction::kHelpList:
            ShowHelpList();
            BackToColumnOne();
            break;
        case KeyAction::kStackWindow:
            ShowStackWindow();
            BackToColumnOne();
            break;
        case KeyAction::kWorksheet:
            RunVisit(state::Calc.WorksheetSettings.PendingCopy, StoreRegisterCopy,
                     finance::RunWorksheet);
            break;
        case KeyAction::kCashFlows:
            RunVisit(state::Calc.CashFlowScreen.PendingCopy, finance::StoreCashFlowCopy,
                     finance::RunCashFlowWorksheet);
            break;
        case KeyAction::kSchedule:
            RunScheduleVisit();
            break;
        case KeyAction::kStatistics: {
            // F6 carries no value to the prompt, so there is never a copy to store.
            bool noCopy = false;
            RunVisit(noCopy, nullptr, finance::RunStatWorksheet);
            break;
        }
        case KeyAction::kTape:
            RunTapeVisit();
            break;
        case KeyAction::kBonds:
            RunVisit(state::Calc.Bond.PendingCopy, finance::StoreBondCopy,
                     finance::RunBondWorksheet);
            break;
        case KeyAction::kDepreciation:
            RunVisit(state::Calc.DepreciationScreen.PendingCopy, finance::StoreDepreciationCopy,
                     finance::RunDepreciationWorksheet);
            break;
        case KeyAction::kExitQuestion:
            return AskToExit();
        case KeyAction::kEmptyLine:
            state::Calc.CommandLine.clear();
            platform::WriteLineEnd();
            engine::EvaluateLine();
            break;
        case KeyAction::kRecallLine:
            state::Calc.CommandLine = state::Calc.PreviousLine;
            EditAndProcessLine();
            break;
        case KeyAction::kStartLine:
            state::Calc.CommandLine = std::string(1, static_cast<char>(key.Ascii));
            EditAndProcessLine();
            break;
    }
    return false;
}

// One pass: prompt, key, dispatch. Returns true when the loop is to end.
bool RunPass() {
    bool keyRefused = true;
    bool quitRequested = false;
    WritePrompt();
    ui::KeyEvent key = ui::WaitKeyEvent();
    ClearMemoryNotice();
    for (const KeyRule& rule : kKeyRules) {
        if (Matches(rule, key)) {
            keyRefused = false;
            quitRequested = RunKeyAction(rule.Action, key);
            break;
        }
    }
    if (keyRefused) {
        platform::Beep();
        BackToColumnOne();
    }
    ShowAngleMark();
    SaveMemory();
    return quitRequested;
}

}  // namespace

void MainLoop() {
    ui::PopupWindow(5, 5, 75, 16, kBlue, kYellow, kSingleLine);
    platform::ClearWindow();
    // The first echo shows the top value; the line kept from the last run stays the one
    // that Up recalls.
    engine::EchoTop();
    ShowAngleMark();

    while (!RunPass()) {
    }

    ui::CloseWindow();
    platform::ClearWindow();
}

[[noreturn]] void StartProgram() {
    toolkit::ToolkitInit();
    toolkit::ToolkitGotoXY(1, 1);
    platform::ClearWindow();
    platform::WriteText(kBannerTitle);
    platform::WriteLineEnd();
    platform::WriteText(kBannerKeys);
    platform::WriteLineEnd();
    state::InitCalcState();
    engine::ResetUndo();
    LoadMemory();
    // A yes to the exit question asked at the notice of a terminal too small ends the
    // program from whatever screen is open; what has changed is kept first.
    platform::SetExitHook(SaveMemory);
    StartTape();
    MainLoop();
    platform::Present();
    platform::ExitProgram(0);
}

}  // namespace app
