// A finished command line: the main loop's own whole-line commands, or the interpreter.
#pragma once

namespace app {

// Upper-cases CommandLine, then runs it as HEX, BIN, DOW or CLS when it is exactly one of
// them, and otherwise hands it to EvaluateLine. Output starts on the row below the line.
void ProcessLine();

}  // namespace app
