// Bond maths. The coupon dates step back from the maturity in whole periods of 12 / M months,
// on the maturity's day of the month (the month's last day when it is shorter, and always the
// last day when the maturity is one). The price sums its coupons as a geometric series in
// extended precision, on the logarithm of the growth per period, so a 30-year bond costs a few
// exponentials rather than sixty powers.
#include "numeric/bond.h"

#include <cmath>

#include "numeric/day_count.h"
#include "numeric/root_bracket.h"
#include "state/rounding.h"

namespace numeric {

namespace {

using Extended = long double;

std::int32_t Key(const CalendarDay& day) {
    return day.Year * 10000 + day.Month * 100 + day.Day;
}

// The coupon date `n` periods before the maturity.
CalendarDay CouponDate(const CalendarDay& maturity, std::int32_t monthsPerPeriod, std::int32_t n,
                       bool endOfMonth) {
    std::int32_t months = maturity.Year * 12 + (maturity.Month - 1) - n * monthsPerPeriod;
    CalendarDay day{months / 12, months % 12 + 1, 0};
    std::int32_t last = DaysInMonth(day.Year, day.Month);
    day.Day = endOfMonth || maturity.Day > last ? last : maturity.Day;
    return day;
}

bool InBondYears(const CalendarDay& day) {
    return day.Year >= kFirstBondYear && day.Year <= kLastBondYear;
}

// The coupon per period, 100 R / M.
Extended Coupon(const BondTerms& terms) {
    return static_cast<Extended>(terms.CouponPercent) / terms.Frequency;
}

// DSC / E, the part of the current period still to run.
Extended RemainingPart(const BondPeriod& period) {
    return (period.PeriodDays - period.AccruedDays) / period.PeriodDays;
}

// The price paid (clean price plus accrued interest) at the yield per period `y`.
Extended DirtyPrice(const BondTerms& terms, const BondPeriod& period, Extended y) {
    const Extended c = Coupon(terms);
    const Extended rv = terms.Redemption;
    const Extended f = RemainingPart(period);
    const std::int32_t n = period.CouponsLeft;
    if (n == 1) return (rv + c) / (1 + f * y);
    const Extended logGrowth = std::log1p(y);
    // Sum of v^j for j = 0..N-1, v = 1 / (1 + y).
    const Extended series = logGrowth == 0 ? static_cast<Extended>(n)
                                           : std::expm1(-n * logGrowth) / std::expm1(-logGrowth);
    return rv * std::exp(-(n - 1 + f) * logGrowth) + c * std::exp(-f * logGrowth) * series;
}

Extended PerPeriod(const BondTerms& terms, Extended yieldPercent) {
    return yieldPercent / 100 / terms.Frequency;
}

}  // namespace

BondTerms BondTermsOf(const state::BondRecord& settings, double settlement, double maturity,
                      double couponPercent) {
    BondTerms terms;
    terms.Settlement = settlement;
    terms.Maturity = maturity;
    terms.CouponPercent = couponPercent;
    terms.Redemption = settings.Redemption;
    terms.Frequency = settings.Frequency;
    terms.Basis360 = settings.Basis360;
    return terms;
}

bool FindBondPeriod(const BondTerms& terms, BondPeriod& period) {
    CalendarDay settle{}, maturity{};
    if (!ReadCalendarDay(terms.Settlement, settle) || !ReadCalendarDay(terms.Maturity, maturity) ||
        !InBondYears(settle) || !InBondYears(maturity) || Key(settle) >= Key(maturity)) {
        return false;
    }
    if ((terms.Frequency != 1 && terms.Frequency != 2) || !std::isfinite(terms.CouponPercent) ||
        terms.CouponPercent < 0 || !std::isfinite(terms.Redemption) || !(terms.Redemption > 0)) {
        return false;
    }
    const std::int32_t step = 12 / terms.Frequency;
    const bool endOfMonth = maturity.Day == DaysInMonth(maturity.Year, maturity.Month);
    const std::int32_t monthsApart =
        (maturity.Year - settle.Year) * 12 + (maturity.Month - settle.Month);
    // The estimate is within a period of the count; the loops settle it.
    std::int32_t n = monthsApart / step;
    if (n < 1) n = 1;
    while (Key(CouponDate(maturity, step, n, endOfMonth)) > Key(settle)) ++n;
    while (n > 1 && Key(CouponDate(maturity, step, n - 1, endOfMonth)) <= Key(settle)) --n;
    const CalendarDay start = CouponDate(maturity, step, n, endOfMonth);
    const CalendarDay end = CouponDate(maturity, step, n - 1, endOfMonth);
    period.CouponsLeft = n;
    if (terms.Basis360) {
        period.PeriodDays = static_cast<Extended>(360 / terms.Frequency);
        // Without a rule for February, 30/360 can count more days from a period's start at
        // the end of February than the period has; the accrual stops at a whole coupon.
        period.AccruedDays =
            std::fmin(static_cast<Extended>(Days360(start, settle)), period.PeriodDays);
    } else {
        period.PeriodDays = static_cast<Extended>(DayNumber(end)) - DayNumber(start);
        period.AccruedDays = static_cast<Extended>(DayNumber(settle)) - DayNumber(start);
    }
    return true;
}

long double AccruedInterest(const BondTerms& terms, const BondPeriod& period) {
    return Coupon(terms) * period.AccruedDays / period.PeriodDays;
}

long double CleanPrice(const BondTerms& terms, const BondPeriod& period, long double yield) {
    return DirtyPrice(terms, period, PerPeriod(terms, yield)) - AccruedInterest(terms, period);
}

bool BondPrice(const BondTerms& terms, double yieldPercent, double& price, double& accrued) {
    BondPeriod period;
    if (!FindBondPeriod(terms, period) || !std::isfinite(yieldPercent) || yieldPercent < 0) {
        return false;
    }
    double clean = 0, interest = 0;
    if (!state::KeepAsDouble(CleanPrice(terms, period, yieldPercent), clean) ||
        !state::KeepAsDouble(AccruedInterest(terms, period), interest)) {
        return false;
    }
    price = clean;
    accrued = interest;
    return true;
}

bool BondYield(const BondTerms& terms, double price, double& yieldPercent) {
    BondPeriod period;
    if (!FindBondPeriod(terms, period) || !std::isfinite(price) || !(price > 0)) return false;
    auto excess = [&](double yield) { return CleanPrice(terms, period, yield) - price; };
    // The price falls as the yield grows; a yield that would make it fall past the target is
    // looked for by factors of 4 from 1 %, up to a yield no market has seen.
    constexpr double kLargestYield = 1e30;  // percent
    BracketPoint lo{0.0, excess(0.0)};
    if (!(lo.Value >= 0)) return false;
    double root = 0.0;
    if (lo.Value > 0) {
        BracketPoint hi{1.0, excess(1.0)};
        while (hi.Value > 0 && hi.At < kLargestYield) {
            lo = hi;
            hi = {hi.At * 4, excess(hi.At * 4)};
        }
        if (!(hi.Value <= 0)) return false;
        if (hi.Value == 0) {
            root = hi.At;
        } else if (!NarrowBracket(excess, lo, hi, root)) {
            return false;
        }
    }
    // The last word is the price itself: the yield is taken only if the price crosses the
    // target at it, however the search arrived there.
    const Extended at = excess(root);
    if (at != 0) {
        const Extended below = excess(std::nextafter(root, -1.0));
        const Extended above = excess(std::nextafter(root, kLargestYield));
        if (!(below >= 0 && above <= 0 && (below > 0 || above < 0))) return false;
    }
    yieldPercent = root;
    return true;
}

bool BondDuration(const BondTerms& terms, double yieldPercent, double& years) {
    BondPeriod period;
    if (!FindBondPeriod(terms, period) || !std::isfinite(yieldPercent) || yieldPercent < 0) {
        return false;
    }
    const Extended y = PerPeriod(terms, yieldPercent);
    const Extended m = terms.Frequency;
    const Extended f = RemainingPart(period);
    const Extended paid = DirtyPrice(terms, period, y);
    // As for the price, a duration at a price beyond the doubles is none.
    double clean = 0;
    if (!state::KeepAsDouble(paid - AccruedInterest(terms, period), clean) || !(paid > 0)) {
        return false;
    }
    Extended duration = 0;
    if (period.CouponsLeft == 1) {
        // The last period is discounted at simple interest, so its slope is that formula's.
        duration = f / (1 + f * y) / m;
    } else {
        // Sum of t_k CF_k v^t_k over the payments, t_k = k - 1 + f in periods.
        const Extended c = Coupon(terms);
        const Extended step = 1 / (1 + y);
        Extended discount = std::pow(step, f);
        Extended moment = 0;
        for (std::int32_t k = 1; k <= period.CouponsLeft; ++k) {
            Extended cash = k == period.CouponsLeft ? c + terms.Redemption : c;
            moment += (k - 1 + f) * cash * discount;
            discount *= step;
        }
        duration = moment / paid / (1 + y) / m;
    }
    return state::KeepAsDouble(duration, years);
}

}  // namespace numeric
