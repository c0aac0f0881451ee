// The bond worksheet screen: settlement and maturity dates, coupon, yield, price and RV, the
// coupons a year and the day-count basis; it solves the price or the yield and shows the
// modified duration, the accrued interest and the price paid.
#pragma once

namespace finance {

// Opens the bond worksheet window, draws it and runs its item loop until Esc or F7 in a
// field. Returns with the window still open; the caller closes it.
void RunBondWorksheet();

// F7 at the prompt after F7 left a field: stores the value on top of the stack into the value
// whose number (1..6: SDT, MDT, CPN, YIELD, PRICE, RV) lies under it and makes that field the
// worksheet's current item; the two values leave the stack and the new top is echoed. When the
// stack lacks them, the number names no value or the value does not fit it, it writes
// "Data error: " and a line end, beeps and changes nothing. Starts on a fresh line.
void StoreBondCopy();

}  // namespace finance
