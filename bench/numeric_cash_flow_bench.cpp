// NPV, NFV and IRR of the longest list: fifty groups of 9999 periods each, the IRR with one
// sign change (the usual investment) and with three (the grid search on both sides of 0).
#include <benchmark/benchmark.h>

#include "numeric/cash_flow.h"
#include "state/calc_state.h"

namespace {

state::CashFlowListRecord LongList(bool alternating) {
    state::CashFlowListRecord list;
    list.CF0 = -5e6;
    list.GroupCount = state::kMaxCashFlowGroups;
    for (int j = 1; j <= state::kMaxCashFlowGroups; ++j) {
        double value = j;
        // Groups 20 and 40 pay out: three sign changes in all.
        if (alternating && (j == 20 || j == 40)) value = -60;
        list.Groups[static_cast<std::size_t>(j)] = {value, state::kMaxCashFlowCount};
    }
    return list;
}

void NetPresentValue(benchmark::State& state) {
    const state::CashFlowListRecord list = LongList(false);
    double v = 0;
    for (auto _ : state) {
        numeric::NetPresentValue(list, 0.01, v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(NetPresentValue);

void NetFutureValue(benchmark::State& state) {
    const state::CashFlowListRecord list = LongList(false);
    double v = 0;
    for (auto _ : state) {
        numeric::NetFutureValue(list, 0.0001, v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(NetFutureValue);

// Distinct counts cost one exponential per group rather than one in all.
void NetPresentValueDistinctCounts(benchmark::State& state) {
    state::CashFlowListRecord list = LongList(false);
    for (int j = 1; j <= state::kMaxCashFlowGroups; ++j) {
        list.Groups[static_cast<std::size_t>(j)].Count = static_cast<std::int16_t>(9950 + j);
    }
    double v = 0;
    for (auto _ : state) {
        numeric::NetPresentValue(list, 0.01, v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(NetPresentValueDistinctCounts);

void InternalRateOfReturn(benchmark::State& state, bool alternating) {
    const state::CashFlowListRecord list = LongList(alternating);
    double rate = 0;
    for (auto _ : state) {
        if (!numeric::InternalRateOfReturn(list, rate)) state.SkipWithError("no rate");
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK_CAPTURE(InternalRateOfReturn, one_sign_change, false);
BENCHMARK_CAPTURE(InternalRateOfReturn, three_sign_changes, true);

}  // namespace
