// A finished command line: the main loop's own whole-line commands, or the interpreter.
#pragma once

#include <string_view>

namespace app {

// Upper-cases CommandLine, then runs it as HEX, BIN, DOW, CLS or UNDO when it is exactly
// one of them, and otherwise hands it to EvaluateLine, leaving an undo step when the line
// changed the state. Output starts on the row below the line. Saves nothing.
void ProcessLine();
// Whether `line` is the CLS command, in any letter case: a batch run has no window to clear
// and shows nothing for it.
bool IsClearScreenLine(std::string_view line);

}  // namespace app
