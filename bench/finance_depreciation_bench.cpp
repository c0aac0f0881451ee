// F8 on a 100-year life (101 calendar years with a first year of 9.5 months): working out its
// table, and the whole visit (window, fields, first page of the table, totals) left with Esc;
// the same with End, the farthest page, and with the bars. Keys come from the scripted
// backend, so the figures are the program's own work on the in-memory screen.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "finance/depreciation_view.h"
#include "finance/depreciation_worksheet.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace {

namespace sc = platform::scripted;

void CenturyAsset() {
    sc::Reset();
    ui::ResetWindows();
    state::InitCalcState();
    state::Calc.Depreciation = {1000000, 1000, 100, 150, 9.5, state::kDBSL};
}

void BM_DepreciationTable(benchmark::State& state) {
    CenturyAsset();
    finance::DepreciationTable table;
    for (auto _ : state) {
        finance::BuildDepreciationTable(state::Calc.Depreciation, table);
        if (table.Years.size() != 101) state.SkipWithError("no schedule");
        benchmark::DoNotOptimize(table.Total);
    }
}

void Visit(benchmark::State& state, std::initializer_list<platform::RawKey> keys) {
    CenturyAsset();
    state::Calc.DepreciationScreen.Item = 6;  // the schedule
    for (auto _ : state) {
        for (platform::RawKey key : keys) sc::AddKey(key);
        sc::AddKey(sc::kEsc);
        finance::RunDepreciationWorksheet();
        ui::CloseWindow();
    }
    if (ui::WindowDepth() != 0 || sc::KeysLeft() != 0) state.SkipWithError("the keys went astray");
}

void BM_OpenDepreciation(benchmark::State& state) {
    Visit(state, {});
}
void BM_DepreciationEnd(benchmark::State& state) {
    Visit(state, {sc::kEnd});
}
void BM_DepreciationChart(benchmark::State& state) {
    Visit(state, {sc::kEnter});
}

BENCHMARK(BM_DepreciationTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDepreciation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepreciationEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepreciationChart)->Unit(benchmark::kMicrosecond);

}  // namespace
