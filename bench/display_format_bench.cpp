// The cost of turning one value into text: the scientific echo and the fixed display; and
// of RND, which makes the echo's text and reads it back.
#include <benchmark/benchmark.h>

#include "display/number_format.h"

namespace {

void BM_RealToTextScientific(benchmark::State& state) {
    double x = 3.141592653589793;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(display::RealToText(x, 23, -1));
    }
}
BENCHMARK(BM_RealToTextScientific);

void BM_FormatFixed(benchmark::State& state) {
    double x = 12345.678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(display::FormatFixed(x, 12, 2));
    }
}
BENCHMARK(BM_FormatFixed);

void BM_ShownValue(benchmark::State& state) {
    double x = 1234.5678, shown = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(display::ShownValue(x, shown));
    }
}
BENCHMARK(BM_ShownValue);

}  // namespace
