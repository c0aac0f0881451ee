// Editing a register or a frequency in place in the worksheet window.
#pragma once

#include <cstdint>

#include "ui/keyboard.h"

namespace finance {

// Edits a financial register at (column, row), starting from its value. `result`
// receives the key that ended the edit. Esc and Ctrl-C leave the register as it was; F3 stores
// the text's value, sets PendingCopy and returns with the cursor shown and the colours white on
// blue, since the worksheet is about to close. Otherwise the register is shown again in the
// fixed form and the cursor hidden.
void EditRegisterField(int column, int row, double& reg, ui::FieldResult& result);
// Edits a real value at (column, row) whose text ends at `lastColumn` at the latest, starting
// from its value: Esc and Ctrl-C leave it as it was, any other ending key keeps the typed
// value. Afterwards the value is shown again in the fixed form and the cursor hidden.
// With `decimals` of 0 or more the value is edited and shown with that many decimals instead
// of the display's.
void EditRealValue(int column, int row, int lastColumn, double& value, ui::FieldResult& result,
                   int decimals = -1);
// Edits CF or PF (3 characters, any whole number) at (column, row); Esc and Ctrl-C leave it as
// it was. The value is shown again right-justified in 3 columns.
void EditFrequencyField(int column, int row, std::int16_t& value, ui::FieldResult& result);
// Edits a whole number of up to `width` characters at (column, row) as EditFrequencyField does.
void EditWholeNumber(int column, int row, std::uint8_t width, std::int16_t& value,
                     ui::FieldResult& result);

}  // namespace finance
