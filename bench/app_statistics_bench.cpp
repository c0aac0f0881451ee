// The statistics on a full list of 999 pairs: each word's evaluation, F6 opened and closed,
// the switch to the plot, the memory's pass after a key with the full list and with none, and
// the state as text.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "app/memory.h"
#include "engine/interpreter.h"
#include "finance/stat_screen.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "state/stat_list.h"
#include "state/state_text.h"
#include "ui/popup_window.h"

namespace {

void FillList(int points) {
    state::InitCalcState();
    for (int k = 0; k < points; ++k) {
        state::AppendStatPoint(state::Calc.Stats, state::StatKind::kTwoVariable,
                               {1e6 + k * 0.37, 250 + k * 1.3 + ((k * k) % 17) * 0.25});
    }
}

void Word(benchmark::State& state, const char* line) {
    platform::scripted::Reset();
    FillList(999);
    platform::SetTextWindow(6, 6, 74, 15);
    for (auto _ : state) {
        state::Calc.CommandLine = line;
        engine::EvaluateLine();
        state::Calc.ValueStack.Depth = 0;
    }
    if (platform::scripted::BeepCount() != 0) state.SkipWithError("the line failed");
}
BENCHMARK_CAPTURE(Word, MEAN, "MEAN");
BENCHMARK_CAPTURE(Word, SDEV, "SDEV");
BENCHMARK_CAPTURE(Word, WMEAN, "WMEAN");
BENCHMARK_CAPTURE(Word, LR, "LR");
BENCHMARK_CAPTURE(Word, CORR, "CORR");
BENCHMARK_CAPTURE(Word, YHAT, "5 YHAT");
BENCHMARK_CAPTURE(Word, XHAT, "5 XHAT");
BENCHMARK_CAPTURE(Word, NSTAT, "NSTAT");
BENCHMARK_CAPTURE(Word, AddAndRemove, "1 2 XY+ 1 2 XY-");

// A fresh folder for the memory, made XDG_STATE_HOME; empty (and the benchmark skipped) when
// none can be made.
std::string MemoryFolder(benchmark::State& state) {
    std::string folder = "/tmp/tvx-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return {};
    }
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    return folder;
}

// F6 as the main loop runs it, left at once with Esc; and with Tab to the plot first.
void Screen(benchmark::State& state, bool plot) {
    platform::scripted::Reset();
    FillList(999);
    for (auto _ : state) {
        state::Calc.StatScreen = {};
        if (plot) platform::scripted::AddKey(platform::scripted::kTab);
        platform::scripted::AddKey(platform::scripted::kEsc);
        finance::RunStatWorksheet();
        ui::CloseWindow();
    }
}
BENCHMARK_CAPTURE(Screen, OpenF6, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Screen, OpenF6AndPlot, true)->Unit(benchmark::kMicrosecond);

// What the main loop does for the memory after a key that changed nothing.
void MemoryPass(benchmark::State& state) {
    platform::scripted::Reset();
    FillList(static_cast<int>(state.range(0)));
    app::DisableMemory();
    app::EnableMemory();
    std::string folder = MemoryFolder(state);
    if (folder.empty()) return;
    app::LoadMemory();
    for (auto _ : state) app::SaveMemory();
    std::filesystem::remove_all(folder);
}
BENCHMARK(MemoryPass)->Arg(0)->Arg(999);

// Keys at the prompt as the main loop takes them, with the memory on: Enter on an empty line
// (the top echoed, nothing kept changed) 200 times, then Esc and Y, which end the loop; the
// time is per Enter. An empty list against a full one.
void KeyAtPrompt(benchmark::State& state) {
    platform::scripted::Reset();
    FillList(static_cast<int>(state.range(0)));
    std::string folder = MemoryFolder(state);
    if (folder.empty()) return;
    app::EnableMemory();
    app::LoadMemory();
    constexpr int kKeys = 200;
    for (auto _ : state) {
        for (int k = 0; k < kKeys; ++k) platform::scripted::AddKey(platform::scripted::kEnter);
        platform::scripted::AddKey(platform::scripted::kEsc);
        platform::scripted::TypeText("Y");
        app::MainLoop();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeyAtPrompt)->Arg(0)->Arg(999)->Unit(benchmark::kMicrosecond);

// A save as the main loop makes one after a change with 999 pairs in the list: the text (the
// list's part from the cache), the check that reads it back, and the atomic replacement of
// the file on the machine's disk.
void SaveWithFullList(benchmark::State& state) {
    platform::scripted::Reset();
    FillList(999);
    std::string folder = MemoryFolder(state);
    if (folder.empty()) return;
    app::EnableMemory();
    app::LoadMemory();
    for (auto _ : state) {
        state::Calc.RegisterFile[0] += 1;
        app::SaveMemory();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveWithFullList)->Unit(benchmark::kMicrosecond);

void TextOfFullList(benchmark::State& state) {
    FillList(999);
    for (auto _ : state) benchmark::DoNotOptimize(state::WriteStateText(state::Calc));
}
BENCHMARK(TextOfFullList)->Unit(benchmark::kMicrosecond);

void ReadFullList(benchmark::State& state) {
    FillList(999);
    const std::string text = state::WriteStateText(state::Calc);
    state::CalcState into;
    for (auto _ : state) benchmark::DoNotOptimize(state::ReadStateText(text, into));
}
BENCHMARK(ReadFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
