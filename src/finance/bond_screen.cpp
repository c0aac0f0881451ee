// Drawing the bond worksheet window. The frame texts are kept in UTF-8 here for legibility and
// turned into code page 437 as they are written.
#include "finance/bond_screen.h"

#include <array>
#include <optional>
#include <string>

#include "finance/worksheet_screen.h"
#include "numeric/bond.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

// The second row is left open on the right: DrawBondWorksheet adds the two toggle texts and the
// borders that close their boxes. The boxes above and below are 6 and 9 cells wide inside, which
// fits texts of 4 and 7 characters with a blank on each side.
constexpr std::array<const char*, 17> kFrameRows = {"┌───────┐  ┌──────┬─────────┐",
                                                    "│ CLEAR │  │",
                                                    "└───────┘  └──────┴─────────┘",
                                                    "┌───────┐",
                                                    "│ SDT   │",
                                                    "├───────┤",
                                                    "│ MDT   │",
                                                    "├───────┤",
                                                    "│ CPN   │",
                                                    "├───────┤",
                                                    "│ YIELD │",
                                                    "├───────┤",
                                                    "│ PRICE │",
                                                    "├───────┤",
                                                    "│ RV    │",
                                                    "└───────┘",
                                                    "  Enter on YIELD or PRICE solves for it"};

// Indexed directly by value number, which starts at 1, so entry 0 is a blank filler. The order
// must follow the value constants.
constexpr std::array<std::string_view, kBondValueCount + 1> kLabels = {
    "", "SDT", "MDT", "CPN", "YIELD", "PRICE", "RV"};

// A figure's label in the window's colours and its value white on blue, or blanks.
void ShowFigure(int row, std::string_view label, std::optional<double> value) {
    // Erasing comes before the test, so a figure that can no longer be worked out disappears
    // instead of leaving its old number on view.
    EraseValueArea(kBondFigureLabelColumn, row, kBondColumns);
    if (!value) return;
    platform::GotoXY(kBondFigureLabelColumn, row);
    platform::WriteText(label);
    ui::SwitchColours(kValueBackground, kValueForeground);
    ShowFixedValue(kBondFigureColumn, row, *value, kBondColumns);
    ui::RestoreColours();
}

}  // namespace

numeric::BondTerms BondTerms() {
    const state::BondRecord& bond = Calc.Bond;
    return numeric::BondTermsOf(bond, bond.Settlement, bond.Maturity, bond.Coupon);
}

bool IsBondDate(int v) {
    return v == kSettleValue || v == kMaturityValue;
}

// The index is not checked: `v` must lie in 0..kBondValueCount.
std::string_view BondValueLabel(int v) {
    return kLabels[static_cast<std::size_t>(v)];
}

// Returns a reference into Calc.Bond, so assigning to the result changes the stored bond. Any
// number without a case of its own falls to the redemption value.
double& BondValueOf(int v) {
    state::BondRecord& bond = Calc.Bond;
    switch (v) {
        case kSettleValue:
            return bond.Settlement;
        case kMaturityValue:
            return bond.Maturity;
        case kCouponValue:
            return bond.Coupon;
        case kYieldValue:
            return bond.Yield;
        case kPriceValue:
            return bond.Price;
        default:
            return bond.Redemption;
    }
}

// Only the redemption value is restricted; zero, negative numbers and NaN all fail x > 0.
bool BondValueAccepts(int v, double x) {
    return v != kRedemptionValue || x > 0;
}

// The shorter texts are padded with a blank to the width of their alternative, so a toggle redrawn
// in place covers the old text and the box border stays aligned. Any frequency other than 1 reads
// as SEMI.
std::string_view BondToggleText(BondToggle toggle) {
    if (toggle == kFrequencyToggle) return Calc.Bond.Frequency == 1 ? "ANN " : "SEMI";
    return Calc.Bond.Basis360 ? "30/360 " : "ACT/ACT";
}

int BondToggleColumn(BondToggle toggle) {
    return toggle == kFrequencyToggle ? kFrequencyToggleColumn : kBasisToggleColumn;
}

void ShowBondValue(int v) {
    ui::SwitchColours(kValueBackground, kValueForeground);
    const int row = BondValueRow(v);
    // Dates are shown with a fixed number of decimals because month and day are digits of the
    // fraction, where trailing zeros count.
    if (IsBondDate(v)) {
        ShowFixedValue(kBondValueColumn, row, BondValueOf(v), kBondValueLastColumn,
                       kBondDateDecimals);
    } else {
        ShowValue(kBondValueColumn, row, BondValueOf(v), kBondValueLastColumn);
    }
    ui::RestoreColours();
}

void ShowBondValues() {
    for (int v = 1; v <= kBondValueCount; ++v) ShowBondValue(v);
    ShowBondFigures();
}

// Works the three figures out afresh from the stored bond. Each starts empty and is filled only if
// its calculation succeeds, so DUR can be blank while AI and PAID are shown, or the reverse.
void ShowBondFigures() {
    const numeric::BondTerms terms = BondTerms();
    std::optional<double> duration, accrued, paid;
    double years = 0;
    if (numeric::BondDuration(terms, Calc.Bond.Yield, years)) duration = years;
    numeric::BondPeriod period;
    if (numeric::FindBondPeriod(terms, period)) {
        double interest = 0, total = 0;
        if (state::KeepAsDouble(numeric::AccruedInterest(terms, period), interest)) {
            accrued = interest;
            // PAID is the price plus the accrued interest: 98.5 and 1.25 give 99.75. It is nested
            // under the interest, so it never appears without AI.
            if (state::KeepAsDouble(static_cast<long double>(Calc.Bond.Price) + interest, total)) {
                paid = total;
            }
        }
    }
    ShowFigure(BondValueRow(kYieldValue), "DUR", duration);
    ShowFigure(BondValueRow(kPriceValue), "AI", accrued);
    // PAID belongs to no value of its own, so it takes the row just below PRICE.
    ShowFigure(BondValueRow(kPriceValue) + 1, "PAID", paid);
}

void DrawBondWorksheet() {
    platform::GotoXY(1, 1);
    for (std::size_t i = 0; i < kFrameRows.size(); ++i) {
        std::string text = platform::Utf8ToCp437(kFrameRows[i]);
        // `i` counts from 0 while window rows count from 1.
        if (i + 1 == kBondToggleRow) {
            text += " ";
            text += BondToggleText(kFrequencyToggle);
            text += platform::Utf8ToCp437(" │ ");
            text += BondToggleText(kBasisToggle);
            text += platform::Utf8ToCp437(" │");
        }
        platform::WriteText(text);
        // A line end after the last row would scroll the window.
        if (i + 1 < kFrameRows.size()) platform::WriteLineEnd();
    }
    ShowBondValues();
}

}  // namespace finance
