// NPV, NFV and IRR of the longest list: fifty groups of 9999 periods each, the IRR with one
// sign change (the usual investment) and with three (the grid search on both sides of 0);
// and fifty groups of distinct counts 9950..9999, which cost one exponential each.
#include <benchmark/benchmark.h>

#include "numeric/cash_flow.h"
#include "state/calc_state.h"

namespace {

state::CashFlowListRecord LongList(bool alternating, bool distinctCounts) {
    state::CashFlowListRecord list;
    list.CF0 = -5e6;
    list.GroupCount = state::kMaxCashFlowGroups;
    for (int j = 1; j <= state::kMaxCashFlowGroups; ++j) {
        double value = j;
        // Groups 20 and 40 pay out: three sign changes in all.
        if (alternating && (j == 20 || j == 40)) value = -60;
        list.Groups[static_cast<std::size_t>(j)] = {value, state::kMaxCashFlowCount};
        if (distinctCounts) {
            list.Groups[static_cast<std::size_t>(j)].Count = static_cast<std::int16_t>(9949 + j);
        }
    }
    return list;
}

using ValueAtRate = bool (*)(const state::CashFlowListRecord&, double, double&);

// Distinct counts cost one exponential per group rather than one in all.
void Value(benchmark::State& state, ValueAtRate value, double rate, bool distinctCounts) {
    const state::CashFlowListRecord list = LongList(false, distinctCounts);
    double v = 0;
    for (auto _ : state) {
        value(list, rate, v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK_CAPTURE(Value, NetPresentValue, numeric::NetPresentValue, 0.01, false);
BENCHMARK_CAPTURE(Value, NetFutureValue, numeric::NetFutureValue, 0.0001, false);
BENCHMARK_CAPTURE(Value, NetPresentValueDistinctCounts, numeric::NetPresentValue, 0.01, true);

void InternalRateOfReturn(benchmark::State& state, bool alternating, bool distinctCounts) {
    const state::CashFlowListRecord list = LongList(alternating, distinctCounts);
    double rate = 0;
    for (auto _ : state) {
        if (!numeric::InternalRateOfReturn(list, rate)) state.SkipWithError("no rate");
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK_CAPTURE(InternalRateOfReturn, one_sign_change, false, false);
BENCHMARK_CAPTURE(InternalRateOfReturn, three_sign_changes, true, false);
BENCHMARK_CAPTURE(InternalRateOfReturn, one_sign_change_distinct_counts, false, true);

}  // namespace
