// The cash-flow worksheet screen: the list of cash flows, the rate, and NPV, NFV and IRR.
#pragma once

namespace finance {

// Opens the cash-flow worksheet window, draws it and runs its item loop until Esc or F4 in a
// field. Returns with the window still open; the caller closes it.
void RunCashFlowWorksheet();

// F4 at the prompt after F4 left a field: stores the value on top of the stack into the field
// whose number lies under it (the number F4 pushed) and makes that field the worksheet's
// current item; the two values leave the stack and the new top is echoed. When the stack lacks
// them, the number names no field or the value does not fit the field, it writes
// "Data error: " and a line end, beeps and changes nothing. Starts on a fresh line.
void StoreCashFlowCopy();

}  // namespace finance
