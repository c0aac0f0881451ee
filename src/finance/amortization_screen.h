// The amortization schedule screen of the loan in the time-value-of-money registers.
#pragma once

namespace finance {

// Opens the schedule over the screen: a table of the payments, or with Tab a chart of the
// years, until Esc; when the registers make no schedule, one line that says why, until any
// key. Closes its window before it returns; the cursor is left hidden.
void ShowAmortizationSchedule();

}  // namespace finance
