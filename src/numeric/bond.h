// Fixed-coupon bonds priced per 100 of face value: the coupon period that holds the
// settlement date, the price at a yield, the yield at a price and the modified duration.
// Rates and prices are in percent and per 100; the yield is yearly, compounded M times a year.
#pragma once

#include <cstdint>

#include "state/calc_state.h"

namespace numeric {

struct BondTerms {
    double Settlement = 0;  // packed dates YYYY.MMDD
    double Maturity = 0;
    double CouponPercent = 0;    // yearly
    double Redemption = 100;     // per 100 of face value
    std::int32_t Frequency = 2;  // coupons a year, 1 or 2
    bool Basis360 = false;       // 30/360 instead of actual days
};

// The terms of a bond with the RV, M and basis of `settings`.
BondTerms BondTermsOf(const state::BondRecord& settings, double settlement, double maturity,
                      double couponPercent);

// Where the settlement date lies in the coupon schedule. E and A are in days of the basis.
struct BondPeriod {
    std::int32_t CouponsLeft = 0;  // N, the coupons paid after the settlement date
    long double PeriodDays = 0;    // E
    long double AccruedDays = 0;   // A, from the period's start to the settlement date
};

// Bond dates lie within these years, where the calendar is Gregorian throughout the coupon
// schedule.
constexpr std::int32_t kFirstBondYear = 1600;
constexpr std::int32_t kLastBondYear = 9999;

// The period of the terms: false when a date is none or outside the bond years, the
// settlement is not before the maturity, the frequency is not 1 or 2, the coupon is below 0
// or not finite, or the redemption value is not above 0 or not finite.
bool FindBondPeriod(const BondTerms& terms, BondPeriod& period);

// The accrued interest (100 R / M) A / E.
long double AccruedInterest(const BondTerms& terms, const BondPeriod& period);

// The clean price at `yieldPercent` (0 or more), in extended precision; not finite for a
// yield beyond reason.
long double CleanPrice(const BondTerms& terms, const BondPeriod& period, long double yield);

// The clean price and the accrued interest at the yield; false for terms FindBondPeriod
// refuses, a yield below 0 or not finite, or a price that is not a finite double.
bool BondPrice(const BondTerms& terms, double yieldPercent, double& price, double& accrued);

// The yield to maturity (0 or more) at the clean price, exact to the double: the price at it
// equals `price`, or the prices at the doubles either side of it lie on opposite sides of
// `price`. False for refused terms, a price not above 0 or not finite, or a price no yield of
// 0 or more gives.
bool BondYield(const BondTerms& terms, double price, double& yieldPercent);

// The modified duration in years at the yield, -(1/P) dP/dy with P the price paid and y the
// yearly yield as a fraction; false as BondPrice.
bool BondDuration(const BondTerms& terms, double yieldPercent, double& years);

}  // namespace numeric
