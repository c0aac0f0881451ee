// The way back from the calculator to a worksheet field: the value on top and the field's
// number under it are taken off the stack together, as "SWAP F!" takes a register's, so the
// stack is as it was before the worksheet left the field; a refusal leaves both where they are.
#pragma once

namespace finance {

// Starts a fresh line and hands `store` the field's number and the value on top; when it
// takes them (returns true) both leave the stack and the new top is echoed. Without the two
// values, or when `store` refuses, it writes "Data error: " and a line end, beeps and changes
// nothing.
void CarryDetourCopy(bool (*store)(double number, double value));

}  // namespace finance
