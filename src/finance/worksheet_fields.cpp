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

// A field edits 8 to 20 characters; the display width may be anything from 0 to 255.
constexpr int kMinFieldLength = 8;
constexpr int kMaxFieldLength = 20;

// Shared opening of both fields: edit colours, the cursor at the field, the edit started
// from the current value, the underline cursor.
void OpenField(int column, int row, ui::FieldResult& result) {
    ui::SwitchColours(kValueBackground, kValueForeground);
    platform::GotoXY(column, row);
    result = ui::kStartFromValue;
    ui::NormalCursor();
}

void CloseField() {
    ui::HideCursor();
    ui::RestoreColours();
}

// The field's text runs from `column` to `lastColumn` at the most; with F3 it returns at once,
// with the cursor shown and the edit colours still in force.
void EditValue(int column, int row, int lastColumn, double& target, ui::FieldResult& result,
               bool stopAtF3, int decimals = -1) {
    const auto& format = Calc.DisplayFormat;
    int longest = std::min(kMaxFieldLength, lastColumn - column + 1);
    auto length = static_cast<std::uint8_t>(
        std::clamp<int>(format.Width, kMinFieldLength, std::max(kMinFieldLength, longest)));
    // The value shown before may be longer than the field's text (the scientific form is).
    EraseValueArea(column, row, lastColumn);
    OpenField(column, row, result);
    double value = target;
    auto shown =
        decimals < 0 ? format.Decimals : static_cast<std::uint8_t>(std::min(decimals, 255));
    ui::RealField(value, "", 0.0, 0.0, length, shown, result);
    if (!ui::Discarded(result)) target = value;
    if (stopAtF3 && result == ui::FieldResult::kF3) return;
    ShowFixedValue(column, row, target, lastColumn, decimals);
    CloseField();
}

}  // namespace

void EditRegisterField(int column, int row, double& reg, ui::FieldResult& result) {
    EditValue(column, row, kWindowColumns, reg, result, true);
    if (result == ui::FieldResult::kF3) Calc.WorksheetSettings.PendingCopy = true;
}

void EditRealValue(int column, int row, int lastColumn, double& value, ui::FieldResult& result,
                   int decimals) {
    EditValue(column, row, lastColumn, value, result, false, decimals);
}

void EditFrequencyField(int column, int row, std::int16_t& value, ui::FieldResult& result) {
    EditWholeNumber(column, row, kFrequencyWidth, value, result);
}

void EditWholeNumber(int column, int row, std::uint8_t width, std::int16_t& value,
                     ui::FieldResult& result) {
    OpenField(column, row, result);
    std::int16_t edited = value;
    ui::IntegerField(edited, "", 0, 0, width, result);
    if (!ui::Discarded(result)) value = edited;
    platform::GotoXY(column, row);
    platform::WriteText(display::IntToText(value, width));
    CloseField();
}

}  // namespace finance
