// The hexadecimal, octal and binary display of the top of the stack (whole-line commands
// HEX, OCT, BIN).
#pragma once

namespace display {

// base 16.0, 8.0 or 2.0. Writes one line: the digits of Int(top) right-justified in Width,
// "Stack is empty", or "data error", which is reported as the line's failure
// (state::ReportLineFailure) without touching ErrorFlag. Changes nothing else.
void ShowInRadix(double base);

}  // namespace display
