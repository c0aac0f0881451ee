// Whole-line commands of the main loop. They match only the whole upper-cased line: a blank
// before or after the word sends the line to the interpreter, which does not take these
// words as tokens. HEX, BIN, DOW and UNDO bypass EvaluateLine, so PreviousLine keeps the line
// before them. The main loop's commands are never undo steps: they change nothing but the
// screen, and UNDO itself has no redo.
#include "app/line_commands.h"

#include <string>

#include "engine/interpreter.h"
#include "engine/undo.h"
#include "engine/word_table.h"
#include "engine/words.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/undo_history.h"

namespace app {

namespace {

// Only a..z change: characters above 127 are code page 437 and no concern of the C locale.
void UpperCaseLine(std::string& line) {
    for (char& c : line) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

}  // namespace

void ProcessLine() {
    platform::WriteLineEnd();
    std::string& line = state::Calc.CommandLine;
    UpperCaseLine(line);
    if (const engine::WordEntry* command = engine::FindLineCommand(line)) {
        command->Procedure();
        return;
    }
    // A line that fails part-way is one step too: what ran before the failure stays done.
    state::UndoableState before = state::UndoablePart(state::Calc);
    engine::EvaluateLine();
    engine::RecordUndoStep(before);
}

bool IsClearScreenLine(std::string_view line) {
    if (line.size() != 3) return false;  // quick answer for the lines that are not "CLS"
    std::string upper(line);
    UpperCaseLine(upper);
    const engine::WordEntry* command = engine::FindLineCommand(upper);
    return command != nullptr && command->Procedure == engine::ClearScreen;
}

}  // namespace app
