// One save of the memory file as the program makes it: the state as text, the text read
// back for the check, and the atomic replacement on disk (new file, write, fsync, rename,
// fsync of the folder), here in a folder under TMPDIR (or /var/tmp) on the machine's disk.
// A full state: ten values on the stack, fifty cash-flow groups, an 80-character line.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/state_file.h"
#include "state/calc_state.h"
#include "state/state_text.h"

namespace {

state::CalcState FullState() {
    state::CalcState calc;
    for (int k = 1; k <= state::kStackSize; ++k) calc.ValueStack.Slots[k] = 1.0 / (k + 2);
    calc.ValueStack.Depth = state::kStackSize;
    for (std::size_t r = 0; r < 10; ++r) calc.RegisterFile[r] = 1e5 / (static_cast<double>(r) + 7);
    for (std::size_t f = 1; f <= 5; ++f) calc.FinancialRegisters[f] = -3.3 * static_cast<double>(f);
    calc.CashFlows.GroupCount = state::kMaxCashFlowGroups;
    for (int g = 1; g <= state::kMaxCashFlowGroups; ++g) {
        calc.CashFlows.Groups[g] = {g * 101.7, static_cast<std::int16_t>(g)};
    }
    calc.PreviousLine = std::string(80, '7');
    return calc;
}

void BM_WriteStateText(benchmark::State& state) {
    const state::CalcState calc = FullState();
    for (auto _ : state) benchmark::DoNotOptimize(state::WriteStateText(calc));
}
BENCHMARK(BM_WriteStateText);

void BM_ReadStateText(benchmark::State& state) {
    const std::string text = state::WriteStateText(FullState());
    state::CalcState into;
    for (auto _ : state) benchmark::DoNotOptimize(state::ReadStateText(text, into));
}
BENCHMARK(BM_ReadStateText);

void BM_SaveStateFile(benchmark::State& state) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/var/tmp") + "/tvx-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::StatePath path{pattern + "/tavelox", pattern + "/tavelox/state"};
    const std::string text = state::WriteStateText(FullState());
    std::string reason;
    for (auto _ : state) {
        if (!platform::SaveStateFile(path, text, reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveStateFile)->Unit(benchmark::kMicrosecond);

}  // namespace
