// Whole-line commands of the main loop. They match only the whole upper-cased line: a blank
// before or after the word sends the line to the interpreter, which does not know these
// words. HEX, BIN, DOW and UNDO bypass EvaluateLine, so PreviousLine keeps the line before
// them. The main loop's commands are never undo steps: they change nothing but the screen,
// and UNDO itself has no redo.
#include "app/line_commands.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/undo.h"
#include "display/radix.h"
#include "engine/interpreter.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"
#include "state/undo_history.h"

namespace app {

namespace {

enum class LineCommand { kHex, kBin, kDayOfWeek, kClearScreen, kUndo };

struct LineCommandEntry {
    std::string_view Name;
    LineCommand Command;
};

constexpr std::array<LineCommandEntry, 5> kLineCommands{{
    {"HEX", LineCommand::kHex},
    {"BIN", LineCommand::kBin},
    {"DOW", LineCommand::kDayOfWeek},
    {"CLS", LineCommand::kClearScreen},
    {"UNDO", LineCommand::kUndo},
}};

constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

// Only a..z change: characters above 127 are code page 437 and no concern of the C locale.
void UpperCaseLine(std::string& line) {
    for (char& c : line) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Day 0 of the Julian Day count was a Monday, so (day + 1) mod 7 counts from Sunday. The
// remainder is taken exactly (fmod has no rounding, unlike t - 7 * Int(t / 7) in floating
// point, which can land on the wrong side of a multiple of 7), and a negative day is
// brought into the week by adding 7, so day -1 is a Sunday and day -2 a Saturday.
void ShowDayOfWeek() {
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    if (stack.Depth == 0) {
        platform::WriteText("Stack is empty");
        platform::WriteLineEnd();
        return;
    }
    long double t = static_cast<long double>(stack.Slots[stack.Depth]) + 1.0L;
    long double whole = std::trunc(std::fmod(t, 7.0L));  // a whole number in -6..6
    std::int32_t index = state::Trunc(static_cast<double>(whole));
    if (index < 0) index += 7;
    platform::WriteText(kDayNames[static_cast<std::size_t>(index)]);
    platform::WriteLineEnd();
}

void EvaluateEmptyLine() {
    state::Calc.CommandLine.clear();
    engine::EvaluateLine();
}

void RunLineCommand(LineCommand command) {
    switch (command) {
        case LineCommand::kHex:
            display::ShowInRadix(16.0);
            break;
        case LineCommand::kBin:
            display::ShowInRadix(2.0);
            break;
        case LineCommand::kDayOfWeek:
            ShowDayOfWeek();
            break;
        case LineCommand::kClearScreen:
            platform::ClearWindow();
            EvaluateEmptyLine();
            break;
        case LineCommand::kUndo:
            UndoLastStep();
            break;
    }
}

}  // namespace

void ProcessLine() {
    platform::WriteLineEnd();
    std::string& line = state::Calc.CommandLine;
    UpperCaseLine(line);
    for (const LineCommandEntry& entry : kLineCommands) {
        if (line == entry.Name) {
            RunLineCommand(entry.Command);
            return;
        }
    }
    // A line that fails part-way is one step too: what ran before the failure stays done.
    state::UndoableState before = state::UndoablePart(state::Calc);
    engine::EvaluateLine();
    RecordUndoStep(before);
}

bool IsClearScreenLine(std::string_view line) {
    if (line.size() != 3) return false;  // quick answer for the lines that are not "CLS"
    std::string upper(line);
    UpperCaseLine(upper);
    for (const LineCommandEntry& entry : kLineCommands) {
        if (upper == entry.Name) return entry.Command == LineCommand::kClearScreen;
    }
    return false;
}

}  // namespace app
