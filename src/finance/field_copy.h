// The way back from the calculator to a worksheet's field, shared by the worksheets that
// leave a field with its number on the stack. The value and the field's number are taken
// off the stack together, as "SWAP F!" takes a register's, so the stack is as it was before
// the field was left; a refusal leaves both where they are.
#pragma once

namespace finance {

// Starts on a fresh line. With at least two values on the stack, `store` gets the number
// under the top and the top: when it puts the value into the field the number names, the
// two leave the stack and the new top is echoed; when it refuses (no such field, a value
// the field does not take), or the stack lacks them, "Data error: " and a line end are
// written, the program beeps and nothing changes.
void StoreFieldCopy(bool (*store)(double number, double value));

}  // namespace finance
