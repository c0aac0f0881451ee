// SolveTimeValue for each register on the mortgage: 360 monthly payments at 6 % on 100000.
// Solving I runs Newton's iteration (four passes here); the others are closed forms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "finance/tvm_solver.h"
#include "state/calc_state.h"

namespace {

// N, I, PV, PMT, FV at index 1..5, consistent to the cent.
constexpr std::array<double, 6> kMortgage = {0, 360, 6, 100000, -599.55, 0};

void Solve(benchmark::State& state, std::int16_t which, std::uint8_t timing) {
    state::InitCalcState();
    state::Calc.WorksheetSettings.CF = 12;
    state::Calc.WorksheetSettings.PF = 12;
    state::Calc.WorksheetSettings.PaymentTiming = timing;
    for (auto _ : state) {
        state::Calc.FinancialRegisters = kMortgage;
        finance::SolveTimeValue(which);
        benchmark::DoNotOptimize(state::Calc.FinancialRegisters);
    }
    if (state::Calc.ErrorFlag) state.SkipWithError("the solve failed");
}

BENCHMARK_CAPTURE(Solve, N, 1, 1);
BENCHMARK_CAPTURE(Solve, I, 2, 1);
BENCHMARK_CAPTURE(Solve, PV, 3, 1);
BENCHMARK_CAPTURE(Solve, PMT, 4, 1);
BENCHMARK_CAPTURE(Solve, FV, 5, 1);
BENCHMARK_CAPTURE(Solve, I_beginning, 2, 0);

}  // namespace
