// The depreciation worksheet: the asset, its method and the months of its first year, with
// the schedule of every year under them as a table or as bars.
#pragma once

namespace finance {

// Opens the depreciation worksheet window, draws it and runs its item loop until Esc, or F8
// in a value field, which leaves for the calculator with the field's number on the stack.
// Returns with the window still open; the caller closes it.
void RunDepreciationWorksheet();

// F8 at the prompt after F8 left a field: stores the value on top of the stack into the field
// whose number lies under it (1 cost, 2 salvage, 3 life, 4 factor, 5 months of the first
// year, the order of the words' operands) and makes that field the current item; the two
// values leave the stack and the new top is echoed. When the stack lacks them, the number
// names no field or the months are not above 0 and up to 12, it writes "Data error: " and a
// line end, beeps and changes nothing. Starts on a fresh line.
void StoreDepreciationCopy();

}  // namespace finance
