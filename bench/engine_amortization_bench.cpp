// The loan schedule of a 9999-payment loan of 100000 at 1 %: the first screenful of payments
// (what F5 opens on) and every payment (the chart, or AMORT over the whole loan); and the
// rounding of one interest figure to the displayed cents.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/amortization.h"
#include "state/calc_state.h"

namespace {

void Prepare(double payments, double rate, double payment) {
    state::InitCalcState();
    state::Calc.FinancialRegisters = {0, payments, rate, 100000, payment, 0};
    state::Calc.WorksheetSettings.CF = 12;
    state::Calc.WorksheetSettings.PF = 12;
}

void Schedule(benchmark::State& state, double payments, double payment, std::int32_t shown) {
    Prepare(payments, 1, payment);
    engine::LoanSchedule schedule;
    std::string why;
    for (auto _ : state) {
        if (!engine::PrepareLoanSchedule(schedule, why)) state.SkipWithError("no schedule");
        engine::LoanPayment p;
        for (std::int32_t j = 1; j <= shown; ++j) engine::LoanPaymentAt(schedule, j, p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK_CAPTURE(Schedule, first_screen_of_9999, 9999, -83.36, 24);
BENCHMARK_CAPTURE(Schedule, all_of_9999, 9999, -83.36, 9999);

void RoundedInterest(benchmark::State& state) {
    Prepare(360, 6, -599.55);
    engine::LoanSchedule schedule;
    std::string why;
    engine::PrepareLoanSchedule(schedule, why);
    double x = 499.987654321, r = 0;
    for (auto _ : state) {
        engine::RoundedAsShown(schedule, x, r);
        benchmark::DoNotOptimize(r);
        x += 0.001;
    }
}
BENCHMARK(RoundedInterest);

}  // namespace
