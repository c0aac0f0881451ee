// What the bond worksheet window shows: the frame texts, the two toggles, the six values and
// the figures that follow from them (the modified duration beside the yield, the accrued
// interest and the price paid beside the price). The window's interior is 48 columns by 17
// rows; every place here is 1-based in it.
#pragma once

#include <string_view>

#include "numeric/bond.h"

namespace finance {

constexpr int kBondColumns = 48;
constexpr int kBondToggleRow = 2;
constexpr int kFrequencyToggleColumn = 14;
constexpr int kBasisToggleColumn = 21;
constexpr int kBondLabelColumn = 3;
constexpr int kBondValueColumn = 11;
constexpr int kBondValueLastColumn = 29;
constexpr int kBondFigureLabelColumn = 31;
constexpr int kBondFigureColumn = 36;
constexpr int kBondDateDecimals = 4;

// The six values, as the worksheet and the way back from the calculator number them.
enum BondValue : int {
    kSettleValue = 1,
    kMaturityValue,
    kCouponValue,
    kYieldValue,
    kPriceValue,
    kRedemptionValue
};
constexpr int kBondValueCount = 6;

// The window row of value `v`.
constexpr int BondValueRow(int v) {
    return 5 + 2 * (v - 1);
}
// The bond the worksheet's values and the bond settings describe.
numeric::BondTerms BondTerms();
// Whether value `v` is a date (SDT or MDT), edited and shown with four decimals.
bool IsBondDate(int v);
// The label of value `v` ("SDT", "MDT", "CPN", "YIELD", "PRICE", "RV").
std::string_view BondValueLabel(int v);
// The value itself, in state::Calc.Bond.
double& BondValueOf(int v);
// Whether `x` may stand in value `v`: RV must be above 0, the others are checked when solved.
bool BondValueAccepts(int v, double x);

// The two toggles: coupons a year ("SEMI", "ANN ") and the basis ("ACT/ACT", "30/360 ").
enum BondToggle : int { kFrequencyToggle = 0, kBasisToggle = 1 };
std::string_view BondToggleText(BondToggle toggle);
int BondToggleColumn(BondToggle toggle);

// Value `v` white on blue: the dates with four decimals, the others in the display format.
void ShowBondValue(int v);
// Every value, and the figures that follow from them.
void ShowBondValues();
// The modified duration, the accrued interest and the price paid, each blank while the values
// give none.
void ShowBondFigures();
// The frame texts, the toggles, the values and the figures.
void DrawBondWorksheet();

}  // namespace finance
