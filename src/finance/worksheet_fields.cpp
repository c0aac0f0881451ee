// The worksheet's value fields. A field edits a copy of its value and stores it only when the
// edit ended with a valid text: a typed field sets its value to 0 as soon as a text fails to
// convert, and Esc after that must still leave the register or frequency as it was.
#include "finance/worksheet_fields.h"

#include <algorithm>

#include "display/number_format.h"
#include "finance/worksheet_screen.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/cursor.h"
#include "ui/fields.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr ui::FieldResultCode kF3 = 61;

// A field edits 8 to 20 characters; the display width may be anything from 0 to 255.
constexpr int kMinFieldLength = 8;
constexpr int kMaxFieldLength = 20;

bool Discarded(ui::FieldResultCode result) {
    return result == 1 || result == 2;
}

// Shared opening of both fields: edit colours, the cursor at the field, the edit started
// from the current value, the underline cursor.
void OpenField(int column, int row, ui::FieldResultCode& result) {
    ui::SwitchColours(kValueBackground, kValueForeground);
    platform::GotoXY(column, row);
    result = 1;
    ui::NormalCursor();
}

void CloseField() {
    ui::HideCursor();
    ui::RestoreColours();
}

}  // namespace

void EditRegisterField(int column, int row, double& reg, ui::FieldResultCode& result) {
    const auto& format = Calc.DisplayFormat;
    auto length =
        static_cast<std::uint8_t>(std::clamp<int>(format.Width, kMinFieldLength, kMaxFieldLength));
    // The value shown before may be longer than the field's text (the scientific form is).
    EraseValueArea(column, row);
    OpenField(column, row, result);
    double value = reg;
    ui::RealField(value, "", 0.0, 0.0, length, format.Decimals, result);
    if (!Discarded(result)) reg = value;
    if (result == kF3) {
        Calc.WorksheetSettings.PendingCopy = true;
        return;
    }
    ShowFixedValue(column, row, reg);
    CloseField();
}

void EditFrequencyField(int column, int row, std::int16_t& value, ui::FieldResultCode& result) {
    OpenField(column, row, result);
    std::int16_t edited = value;
    ui::IntegerField(edited, "", 0, 0, kFrequencyWidth, result);
    if (!Discarded(result)) value = edited;
    platform::GotoXY(column, row);
    platform::WriteText(display::IntToText(value, kFrequencyWidth));
    CloseField();
}

}  // namespace finance
