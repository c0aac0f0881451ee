// The tape's costs: appending one line with its flush to the machine's disk (in a folder
// under TMPDIR, or /var/tmp), reading a full tape of 10,000 entries, and F9 on it: opening
// the window, and opening it and typing one character that narrows it. The screen work runs
// on the scripted backend.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/memory.h"
#include "app/tape.h"
#include "app/tape_screen.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace {

namespace sc = platform::scripted;

// A home of its own with a tape of `entries` lines like those typed at a desk: a short line
// and its echo, every tenth one failed.
std::string HomeWithTape(int entries) {
    const char* tmp = std::getenv("TMPDIR");
    std::string home =
        std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/var/tmp") + "/tvx-bench-XXXXXX";
    if (mkdtemp(home.data()) == nullptr) std::abort();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    std::filesystem::create_directories(home + "/state/tavelox");
    std::ofstream tape(home + "/state/tavelox/tape", std::ios::binary);
    tape << app::kTapeHeader;
    for (int n = 1; n <= entries; ++n) {
        if (n % 10 == 0) {
            tape << "2026-12-25 09:00:00\t!\t" << n << " 12.5 * FOO\tUnknown RPN word: " << n
                 << " 12.5 * FOO_\n";
        } else {
            tape << "2026-12-25 09:00:00\t=\t" << n << " 12.5 *\t" << std::string(8, ' ') << n
                 << "2.50\n";
        }
    }
    return home;
}

void Start() {
    sc::Reset();
    state::InitCalcState();
    ui::ResetWindows();
    app::EnableMemory();
    app::StartTape();
}

void BM_AppendLine(benchmark::State& state) {
    std::string home = HomeWithTape(0);
    Start();
    const platform::Transcript shown{"\n        3.00\n", {}};
    for (auto _ : state) app::KeepOnTape("1 2 +", shown, false);
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_AppendLine)->Unit(benchmark::kMicrosecond);

void BM_LoadFullTape(benchmark::State& state) {
    std::string home = HomeWithTape(10000);
    for (auto _ : state) {
        Start();
        benchmark::DoNotOptimize(app::TapeEntries().size());
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_LoadFullTape)->Unit(benchmark::kMicrosecond);

// F9 on the full tape, with `typed` keys after it; the script running out ends the screen.
void OpenTapeScreen(benchmark::State& state, std::string_view typed) {
    std::string home = HomeWithTape(10000);
    Start();
    (void)app::TapeEntries().size();
    for (auto _ : state) {
        sc::Reset();
        ui::ResetWindows();
        sc::TypeText(typed);
        std::string line;
        try {
            app::ShowTapeScreen(line);
        } catch (const sc::ScriptExhausted&) {
        }
    }
    std::filesystem::remove_all(home);
}

void BM_OpenTapeScreen(benchmark::State& state) {
    OpenTapeScreen(state, "");
}
BENCHMARK(BM_OpenTapeScreen)->Unit(benchmark::kMicrosecond);

void BM_OpenTapeScreenAndNarrow(benchmark::State& state) {
    OpenTapeScreen(state, "7");
}
BENCHMARK(BM_OpenTapeScreenAndNarrow)->Unit(benchmark::kMicrosecond);

}  // namespace
