// A finished command line: the main loop's own whole-line commands, or the interpreter.
#pragma once

namespace app {

// Upper-cases CommandLine, then runs it as HEX, BIN, DOW, CLS or UNDO when it is exactly
// one of them, and otherwise hands it to EvaluateLine, leaving an undo step when the line
// changed the state. Output starts on the row below the line. Saves nothing.
void ProcessLine();

}  // namespace app
