// EvaluateLine from the command line to the echo, on the main window's interior (so every
// line also scrolls the window), for a full 80-character line and a short one.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/interpreter.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace {

// Numbers of every notation, arithmetic, stack and function words and a bracket sum; none
// of it fails, whatever earlier lines left lower on the stack.
const std::string kFullLine =
    "1.5 2.25 + 3 * 0FFH 101B + - 4 / DUP * SQRT 2 ^ 7 MOD 1E3 % PI SIN ABS [ 1 2 3 ]";
const std::string kShortLine = "1 2 +";

void EvaluateRepeatedly(benchmark::State& state, const std::string& line) {
    platform::scripted::Reset();
    state::InitCalcState();
    platform::SetTextWindow(6, 6, 74, 15);
    for (auto _ : state) {
        state::Calc.CommandLine = line;
        engine::EvaluateLine();
    }
    if (platform::scripted::BeepCount() != 0) state.SkipWithError("the line failed");
    benchmark::DoNotOptimize(state::Calc.ValueStack);
}

void BM_EvaluateFullLine(benchmark::State& state) {
    EvaluateRepeatedly(state, kFullLine);
}
BENCHMARK(BM_EvaluateFullLine);

void BM_EvaluateShortLine(benchmark::State& state) {
    EvaluateRepeatedly(state, kShortLine);
}
BENCHMARK(BM_EvaluateShortLine);

}  // namespace
