// The depreciation words on a 100-year life, each asked for its last year, so that each works
// out every year of the schedule: the whole command line as typed, the words' own work with
// the line's reading, rounding and echo. Also a 10000-year schedule, the longest there is.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/depreciation.h"
#include "engine/interpreter.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace {

void Word(benchmark::State& state, const char* line) {
    platform::scripted::Reset();
    state::InitCalcState();
    state::Calc.Depreciation.FirstMonths = 9.5;
    platform::SetTextWindow(6, 6, 74, 15);
    for (auto _ : state) {
        state::Calc.ValueStack.Depth = 0;
        state::Calc.CommandLine = line;
        engine::EvaluateLine();
        if (state::Calc.ValueStack.Depth != 2) state.SkipWithError("the word failed");
    }
}
BENCHMARK_CAPTURE(Word, SL_year_101_of_100, "1000000 1000 100 101 SL");
BENCHMARK_CAPTURE(Word, SOYD_year_101_of_100, "1000000 1000 100 101 SOYD");
BENCHMARK_CAPTURE(Word, DB_year_101_of_100, "1000000 1000 100 200 101 DB");
BENCHMARK_CAPTURE(Word, DBSL_year_101_of_100, "1000000 1000 100 150 101 DBSL");

void LongestSchedule(benchmark::State& state) {
    state::InitCalcState();
    state::DepreciationRecord asset{1e9, 1000, 9999, 200, 9.5, state::kDBSL};
    engine::DepreciationSchedule schedule;
    std::string_view why;
    for (auto _ : state) {
        engine::PrepareDepreciation(asset, schedule, why);
        engine::DepreciationYear year;
        if (!engine::DepreciationYearAt(schedule, schedule.Years, year)) {
            state.SkipWithError("no schedule");
        }
        benchmark::DoNotOptimize(year);
    }
}
BENCHMARK(LongestSchedule)->Unit(benchmark::kMicrosecond);

}  // namespace
