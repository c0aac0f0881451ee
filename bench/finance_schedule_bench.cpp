// The schedule screen on a loan of 9999 monthly payments: opening it (window, first page of
// payments, the first year's totals) and leaving with Esc; the same with End, the farthest
// page; and the chart's first page. Keys come from the scripted backend, so the figures are
// the program's own work on the in-memory screen, without a terminal.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "finance/amortization_screen.h"
#include "finance/tvm_solver.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace {

namespace sc = platform::scripted;

void LongLoan() {
    sc::Reset();
    ui::ResetWindows();
    state::InitCalcState();
    state::Calc.FinancialRegisters = {0, 9999, 6, 100000, 0, 0};
    state::Calc.WorksheetSettings.CF = 12;
    state::Calc.WorksheetSettings.PF = 12;
    finance::SolveTimeValue(state::kPMT);
}

void Run(benchmark::State& state, std::initializer_list<platform::RawKey> keys) {
    LongLoan();
    for (auto _ : state) {
        for (platform::RawKey key : keys) sc::AddKey(key);
        sc::AddKey(sc::kEsc);
        finance::ShowAmortizationSchedule();
    }
    if (ui::WindowDepth() != 0 || sc::KeysLeft() != 0) state.SkipWithError("the keys went astray");
}

void BM_OpenSchedule(benchmark::State& state) {
    Run(state, {});
}
void BM_ScheduleEnd(benchmark::State& state) {
    Run(state, {sc::kEnd});
}
void BM_ScheduleChart(benchmark::State& state) {
    Run(state, {sc::kTab});
}

BENCHMARK(BM_OpenSchedule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleChart)->Unit(benchmark::kMicrosecond);

}  // namespace
