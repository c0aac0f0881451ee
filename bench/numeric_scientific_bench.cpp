// The scientific words' mathematics: a sine in degrees beside the library's sine in
// radians, for an ordinary and a huge angle; exact counting at its largest (the middle
// coefficient nearest the edge of the double range, 170!, and 1000 500 NCR); a hyperbolic
// function.
#include <benchmark/benchmark.h>

#include <cmath>

#include "numeric/counting.h"
#include "numeric/degrees.h"
#include "numeric/hyperbolic.h"

namespace {

void SineInDegrees(benchmark::State& state, double x) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(numeric::SinDegrees(x));
    }
}
BENCHMARK_CAPTURE(SineInDegrees, ordinary, 43.967819424986374);
BENCHMARK_CAPTURE(SineInDegrees, huge, 1e300);

void SineInRadians(benchmark::State& state) {
    double x = 0.7673756989583578;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(std::sin(x));
    }
}
BENCHMARK(SineInRadians);

using Count = bool (*)(double, double, double&);

void Counting(benchmark::State& state, Count count, double n, double r) {
    double out = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        if (!count(n, r, out)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK_CAPTURE(Counting, NCR_1000_500, numeric::Combinations, 1000.0, 500.0);
BENCHMARK_CAPTURE(Counting, NCR_1029_514, numeric::Combinations, 1029.0, 514.0);
BENCHMARK_CAPTURE(Counting, NPR_170_170, numeric::Permutations, 170.0, 170.0);
BENCHMARK_CAPTURE(Counting, NCR_52_5, numeric::Combinations, 52.0, 5.0);

void HyperbolicSine(benchmark::State& state) {
    double x = 2.5, out = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(numeric::Sinh(x, out));
    }
}
BENCHMARK(HyperbolicSine);

}  // namespace
