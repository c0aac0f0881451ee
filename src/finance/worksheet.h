// The financial worksheet screen.
#pragma once

namespace finance {

// Opens the worksheet window, draws it and runs its item loop until Esc or F3 in a register
// field. Returns with the window still open; the caller closes it.
void RunWorksheet();

}  // namespace finance
