// The price and the yield of a 30-year semi-annual bond (sixty coupons), its modified
// duration, a price on the 30/360 basis, and the day counts.
#include <benchmark/benchmark.h>

#include "numeric/bond.h"
#include "numeric/day_count.h"

namespace {

// Dates are packed as YYYY.MMDD, so 2050.0115 is 15 January 2050. Settling on 15 April 2020 falls
// between the January and July coupon dates, so a part period is priced, with sixty coupons still
// to come.
numeric::BondTerms ThirtyYears(bool basis360 = false) {
    numeric::BondTerms terms;
    terms.Settlement = 2020.0415;
    terms.Maturity = 2050.0115;
    terms.CouponPercent = 5;
    terms.Basis360 = basis360;
    return terms;
}

// The 4 percent yield lies below the 5 percent coupon, so the price comes out above par.
void BondPrice(benchmark::State& state, bool basis360) {
    const numeric::BondTerms terms = ThirtyYears(basis360);
    double price = 0, accrued = 0;
    for (auto _ : state) {
        if (!numeric::BondPrice(terms, 4.0, price, accrued)) state.SkipWithError("no price");
        benchmark::DoNotOptimize(price);
    }
}
BENCHMARK_CAPTURE(BondPrice, thirty_years, false);
BENCHMARK_CAPTURE(BondPrice, thirty_years_360, true);

// Prices near par, at a deep discount and near the yield of 0.
void BondYield(benchmark::State& state, double price) {
    const numeric::BondTerms terms = ThirtyYears();
    double yield = 0;
    for (auto _ : state) {
        if (!numeric::BondYield(terms, price, yield)) state.SkipWithError("no yield");
        benchmark::DoNotOptimize(yield);
    }
}
BENCHMARK_CAPTURE(BondYield, thirty_years_at_117, 117.38);
BENCHMARK_CAPTURE(BondYield, thirty_years_at_20, 20.0);
// Sixty coupons of 2.50 and the 100 redemption add up to 250, so 245 leaves only a slightly
// positive yield.
BENCHMARK_CAPTURE(BondYield, thirty_years_at_245, 245.0);

void BondDuration(benchmark::State& state) {
    const numeric::BondTerms terms = ThirtyYears();
    double years = 0;
    for (auto _ : state) {
        if (!numeric::BondDuration(terms, 4.0, years)) state.SkipWithError("no duration");
        // Makes the result observable, so the compiler cannot discard the computation being timed.
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(BondDuration);

void DayCounts(benchmark::State& state) {
    double actual = 0, basis360 = 0;
    for (auto _ : state) {
        // The two bases differ on these dates: 498 actual days, but 360 + 120 + 11 = 491 on
        // 30/360.
        numeric::ActualDays(2004.0603, 2005.1014, actual);
        numeric::Days360(2004.0603, 2005.1014, basis360);
        benchmark::DoNotOptimize(actual);
        benchmark::DoNotOptimize(basis360);
    }
}
BENCHMARK(DayCounts);

}  // namespace
